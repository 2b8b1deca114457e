/*
 * Window that computes the two resistors of an astable 555 circuit from a chosen frequency and
 * capacitor. Each input is a scroll bar bound to a unit list by a BarreUnite object. A bar change
 * or a unit click reads that pair into m_F or m_C and recomputes both resistors. Form_Load sets
 * the starting bar positions and unit entries.
 */
#include "components/Astable.h"

#include <QLabel>
#include <tuple>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"
#include "components/timer555.h"
#include "components/unites555.h"

ONDARIC_FEUILLE(Astable)

namespace {
// Twips. The list starts 240 twips right of the bar's end: 120 + 4920 = 5040, and 5040 + 240 =
// 5280.
constexpr double Gauche = 120, LargeurBarre = 4920, XListe = 5280, LargeurListe = 1605;
} // namespace

Astable::Astable() : Feuille(Nom)
{
    setZoneClient(7005, 7830);
    setCaption(QStringLiteral("Montage astable"));

    image("Picture1", ":/pictures/astable_schema.svg", Gauche, 120, 6765, 3450);
    QLabel* regle = etiquette("Label1", "R2 = 3 x R1", Gauche, 3660, 6765, 390);
    Police(regle, 12, true);
    regle->setAlignment(Qt::AlignCenter);

    // Each input: its label above the bar, the scale ends under it, the unit
    // list at its right.
    const auto entree = [this](const char* nomBarre, const char* nomListe, const char* nomLabel, const char* legende,
                               const char* prefixe, const char* bas, const char* haut,
                               std::span<const Unite> unites, double y, BarreDefilement*& barre, Liste*& liste) {
        QLabel* label = etiquette(nomLabel, QString::fromUtf8(legende), Gauche, y, LargeurBarre, 285);
        label->setAlignment(Qt::AlignCenter);
        Copiable(label);
        // The range arguments 1 and 1000 match the scale ends written under the bar.
        barre = defilement(nomBarre, Qt::Horizontal, Gauche, y + 300, LargeurBarre, 270, 1, 1000, 1, 10);
        etiquette(bas, "1", Gauche, y + 585, 900, 240);
        // The right scale label ends where the bar ends: it starts at 120 + 4920 - 900 = 4140 and
        // is 900 wide.
        etiquette(haut, "1000", Gauche + LargeurBarre - 900, y + 585, 900, 240)->setAlignment(Qt::AlignRight);
        liste = this->liste(nomListe, XListe, y, LargeurListe, HauteurListe(unites), TextesUnites(unites));
        // The new bar and list come back through the reference parameters. The returned BarreUnite
        // binds them to the label and its prefix.
        return BarreUnite(barre, label, prefixe, liste, unites);
    };
    m_freq = entree("HscrFreq", "LstFreq", "LblFreq", "Fréquence", "Fréquence : ", "Label2", "Label3",
                    timer555::UnitesFrequence, 4170, m_HscrFreq, m_LstFreq);
    m_capa = entree("HscrCapa", "LstCapa", "LblCapa", "Condensateur", "Condensateur : ", "Label4", "Label5",
                    timer555::UnitesCapacite, 5310, m_HscrCapa, m_LstCapa);

    // The results, bold on a pale ground.
    for (auto [nom, texte, y, p] :
         {std::tuple{"LblR1", "R1", 6600.0, &m_LblR1}, std::tuple{"LblR2", "R2", 7140.0, &m_LblR2}}) {
        *p = etiquette(nom, texte, Gauche, y, 6765, 420);
        // Zero points keep the label's size and only make it bold.
        Police(*p, 0, true);
        (*p)->setAlignment(Qt::AlignCenter);
        (*p)->setAutoFillBackground(true);
        Colorer(*p, QPalette::Window, Couleurs::JaunePale);
        Copiable(*p);
    }

    connect(m_HscrFreq, &BarreDefilement::Change, this, [this] { HscrFreq_Change(); });
    connect(m_LstFreq, &Liste::Click, this, [this] { LstFreq_Click(); });
    connect(m_HscrCapa, &BarreDefilement::Change, this, [this] { HscrCapa_Change(); });
    connect(m_LstCapa, &Liste::Click, this, [this] { LstCapa_Click(); });
}

void Astable::Form_Load()
{
    m_HscrCapa->setValue(10);
    m_LstCapa->setListIndex(0);
    m_HscrFreq->setValue(50);
    m_LstFreq->setListIndex(0);
}

// A bar move writes the label and scales its value as a unit click does.
void Astable::HscrFreq_Change() { LstFreq_Click(); }

void Astable::LstFreq_Click()
{
    m_F = m_freq.Lire();
    CalculResistances();
}

void Astable::HscrCapa_Change() { LstCapa_Click(); }

void Astable::LstCapa_Click()
{
    m_C = m_capa.Lire();
    CalculResistances();
}

void Astable::CalculResistances()
{
    const auto r = timer555::ResistancesAstable(m_F, m_C);
    // When ResistancesAstable gives no result, both labels keep their previous texts.
    if (!r) return;
    // Tronque truncates instead of rounding: 1234.567 shows as " 1234.56", with the blank
    // FormatBlanc adds.
    m_LblR1->setText(QString::fromUtf8("Résistance R1 = ") + FormatBlanc(Tronque(r->R1, 2)) + " Ohms");
    m_LblR2->setText(QString::fromUtf8("Résistance R2 = ") + FormatBlanc(Tronque(r->R2, 2)) + " Ohms");
}
