#include "components/Transformateur.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(Transformateur)

namespace {

constexpr std::uint32_t FondResultat = 0xFFFF00; // cyan
constexpr std::uint32_t FondListe = 0xFFFFFF;

// Grid of the winding rows: the primary column on the left, then one column
// a secondary, each field under its label.
constexpr double GrilleHaut = 2820;
constexpr double PasLigne = 540;
constexpr double HautLabel = 230;
constexpr double HautChamp = 300;
constexpr double ColPrimaire = 120;
constexpr double LargPrimaire = 2300;
constexpr double ColSecondaire = 2640;
constexpr double PasColonne = 1500;
constexpr double LargColonne = 1380;

double yLabel(int rang) { return GrilleHaut + rang * PasLigne; }
double yChamp(int rang) { return yLabel(rang) + HautLabel; }
double xColonne(int i) { return ColSecondaire + i * PasColonne; }

// Result written truncated, or emptied when there is none.
QString texteTronque(std::optional<double> x, int decimales)
{
    return x ? FormatGeneral(Tronque(*x, decimales)) : QString();
}

} // namespace

Transformateur::Transformateur() : Feuille(Nom)
{
    setZoneClient(8730, 7350);

    // The drawing: the coil cut across the centre leg, the lamination stack
    // from the front, and the design assumptions.
    image(QStringLiteral("PictureBobine"), QStringLiteral(":/pictures/transformateur_bobine.svg"), 120, 90, 2385, 2200);
    image(QStringLiteral("PictureTole"), QStringLiteral(":/pictures/transformateur_tole.svg"), 2625, 90, 2750, 2200);
    image(QStringLiteral("Picture1"), QStringLiteral(":/pictures/transformateur_icone.svg"), 8010, 90, 600, 600);
    QLabel* max = etiquette(QStringLiteral("LblPuissanceMax"), QStringLiteral("Puissance max 500 VA"), 5700, 1000, 2910, 285);
    Police(max, 0, true);
    QLabel* beta = etiquette(QStringLiteral("LblBeta"), QString::fromUtf8("Beta est fixé à 1 Tesla"), 5700, 1400, 2910, 330);
    Police(beta, 0, true);
    beta->setAutoFillBackground(true);
    Colorer(beta, QPalette::Window, Couleurs::Blanc);
    Colorer(beta, QPalette::WindowText, Couleurs::Rouge);
    beta->setAlignment(Qt::AlignCenter);

    etiquette(QStringLiteral("LblNbreEnrSec"), QStringLiteral("Nombre d'enroulements au secondaires (4 maxi)"), 120, 2440,
              5000, 260);
    m_TxtNbreEnrSec = champ(QStringLiteral("TxtNbreEnrSec"), 5200, 2420, 600, HautChamp);

    // Primary column.
    QLabel* prim = etiquette(QStringLiteral("LblPrimaire"), QStringLiteral("Primaire 220 V"), ColPrimaire, yChamp(0),
                             LargPrimaire, HautChamp);
    Police(prim, 0, true);
    etiquette(QStringLiteral("LblPuisPrim"), QStringLiteral("Puissance au primaire"), ColPrimaire, yLabel(1), LargPrimaire,
              HautLabel);
    m_TxtPuisPrim = resultat(QStringLiteral("TxtPuisPrim"), ColPrimaire, yChamp(1), LargPrimaire, HautChamp, FondResultat);
    etiquette(QStringLiteral("LblPuissApp"), QStringLiteral("Puissance app totale"), ColPrimaire, yLabel(2), LargPrimaire,
              HautLabel);
    m_TxtPuissApp = resultat(QStringLiteral("TxtPuissApp"), ColPrimaire, yChamp(2), LargPrimaire, HautChamp, FondResultat);
    etiquette(QStringLiteral("LblSpiresPrimaire"), QStringLiteral("Spires au primaire"), ColPrimaire, yLabel(3), LargPrimaire,
              HautLabel);
    m_TxtSpiresPrimaire =
        resultat(QStringLiteral("TxtSpiresPrimaire"), ColPrimaire, yChamp(3), LargPrimaire, HautChamp, FondResultat);
    etiquette(QStringLiteral("LblDiamFilPrim"), QString::fromUtf8("Diamètre du fill mm"), ColPrimaire, yLabel(4),
              LargPrimaire, HautLabel);
    m_TxtDiamFilPrim =
        resultat(QStringLiteral("TxtDiamFilPrim"), ColPrimaire, yChamp(4), LargPrimaire, HautChamp, FondResultat);

    // One column a secondary.
    for (int i = 0; i < Lignes; ++i) {
        Enroulement& l = m_lignes[i];
        const double x = xColonne(i);
        l.Label17 = etiquette(NomIndice(QStringLiteral("Label17"), i), QStringLiteral("Usec(%1)").arg(i), x, yLabel(0), LargColonne, HautLabel);
        l.TxtUSec = champ(NomIndice(QStringLiteral("TxtUSec"), i), x, yChamp(0), LargColonne, HautChamp);
        l.Label18 = etiquette(NomIndice(QStringLiteral("Label18"), i), QStringLiteral("Isec(%1)").arg(i), x, yLabel(1), LargColonne, HautLabel);
        l.TxtIsec = champ(NomIndice(QStringLiteral("TxtIsec"), i), x, yChamp(1), LargColonne, HautChamp);
        l.Label19 = etiquette(NomIndice(QStringLiteral("Label19"), i), QStringLiteral("Papp(%1)").arg(i), x, yLabel(2), LargColonne, HautLabel);
        l.TxtPap = resultat(NomIndice(QStringLiteral("TxtPap"), i), x, yChamp(2), LargColonne, HautChamp, FondResultat);
        l.Label7 = etiquette(NomIndice(QStringLiteral("Label7"), i), QStringLiteral("Spires "), x, yLabel(3), LargColonne, HautLabel);
        l.TxtSpires = resultat(NomIndice(QStringLiteral("TxtSpires"), i), x, yChamp(3), LargColonne, HautChamp, FondResultat);
        l.Label25 = etiquette(NomIndice(QStringLiteral("Label25"), i), QString::fromUtf8("Diamètre mm"), x, yLabel(4), LargColonne, HautLabel);
        l.TxtDiamFil = resultat(NomIndice(QStringLiteral("TxtDiamFil"), i), x, yChamp(4), LargColonne, HautChamp, FondResultat);
        surChange(l.TxtUSec, [this, i] { TxtUSec_Change(i); });
        surChange(l.TxtIsec, [this, i] { TxtIsec_Change(i); });
    }

    // Lamination quality and the core.
    const double yBas = 5640;
    etiquette(QStringLiteral("LblTole"), QString::fromUtf8("Qualité de la tôle"), ColPrimaire, yBas, LargPrimaire, HautLabel);
    m_LstTole = liste(QStringLiteral("LstTole"), ColPrimaire, yBas + HautLabel, LargPrimaire, 840,
                      {QStringLiteral("Ordinaire"), QStringLiteral("Faible pertes"), QString::fromUtf8("Orientée")});
    Colorer(m_LstTole, QPalette::Base, FondListe);
    struct Noyau {
        const char* nom;
        const char* label;
        const char* texte;
        QLineEdit** champ;
    };
    const Noyau noyau[] = {
        {"TxtPertes", "LblPertes", "Perte dans les tôles", &m_TxtPertes},
        {"TxtSec", "LblSec", "Section brute en cm²", &m_TxtSec},
        {"TxtSecBrute", "LblSecBrute", "Section corrigée en cm²", &m_TxtSecBrute},
        {"Txta", "TxtCoefficient", "a", &m_Txta},
    };
    for (int i = 0; i < 4; ++i) {
        const double y = yBas + i * 400;
        QLabel* e = etiquette(QLatin1String(noyau[i].label), QString::fromUtf8(noyau[i].texte), ColSecondaire, y,
                              2300, HautChamp);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *noyau[i].champ = resultat(QLatin1String(noyau[i].nom), ColSecondaire + 2400, y, 1500, HautChamp, FondResultat);
    }
    m_BtnReset = bouton(QStringLiteral("BtnReset"), QStringLiteral("Reset"), 7410, yBas + 1200 - 75, 1200, 375);

    for (QLineEdit* c : findChildren<QLineEdit*>()) c->setAlignment(Qt::AlignCenter);

    surChange(m_TxtNbreEnrSec, [this] { TxtNbreEnrSec_Change(); });
    connect(m_LstTole, &Liste::Click, this, [this] { LstTole_Click(); });
    // A click on the entry already selected recomputes too, after the inputs
    // changed; a click on another entry computes twice, to the same texts.
    connect(m_LstTole, &QListWidget::itemClicked, this, [this] { LstTole_Click(); });
    connect(m_BtnReset, &QPushButton::clicked, this, [this] { BtnReset_Click(); });
}

void Transformateur::Form_Load()
{
    setCaption(QString::fromUtf8("Calcul de transformateur à 50Hz"));
    m_TxtNbreEnrSec->setText(QString());
    for (int i = 0; i < Lignes; ++i) afficherLigne(i, false);
    BtnReset_Click();
    m_TxtNbreEnrSec->setText(QStringLiteral("2"));
    m_lignes[0].TxtUSec->setText(QStringLiteral("18"));
    m_lignes[0].TxtIsec->setText(QStringLiteral("5"));
    m_lignes[1].TxtUSec->setText(QStringLiteral("18"));
    m_lignes[1].TxtIsec->setText(QStringLiteral("5"));
    m_LstTole->setListIndex(0);
}

std::array<QWidget*, 10> Transformateur::controlesLigne(int i) const
{
    const Enroulement& l = m_lignes[i];
    return {l.TxtUSec, l.TxtIsec, l.TxtPap, l.TxtSpires, l.TxtDiamFil, l.Label7, l.Label17, l.Label18, l.Label19, l.Label25};
}

void Transformateur::afficherLigne(int i, bool visible)
{
    for (QWidget* w : controlesLigne(i)) w->setVisible(visible);
}

void Transformateur::TxtNbreEnrSec_Change()
{
    // Only rows 0 to 3 have fields: a larger or negative count is held there.
    const double lu = ArrondiPair(LectureSouple(m_TxtNbreEnrSec->text()));
    m_N = VersEntier(std::clamp(lu, 0.0, double(Lignes)), 0);
    // The rows are emptied below: their powers go with them.
    m_Papp.fill(0);
    // Each row goes straight to its new visibility: hidden and shown again,
    // a row still in use would be drawn twice over for nothing.
    for (int i = 0; i < Lignes; ++i) {
        Enroulement& l = m_lignes[i];
        afficherLigne(i, i < m_N);
        // Silently: half-emptied rows would compute a design of their own.
        for (QLineEdit* c : {l.TxtUSec, l.TxtIsec, l.TxtPap, l.TxtSpires, l.TxtDiamFil}) {
            const QSignalBlocker silence(c);
            c->setText(QString());
        }
    }
    // The core of the last design stays on screen until a row is typed.
    PuissApparente();
}

void Transformateur::TxtUSec_Change(int) { LigneModifiee(); }
void Transformateur::TxtIsec_Change(int) { LigneModifiee(); }

void Transformateur::LigneModifiee()
{
    // A row with one of its two values missing, or a power too large to be
    // written, has no power on screen to count: the total and the design
    // wait for it, rather than count the power it had before.
    bool lignesCompletes = true;
    for (int i = 0; i < m_N; ++i) {
        Enroulement& l = m_lignes[i];
        m_U[i] = LectureSouple(l.TxtUSec->text());
        m_I[i] = LectureSouple(l.TxtIsec->text());
        if (m_U[i] == 0 && m_I[i] == 0) {
            // The row emptied: its power goes with it.
            m_Papp[i] = 0;
            l.TxtPap->setText(QString());
            continue;
        }
        const double p = m_U[i] * m_I[i];
        if (m_U[i] == 0 || m_I[i] == 0 || !std::isfinite(Tronque(p, 2))) {
            // The row keeps what it showed while it is being retyped.
            lignesCompletes = false;
            continue;
        }
        m_Papp[i] = p;
        l.TxtPap->setText(FormatGeneral(Tronque(p, 2)));
    }
    if (!lignesCompletes) {
        m_P1.reset();
        return;
    }
    PuissApparente();
    // Turns and wires depend on every row's voltage and on the total: a
    // design left from other rows would be read as this one's.
    CalculTransfo();
}

void Transformateur::effacerPuissances()
{
    // No total on screen, so no primary power for a core: the last design
    // stays as it is until the rows give a new one.
    m_TxtPuissApp->setText(QString());
    m_TxtPuisPrim->setText(QString());
    m_P1.reset();
}

void Transformateur::PuissApparente()
{
    const std::span<const double> lignes(m_Papp.data(), std::size_t(m_N));
    if (std::all_of(lignes.begin(), lignes.end(), [](double p) { return p == 0; })) {
        // No row holds a power: no total on screen.
        effacerPuissances();
        return;
    }
    const auto p = transfo::PuissancesTransfo(lignes);
    if (!p) {
        m_P1.reset();
        return;
    }
    m_P1 = p->primaire;
    m_TxtPuissApp->setText(FormatGeneral(p->totale));
    m_TxtPuisPrim->setText(FormatGeneral(Tronque(p->primaire, 2)));
    Colorer(m_LstTole, QPalette::Base, FondListe);
}

void Transformateur::LstTole_Click() { CalculTransfo(); }

void Transformateur::CalculTransfo()
{
    const auto tole = transfo::QualiteTole(m_LstTole->ListIndex());
    if (!tole) return;
    m_TxtPertes->setText(tole->pertes);
    m_B = 1.0;
    if (!m_P1) return;
    const auto noyau = transfo::CalculNoyau(*m_P1, tole->coefficient, m_B);
    if (!noyau) return;
    m_TxtSec->setText(FormatGeneral(Tronque(noyau->sectionBrute, 2)));
    m_TxtSecBrute->setText(FormatGeneral(Tronque(noyau->sectionCorrigee, 2)));
    m_Txta->setText(FormatGeneral(Tronque(noyau->a, 2)));

    for (int i = 0; i < m_N; ++i)
        m_lignes[i].TxtSpires->setText(texteTronque(transfo::Spires(m_U[i], noyau->spiresParVoltSecondaire), 1));
    m_TxtSpiresPrimaire->setText(texteTronque(transfo::Spires(transfo::TensionPrimaire, noyau->spiresParVolt), 1));

    for (int i = 0; i < m_N; ++i) {
        const Enroulement& l = m_lignes[i];
        const auto d = transfo::DiametreEnroulement(LectureSouple(l.TxtPap->text()), LectureSouple(l.TxtUSec->text()),
                                                    m_Papp[i]);
        l.TxtDiamFil->setText(texteTronque(d, 3));
    }
    m_TxtDiamFilPrim->setText(texteTronque(transfo::DiametreEnroulement(*m_P1, transfo::TensionPrimaire, *m_P1), 3));
}

void Transformateur::BtnReset_Click()
{
    m_TxtNbreEnrSec->setText(QString());
    for (int i = 0; i < Lignes; ++i) afficherLigne(i, false);
    m_Papp.fill(0);
    effacerPuissances();
    m_TxtDiamFilPrim->setText(QString());
    m_TxtSpiresPrimaire->setText(QString());
    for (QWidget* w : std::initializer_list<QWidget*>{m_TxtPuissApp, m_TxtPertes, m_TxtSec, m_TxtSecBrute, m_Txta,
                                                      m_TxtPuisPrim, m_TxtSpiresPrimaire, m_TxtDiamFilPrim, m_LstTole})
        Colorer(w, QPalette::Base, FondResultat);
}
