/*
 * Shows a 555 monostable schematic with two inputs, resistance and capacitance, each a scroll bar
 * paired with a unit list through a BarreUnite, and a duration label laid over the picture. A bar
 * move and a unit click both read the BarreUnite into m_R or m_C, then recompute. The label
 * changes only when timer555::DureeMonostable returns a value.
 */
#include "components/Monostable.h"

#include <QLabel>

#include "common/controles.h"
#include "common/twips.h"
#include "components/timer555.h"
#include "components/unites555.h"

ONDARIC_FEUILLE(Monostable)

namespace {
constexpr double Gauche = 120, LargeurBarre = 5160, XListe = 5520, LargeurListe = 1770;
constexpr std::uint32_t Sarcelle = 0x808000;
} // namespace

Monostable::Monostable() : Feuille(Nom)
{
    setZoneClient(7410, 7305);
    setCaption(QStringLiteral("Montage en monostable"));

    image("Picture1", ":/pictures/monostable_schema.svg", Gauche, 120, 7170, 4500);
    // Over the picture, in the band its drawing leaves free along the top.
    m_LblDuree = etiquette("LblDuree", QString::fromUtf8("Durée en secondes"), Gauche, 180, 7170, 420);
    Police(m_LblDuree, 12, true);
    Colorer(m_LblDuree, QPalette::WindowText, Sarcelle);
    m_LblDuree->setAlignment(Qt::AlignCenter);
    Copiable(m_LblDuree);

    // Each input: its label above the bar, the unit list at its right.
    const auto entree = [this](const char* nomBarre, const char* nomListe, const char* nomLabel, const char* legende,
                               const char* prefixe, std::span<const Unite> unites, double y, BarreDefilement*& barre,
                               Liste*& liste) {
        QLabel* label = etiquette(nomLabel, QString::fromUtf8(legende), Gauche, y, LargeurBarre, 285);
        label->setAlignment(Qt::AlignCenter);
        Copiable(label);
        // Range 1 to 1000, small step 1, large step 10. The unit list sets the scale.
        barre = defilement(nomBarre, Qt::Horizontal, Gauche, y + 300, LargeurBarre, 270, 1, 1000, 1, 10);
        liste = this->liste(nomListe, XListe, y, LargeurListe, HauteurListe(unites), TextesUnites(unites));
        Colorer(liste, QPalette::Base, Couleurs::Blanc);
        // The BarreUnite is kept by value in m_res or m_capa, tying the bar, label, prefix and
        // unit list together for Lire.
        return BarreUnite(barre, label, prefixe, liste, unites);
    };
    m_res = entree("HscrRes", "LstRes", "LblRes", "Résistance", "Résistance : ", timer555::UnitesResistance, 4920,
                   m_HscrRes, m_LstRes);
    m_capa = entree("HscrCapa", "LstCapa", "LblCapa", "Condensateur", "Condensateur : ", timer555::UnitesCapacite,
                    6180, m_HscrCapa, m_LstCapa);

    connect(m_HscrRes, &BarreDefilement::Change, this, [this] { HscrRes_Change(); });
    connect(m_LstRes, &Liste::Click, this, [this] { LstRes_Click(); });
    connect(m_HscrCapa, &BarreDefilement::Change, this, [this] { HscrCapa_Change(); });
    connect(m_LstCapa, &Liste::Click, this, [this] { LstCapa_Click(); });
}

void Monostable::Form_Load()
{
    // Starting positions; index 1 selects the second entry of each unit list.
    m_HscrRes->setValue(541);
    m_LstRes->setListIndex(1);
    m_HscrCapa->setValue(78);
    m_LstCapa->setListIndex(1);
}

// A bar move writes the label and scales its value as a unit click does.
void Monostable::HscrRes_Change() { LstRes_Click(); }

void Monostable::LstRes_Click()
{
    m_R = m_res.Lire();
    CalculMonostable();
}

void Monostable::HscrCapa_Change() { LstCapa_Click(); }

void Monostable::LstCapa_Click()
{
    m_C = m_capa.Lire();
    CalculMonostable();
}

void Monostable::CalculMonostable()
{
    // With no duration, the label keeps its last text.
    if (const auto T = timer555::DureeMonostable(m_R, m_C)) m_LblDuree->setText(timer555::TexteDuree(*T));
}
