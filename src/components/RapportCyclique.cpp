/*
 * Builds a window that works out a 555 oscillator whose duty cycle is set by a potentiometer at
 * constant frequency. The frequency and capacitor bars each pair with a unit list, and the
 * duty-cycle bar has a fixed percent unit. Each bar change, or a click on a unit list, reads its
 * value through its BarreUnite into m_F, m_C or m_D, then calls Calculer. Calculer always uses all
 * three stored values. It writes four resistance labels and moves five line segments that draw one
 * period of the output.
 */
#include "components/RapportCyclique.h"

#include <QLabel>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"
#include "components/timer555.h"
#include "components/unites555.h"

ONDARIC_FEUILLE(RapportCyclique)

namespace {
// Horizontal layout shared by every input: the bar runs from 120 to 4320, and the unit list starts
// 240 further right, at 4560.
constexpr double Gauche = 120, LargeurBarre = 4200, XListe = 4560, LargeurListe = 1635;
} // namespace

RapportCyclique::RapportCyclique() : Feuille(Nom)
{
    setZoneClient(6315, 7485);
    setCaption(QString::fromUtf8("Le 555 : Rapport Cyclique variable à fréquence constante"));

    image("Picture1", ":/pictures/rapportcyclique_schema.svg", Gauche, 90, 6075, 2850);

    // Each input: its label above the bar, the scale ends under it, the unit
    // list (if any) at its right.
    struct Echelle {
        const char* nom;
        const char* texte;
    };
    // Stacks one input: its label at y, the bar 270 below, and the two scale-end labels 540 below.
    // The high end is right-aligned and placed at 120 + 4200 - 900 = 3420, so it ends with the bar
    // at 4320. It returns the label so the BarreUnite can write the current value into it.
    const auto entree = [this](const char* nomBarre, const char* nomLabel, const char* legende, int max, Echelle bas,
                               Echelle haut, double y, BarreDefilement*& barre) {
        QLabel* label = etiquette(nomLabel, QString::fromUtf8(legende), Gauche, y, LargeurBarre, 255);
        label->setAlignment(Qt::AlignCenter);
        Copiable(label);
        barre = defilement(nomBarre, Qt::Horizontal, Gauche, y + 270, LargeurBarre, 255, 1, max, 1, 10);
        etiquette(bas.nom, bas.texte, Gauche, y + 540, 900, 225);
        etiquette(haut.nom, haut.texte, Gauche + LargeurBarre - 900, y + 540, 900, 225)->setAlignment(Qt::AlignRight);
        return label;
    };
    // The list sits at the same y as its input's label, and its height and entries both come from
    // the same unit table.
    const auto unites = [this](const char* nom, std::span<const Unite> u, double y) {
        return liste(nom, XListe, y, LargeurListe, HauteurListe(u), TextesUnites(u));
    };
    QLabel* label = entree("HScrlFreq", "LblFreq", "Fréquence", 1000, {"Label1", "1"}, {"Label2", "1000"}, 3030,
                           m_HScrlFreq);
    m_LstFreq = unites("LstFreq", timer555::UnitesFrequence, 3030);
    m_freq = BarreUnite(m_HScrlFreq, label, "Frequence ", m_LstFreq, timer555::UnitesFrequence);
    label = entree("HScrlCondo", "LblCondo", "Condensateur", 1000, {"Label3", "1"}, {"Label4", "1000"}, 3900,
                   m_HScrlCondo);
    m_LstCondo = unites("LstCondo", timer555::UnitesCapacite, 3900);
    m_condo = BarreUnite(m_HScrlCondo, label, "Condenstaeur ", m_LstCondo, timer555::UnitesCapacite);
    label = entree("HScrlRapportCyclique", "LblRapportCyclique", "Rapport cyclique", 99, {"Label5", "1%1"},
                   {"Label6", "99%"}, 4770, m_HScrlRapportCyclique);
    // The duty cycle has no unit list, so its unit is the fixed text "%".
    m_rapport = BarreUnite(m_HScrlRapportCyclique, label, "Rapport cyclique ", "%");

    // The results at the left, bold on a pale ground; one period of the
    // output at their right.
    QLabel** resultats[] = {&m_LblR1, &m_LblP1a, &m_LblP1b, &m_LblPotar};
    const char* const noms[] = {"LblR1", "LblP1a", "LblP1b", "LblPotar"};
    const char* const textes[] = {"R1", "P1a", "P1b", "Potentiometre"};
    for (int i = 0; i < 4; ++i) {
        QLabel* r = etiquette(noms[i], textes[i], Gauche, 5700 + i * 390, 3600, 330);
        Police(r, 0, true);
        r->setIndent(Px(90));
        r->setAutoFillBackground(true);
        Colorer(r, QPalette::Window, Couleurs::JaunePale);
        Copiable(r);
        *resultats[i] = r;
    }
    // The five segments start with zero length; only a successful Calculer gives them coordinates.
    for (int i = 0; i < 5; ++i) {
        m_Line[i] = ligne(QStringLiteral("Line%1").arg(i + 1), 0, 0, 0, 0);
        m_Line[i]->setEpaisseur(2);
    }

    connect(m_HScrlFreq, &BarreDefilement::Change, this, [this] { HScrlFreq_Change(); });
    // A unit-list click reruns the bar's handler, so the same bar position is read again in the
    // new unit.
    connect(m_LstFreq, &Liste::Click, this, [this] { LstFreq_Click(); });
    connect(m_HScrlCondo, &BarreDefilement::Change, this, [this] { HScrlCondo_Change(); });
    connect(m_LstCondo, &Liste::Click, this, [this] { LstCondo_Click(); });
    connect(m_HScrlRapportCyclique, &BarreDefilement::Change, this, [this] { HScrlRapportCyclique_Change(); });
}

void RapportCyclique::Form_Load()
{
    // Each unit list gets its index before its bar gets a value, so any reading of that bar
    // already uses the chosen unit.
    m_LstFreq->setListIndex(0);
    m_HScrlFreq->setValue(440);
    m_LstCondo->setListIndex(1);
    m_HScrlCondo->setValue(330);
    m_HScrlRapportCyclique->setValue(50);
}

void RapportCyclique::HScrlFreq_Change()
{
    m_F = m_freq.Lire();
    Calculer();
}

void RapportCyclique::LstFreq_Click() { HScrlFreq_Change(); }

void RapportCyclique::HScrlCondo_Change()
{
    m_C = m_condo.Lire();
    Calculer();
}

void RapportCyclique::LstCondo_Click() { HScrlCondo_Change(); }

void RapportCyclique::HScrlRapportCyclique_Change()
{
    m_D = m_rapport.Lire();
    Calculer();
}

void RapportCyclique::Calculer()
{
    const auto r = timer555::CalculRapportCyclique(m_F, m_C, m_D);
    // With no result, the labels and the drawn wave keep whatever they last showed.
    if (!r) return;
    const auto ohms = [](double x) { return FormatBlanc(x) + " Ohms"; };
    m_LblR1->setText("R1 = " + ohms(r->R1));
    m_LblP1a->setText("P1a = " + ohms(r->P1a));
    m_LblP1b->setText("P1b = " + ohms(r->P1b));
    m_LblPotar->setText("Potar = " + ohms(r->Potar));
    for (int i = 0; i < 5; ++i) {
        const timer555::Segment& s = r->onde[std::size_t(i)];
        m_Line[i]->setPoints(s.x1, s.y1, s.x2, s.y2);
    }
}
