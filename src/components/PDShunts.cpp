/*
 * Computes the resistor that turns a galvanometer of given internal resistance and full-scale
 * current into an ammeter, a parallel shunt, or a voltmeter, a series resistor. Two options choose
 * the side. Clicking one turns the other off, shows its own side's fields, hides the other side's,
 * and empties its value and result. The meter fields feed calculerMode, which runs the voltage
 * side's calculation when its option is set and the current side's otherwise. Each side's value
 * field feeds its own calculation, which returns early unless its option is set and every value it
 * needs is nonzero.
 */
#include "components/PDShunts.h"

#include <QLabel>
#include <QLineEdit>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"
#include "components/shunts.h"

ONDARIC_FEUILLE(PDShunts)

namespace {

constexpr std::uint32_t TexteShunt = 0xFF80FF;

// The meter's data across the top, then one column a side: voltmeter on the
// left, ammeter on the right, the icon between them.
constexpr double Milieu = 3187;
constexpr double ColonneL = 2580;
constexpr double Gauche = 240;
// The right column ends at 6135, like the left starts at 240. Milieu, 3187, sits halfway between
// the left column's end, 2820, and the right's start, 3555.
constexpr double Droite = 6135 - ColonneL;
constexpr double HautLabel = 240;
constexpr double HautChamp = 315;

} // namespace

PDShunts::PDShunts() : Feuille(Nom)
{
    setZoneClient(6375, 4350);
    setIcone(QStringLiteral(":/pictures/pdshunts_icone.svg"));

    QLabel* titre = etiquette(QStringLiteral("Label7"), QString::fromUtf8("Caractéristiques du galvanomètre"), 120, 60,
                              6135, 285);
    Police(titre, 0, true);
    titre->setAlignment(Qt::AlignCenter);

    // A labelled value, the label centred over its field.
    const auto valeur = [this](const char* nomLabel, const char* texte, const char* nomChamp, double x, double y,
                               bool resultatShunt) {
        QLabel* l = etiquette(QLatin1String(nomLabel), QString::fromUtf8(texte), x, y, ColonneL, HautLabel);
        l->setAlignment(Qt::AlignCenter);
        // Fields are inset 300 on each side, 1980 wide. Result fields are taller to fit their bold
        // 9.75-point text.
        QLineEdit* c = resultatShunt ? resultat(QLatin1String(nomChamp), x + 300, y + HautLabel, ColonneL - 600, 345)
                                     : champ(QLatin1String(nomChamp), x + 300, y + HautLabel, ColonneL - 600, HautChamp);
        c->setAlignment(Qt::AlignCenter);
        if (resultatShunt) {
            Police(c, 9.75, true);
            Colorer(c, QPalette::Text, TexteShunt);
        }
        // Both are returned so a side's labels can be hidden along with its fields.
        return std::pair<QLabel*, QLineEdit*>(l, c);
    };
    // Only the fields are kept: the meter labels are never hidden.
    m_TxtResInt = valeur("LblRint", "Résinstance interne", "TxtResInt", Gauche, 390, false).second;
    m_TxtDevTot = valeur("LblDevTot", "I déviation totale µA", "TxtDevTot", Droite, 390, false).second;
    ligne(QStringLiteral("Line1"), 120, 1080, 6255, 1080)->setCouleur(0x808080);

    image(QStringLiteral("Picture1"), QStringLiteral(":/pictures/pdshunts_icone.svg"), Milieu - 240, 1170, 480, 480);
    ligne(QStringLiteral("Line2"), Milieu, 1740, Milieu, 4260)->setCouleur(0x808080);

    const auto entete = [this](const char* nom, const char* texte, double x) {
        QLabel* e = etiquette(QLatin1String(nom), QString::fromUtf8(texte), x, 1170, ColonneL, 285);
        Police(e, 0, true);
        e->setAlignment(Qt::AlignCenter);
    };
    entete("Label4", "Voltmètre", Gauche);
    entete("LblAmperemetre", "Ampèremètre", Droite);
    m_OptTension = option(QStringLiteral("OptTension"), QString::fromUtf8("Calcul  Résitance Série"), Gauche + 150, 1470,
                          ColonneL - 150, 285);
    m_OptCourant = option(QStringLiteral("OptCourant"), QString::fromUtf8("Calcul Résitance Parallèle"), Droite - 60,
                          1470, ColonneL + 180, 285);
    image(QStringLiteral("ImgVoltmetre"), QStringLiteral(":/pictures/pdshunts_voltmetre.svg"), Gauche, 1800, ColonneL,
          1050);
    image(QStringLiteral("ImgAmperemetre"), QStringLiteral(":/pictures/pdshunts_amperemetre.svg"), Droite, 1800,
          ColonneL, 1050);

    const auto [lblUmax, txtUmax] = valeur("LblTensionMax", "Tension max à mesurer (V)", "TxtUmax", Gauche, 2940, false);
    const auto [lblVShunt, txtShuntU] = valeur("LblVShunt", "Valeur du shunt", "TxtShuntU", Gauche, 3600, true);
    const auto [lblImax, txtImax] = valeur("LblImax", "Courant max à mesurer (A)", "TxtImax", Droite, 2940, false);
    const auto [lblIShunt, txtShuntI] = valeur("LblIShunt", "Valeur du shunt", "TxTShuntI", Droite, 3600, true);
    m_TxtUmax = txtUmax;
    m_TxtShuntU = txtShuntU;
    m_TxtImax = txtImax;
    m_TxTShuntI = txtShuntI;
    Colorer(m_TxtUmax, QPalette::Base, Couleurs::Blanc);
    // Label, value, label, result: the widgets montrerCote shows or hides as one side.
    m_coteTension = {lblUmax, m_TxtUmax, lblVShunt, m_TxtShuntU};
    m_coteCourant = {lblImax, m_TxtImax, lblIShunt, m_TxTShuntI};

    surChange(m_TxtResInt, [this] { TxtResInt_Change(); });
    surChange(m_TxtDevTot, [this] { TxtDevTot_Change(); });
    surChange(m_TxtImax, [this] { TxtImax_Change(); });
    surChange(m_TxtUmax, [this] { TxtUmax_Change(); });
    connect(m_OptCourant, &Option::Click, this, [this] { OptCourant_Click(); });
    connect(m_OptTension, &Option::Click, this, [this] { OptTension_Click(); });
}

void PDShunts::Form_Load()
{
    setCaption(QStringLiteral("Calculs des Shunts"));
    m_TxtResInt->setText(QStringLiteral("1000"));
    m_TxtDevTot->setText(QStringLiteral("50"));
    // Imax is written after the option: CalculerCourant returns early while the current option is
    // off, and OptCourant_Click empties Imax.
    m_OptCourant->setValue(true);
    m_TxtImax->setText(QStringLiteral("10"));
}

void PDShunts::TxtResInt_Change()
{
    m_Rint = LectureSouple(m_TxtResInt->text());
    calculerMode();
}

void PDShunts::TxtDevTot_Change()
{
    // 50 typed gives 5e-5 A.
    m_Idev = LectureSouple(m_TxtDevTot->text()) * 1e-6; // typed in µA
    calculerMode();
}

void PDShunts::TxtImax_Change()
{
    m_Imax = LectureSouple(m_TxtImax->text());
    CalculerCourant();
}

void PDShunts::TxtUmax_Change()
{
    m_Umax = LectureSouple(m_TxtUmax->text());
    CalculerTension();
}

void PDShunts::calculerMode()
{
    // Meter values concern both sides, so the side chosen decides which result is refreshed.
    if (m_OptTension->Value())
        CalculerTension();
    else
        CalculerCourant();
}

void PDShunts::CalculerCourant()
{
    if (!m_OptCourant->Value() || m_Imax == 0 || m_Rint == 0 || m_Idev == 0) return;
    const auto r = shunts::ResistanceShunt(m_Rint, m_Idev, m_Imax);
    // Emptied when the shunt calculation gives nothing, so no result for earlier values remains.
    m_TxTShuntI->setText(r ? Multiplicateur(*r) : QString());
}

void PDShunts::CalculerTension()
{
    if (!m_OptTension->Value() || m_Umax == 0 || m_Rint == 0 || m_Idev == 0) return;
    const auto r = shunts::ResistanceSerie(m_Rint, m_Idev, m_Umax);
    m_TxtShuntU->setText(r ? Multiplicateur(*r) : QString());
}

void PDShunts::montrerCote(bool courant)
{
    for (QWidget* w : m_coteCourant) w->setVisible(courant);
    for (QWidget* w : m_coteTension) w->setVisible(!courant);
}

void PDShunts::OptCourant_Click()
{
    // The result is cleared after the value, so anything the value's change handler writes into it
    // is erased too.
    m_OptTension->setValue(false);
    montrerCote(true);
    m_TxtImax->setText(QString());
    m_TxTShuntI->setText(QString());
}

void PDShunts::OptTension_Click()
{
    m_OptCourant->setValue(false);
    montrerCote(false);
    m_TxtUmax->setText(QString());
    m_TxtShuntU->setText(QString());
}
