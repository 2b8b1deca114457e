/*
 * Look-up window over the coaxiaux table. Six options pick a criterion and fill the middle list
 * with that criterion's values. A click on a value fills the right list with the references whose
 * text in that column equals it. A click on a reference writes the cable's texts into the detail
 * row and shows at most one dielectric legend. m_Critere is the state shared between the option
 * and the search, and it is set before the values are listed.
 */
#include "antennas/RVListeCoaxiaux.h"

#include <QLabel>
#include <QLineEdit>

#include "common/controles.h"
#include "common/twips.h"

ONDARIC_FEUILLE(RVListeCoaxiaux)

using coaxiaux::Critere;

namespace {

struct OptionCritere {
    const char* nom;
    const char* texte;
    Critere critere;
};
// Six entries, one for each slot of m_Opt, stacked from the top in this order; the first is the
// one Form_Load checks.
constexpr OptionCritere Options[] = {
    {"OptZ", "Recherche sur l'impédance", Critere::Impedance},
    {"OptVF", "Recherche sur le coeff de vélocité", Critere::Velocite},
    {"OptpF", "Recherche sur la capa linéaire", Critere::CapaLineique},
    {"OptDiam", "Recherche sur le diamètre", Critere::Diametre},
    {"OptIsolant", "Recherche sur le diélectrique", Critere::Dielectrique},
    {"OptVmax", "Recherche sur l'isolement", Critere::Isolement},
};

// One column of the detail row: the result field's name, its title label's name and text, and the
// width that both share.
struct Detail {
    const char* champ;
    const char* libelle;
    const char* titre;
    double largeur; // twips
};
// In the column order of the cable's texts, since LstResultat_Click writes text i into field i.
// Starting at x = 60, the seven widths plus a 15-twip gap after each put the end of the last field
// at 8460, inside the 8565-wide client area.
constexpr Detail Details[] = {
    {"TxtRef", "Label1", "Référence", 1320},     {"TxtZ", "Label2", "Impédance", 1110},
    {"TxtVF", "Label3", "Coeff Vélocité", 1470}, {"TxtpF", "Label4", "pF/m", 945},
    {"TxtDiam", "Label5", "Diamètre", 1020},     {"TxtDiel", "Label6", "Diélectrique", 1335},
    {"TxtRMS", "Label7", "Umax RMS", 1110},
};

struct Legende {
    const char* nom;
    const char* dielectrique;
    const char* texte;
};
// A legend is shown only when its dielectric text equals the cable's dielectric column exactly.
constexpr Legende Legendes[] = {
    {"Label8", "PE", "PE : Polyéthylène (-65° à +80°)"},
    {"Label9", "Foam PE", "Foam PE : Foamed polyéthylène  (-65° à +80°)"},
    {"Label10", "PTFE", "PTFE : Polytétrafluoroéthylène (Teflon) (-250° à +250°)"},
};

constexpr double Marge = 120;
// Six options of 300 twips from 360 reach 2160 and the lists reach 2220, so the detail row at 2340
// starts below both.
constexpr double HautListes = 360, HauteurListes = 1860;
constexpr double HautDetails = 2340;
// The legends stack 270 apart, at 3120, 3390 and 3660, and the last one ends at 3900.
constexpr double HautLegendes = 3120, PasLegendes = 270;

} // namespace

RVListeCoaxiaux::RVListeCoaxiaux() : Feuille(Nom)
{
    setZoneClient(8565, 4395);
    setCaption(QString::fromUtf8("Caractéristiques des coaxiaux usuels"));
    setIcone(QStringLiteral(":/pictures/ondaric.svg"));

    for (std::size_t i = 0; i < std::size(Options); ++i) {
        const OptionCritere& o = Options[i];
        m_Opt[i] = option(QString::fromUtf8(o.nom), QString::fromUtf8(o.texte), Marge, HautListes + i * 300, 3450, 300);
        // The criterion is captured by value, so each option keeps its own after the loop ends.
        connect(m_Opt[i], &Option::Click, this, [this, c = o.critere] { Opt_Click(c); });
    }

    constexpr double xCritere = 3720, lCritere = 1860, xResultat = 5760, lResultat = 2685;
    m_LblCriteres = etiquette(QStringLiteral("LblCriteres"), QStringLiteral("Label11"), xCritere, Marge, lCritere, 240);
    m_LstCritere = liste(QStringLiteral("LstCritere"), xCritere, HautListes, lCritere, HauteurListes);
    etiquette(QStringLiteral("LblResultat"), QString::fromUtf8("Références coaxiaux"), xResultat, Marge, lResultat, 240);
    m_LstResultat = liste(QStringLiteral("LstResultat"), xResultat, HautListes, lResultat, HauteurListes);
    // Stays hidden until a criterion value has been chosen.
    m_LstResultat->setVisible(false);

    // The row of details spans the window's whole width.
    double x = Marge / 2;
    for (std::size_t i = 0; i < std::size(Details); ++i) {
        const Detail& d = Details[i];
        QLabel* titre = etiquette(QString::fromUtf8(d.libelle), QString::fromUtf8(d.titre), x, HautDetails, d.largeur, 240);
        titre->setAlignment(Qt::AlignCenter);
        titre->setWordWrap(false);
        // The cable's values are shown, not typed.
        m_details[i] = resultat(QString::fromUtf8(d.champ), x, HautDetails + 240, d.largeur, 300);
        m_details[i]->setAlignment(Qt::AlignCenter);
        x += d.largeur + 15;
    }

    for (std::size_t i = 0; i < std::size(Legendes); ++i) {
        m_legendes[i] = etiquette(QString::fromUtf8(Legendes[i].nom), QString::fromUtf8(Legendes[i].texte), Marge,
                                  HautLegendes + i * PasLegendes, 6600, 240);
        m_legendes[i]->setWordWrap(false);
        m_legendes[i]->setVisible(false);
    }
    // The 480-twip square sits one margin in from the bottom-right corner, at 7965 and 3795, clear
    // of the legends, which end at 6720 across.
    image(QStringLiteral("Picture1"), QStringLiteral(":/pictures/ondaric.svg"), 8565 - Marge - 480, 4395 - Marge - 480,
          480, 480);

    connect(m_LstCritere, &Liste::Click, this, [this] { LstCritere_Click(); });
    connect(m_LstResultat, &Liste::Click, this, [this] { LstResultat_Click(); });
}

// Opens on the impedance 53.5 and RG-58.
void RVListeCoaxiaux::Form_Load()
{
    m_LstResultat->Clear();
    m_Opt[0]->setValue(true);
    // Index 3 of the impedance list is "53.5". The calls run in the order the lists depend on: the
    // option fills the criterion list before a value is chosen, and that value fills the
    // references before one is picked.
    m_LstCritere->setListIndex(3);
    m_LstResultat->setListIndex(2);
}

// The result list is hidden, but keeps its references; the cable shown
// stays as it is.
void RVListeCoaxiaux::Opt_Click(Critere critere)
{
    // Emptying the list is no choice of a value: no search runs.
    m_LstCritere->blockSignals(true);
    m_LstCritere->Clear();
    m_LstCritere->blockSignals(false);
    // The criterion is recorded before the list is filled, so any search that follows reads the
    // new column.
    m_Critere = critere;
    m_LstCritere->addItems(coaxiaux::ValeursCritere(critere));
    m_LblCriteres->setText(coaxiaux::TitreCritere(critere));
    m_LstResultat->setVisible(false);
}

void RVListeCoaxiaux::LstCritere_Click()
{
    // With no row selected (index -1) there is nothing to search.
    if (m_LstCritere->ListIndex() < 0) return;
    m_LstResultat->Clear();
    // Lists every cable whose text in that column equals the entry, in table order; an empty entry
    // finds the cables with nothing in that column.
    m_LstResultat->addItems(coaxiaux::Rechercher(m_Critere, m_LstCritere->Text()));
    m_LstResultat->setVisible(true);
}

void RVListeCoaxiaux::LstResultat_Click()
{
    const auto cable = coaxiaux::CoaxialDeReference(m_LstResultat->Text());
    // A reference not found in the table leaves the detail row and the legends as they were.
    if (!cable) return;
    for (std::size_t i = 0; i < m_details.size(); ++i) m_details[i]->setText((*cable)[i]);
    // One legend at most, that of the dielectric shown: none for air-spaced
    // PE or a twin lead.
    const QString& dielectrique = coaxiaux::Colonne(*cable, Critere::Dielectrique);
    // "Air space PE" equals none of the three texts, so every legend is hidden for it.
    for (std::size_t i = 0; i < std::size(Legendes); ++i)
        m_legendes[i]->setVisible(dielectrique == QString::fromUtf8(Legendes[i].dielectrique));
}
