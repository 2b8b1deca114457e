/*
 * Computes an open-wire ladder line either way: the impedance from wire diameter and spacing, or
 * the spacing from impedance and wire diameter. Two sets of three label-and-field pairs share the
 * same three places, and montrer shows one set and hides the other according to the chosen option.
 * Each input field stores its value in its own member and calls the computation of its set,
 * CalculImpedance or CalculEcart. That computation writes the set's locked result field only when
 * the line formula returns a value.
 */
#include "antennas/EchelleGrenouille.h"

#include <QLabel>
#include <QLineEdit>

#include "antennas/lignes.h"
#include "common/controles.h"
#include "common/nombres.h"
#include "common/verrou.h"

ONDARIC_FEUILLE(EchelleGrenouille)

namespace {
// Label tops of the three places that both sets share.
constexpr double Places[] = {1560, 2160, 2760};
} // namespace

EchelleGrenouille::EchelleGrenouille()
    : FeuilleLigne(Nom, "Echelle a grenouille", 3660, "Z = 276 · log<sub>10</sub>(2 · D / d)",
                   ":/pictures/echellegrenouille_coupe.svg", nullptr)
{
    // Its icon marks the frame only: the window itself shows none.
    setIcone(QStringLiteral(":/pictures/echellegrenouille_icone.svg"));
    m_OptZ = option(QStringLiteral("OptZ"), QString::fromUtf8("Calcul de l'impédance"), Colonne, 360, LargeurColonne,
                    300);
    m_OptD = option(QStringLiteral("OptD"), QString::fromUtf8("Calcul de l'écartement"), Colonne, 780, LargeurColonne,
                    300);

    m_PaireDiamBrin = paire("Label1", "d (mm)", "TxtDiamBrin", Places[0]);
    m_PaireEcartBrin = paire("Label2", "D (mm)", "TxtEcartBrin", Places[1]);
    m_PaireImpedance = paire("Label3", "Impédance", "TxtImpedance", Places[2]);
    // The third place of this set holds its result, locked and tinted the same way as the spacing
    // result of the other set.
    Verrouiller(m_PaireImpedance.champ, true, Couleurs::JaunePale);

    m_PaireZ = paire("LblZ", "Impédance carecteristique", "TxtZ", Places[0]);
    m_PaireDiamAme = paire("LblAme", "d (mm)", "TxtDiamAme", Places[1]);
    m_PaireCote = paire("LblEcart", "D  (mm)", "TxtCote", Places[2]);
    Verrouiller(m_PaireCote.champ, true, Couleurs::JaunePale);
    // Opens in impedance mode, which matches the option that Form_Load selects.
    montrer(true);

    connect(m_OptZ, &Option::Click, this, [this] { OptZ_Click(); });
    connect(m_OptD, &Option::Click, this, [this] { OptD_Click(); });
    surChange(m_PaireEcartBrin.champ, [this] { TxtEcartBrin_Change(); });
    surChange(m_PaireDiamBrin.champ, [this] { TxtDiamBrin_Change(); });
    surChange(m_PaireZ.champ, [this] { TxtZ_Change(); });
    surChange(m_PaireDiamAme.champ, [this] { TxtDiamAme_Change(); });
}

// The hidden spacing set is filled too, so that both modes open with a result.
void EchelleGrenouille::Form_Load()
{
    m_OptZ->setValue(true);
    m_PaireZ.champ->setText(QStringLiteral("400"));
    // Both wire diameters get 1.2 mm, because each mode reads the diameter from its own field and
    // not from the other set.
    m_PaireDiamAme.champ->setText(FormatGeneral(1.2));
    m_PaireDiamBrin.champ->setText(FormatGeneral(1.2));
    m_PaireEcartBrin.champ->setText(QStringLiteral("16"));
}

// Each mode starts again from the usual ladder line: 1.2 mm wire, 16 mm or
// 400 ohms.
void EchelleGrenouille::OptZ_Click()
{
    montrer(true);
    // Writing the inputs of the newly shown set again recomputes its result from the defaults,
    // which drops whatever was typed there before.
    m_PaireEcartBrin.champ->setText(QStringLiteral("16"));
    m_PaireDiamBrin.champ->setText(FormatGeneral(1.2));
}

void EchelleGrenouille::OptD_Click()
{
    montrer(false);
    m_PaireZ.champ->setText(QStringLiteral("400"));
    m_PaireDiamAme.champ->setText(FormatGeneral(1.2));
}

void EchelleGrenouille::montrer(bool impedance)
{
    // The initializer list holds copies of each Paire, but the label and field pointers in them
    // still reach the real widgets.
    for (const Paire& p : {m_PaireDiamBrin, m_PaireEcartBrin, m_PaireImpedance}) {
        p.libelle->setVisible(impedance);
        p.champ->setVisible(impedance);
    }
    for (const Paire& p : {m_PaireZ, m_PaireDiamAme, m_PaireCote}) {
        p.libelle->setVisible(!impedance);
        p.champ->setVisible(!impedance);
    }
}

void EchelleGrenouille::TxtEcartBrin_Change()
{
    m_Ecart = LectureSouple(m_PaireEcartBrin.champ->text());
    CalculImpedance();
}

void EchelleGrenouille::TxtDiamBrin_Change()
{
    m_DiamBrin = LectureSouple(m_PaireDiamBrin.champ->text());
    CalculImpedance();
}

void EchelleGrenouille::TxtZ_Change()
{
    m_Z = LectureSouple(m_PaireZ.champ->text());
    CalculEcart();
}

void EchelleGrenouille::TxtDiamAme_Change()
{
    m_DiamAme = LectureSouple(m_PaireDiamAme.champ->text());
    CalculEcart();
}

// Inputs that describe no line (wires touching or overlapping among them)
// leave the result as it was.
void EchelleGrenouille::CalculImpedance()
{
    // Example from the heading's formula: spacing 16 mm and wire 1.2 mm give 276 · log10(2·16/1.2)
    // = 276 · log10(26.67), about 393 ohms.
    if (const auto z = ZEchelle(m_Ecart, m_DiamBrin)) m_PaireImpedance.champ->setText(FormatGeneral(*z));
}

void EchelleGrenouille::CalculEcart()
{
    // Inverting the heading's formula for 400 ohms and 1.2 mm wire gives D = 0.6 · 10^(400/276) =
    // 0.6 · 28.1, about 16.9 mm.
    if (const auto ecart = EcartEchelle(m_Z, m_DiamAme)) m_PaireCote.champ->setText(FormatGeneral(*ecart));
}
