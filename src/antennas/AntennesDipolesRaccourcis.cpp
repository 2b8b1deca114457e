/*
 * Computes the loading coil of a shortened dipole from four inputs: each edit re-reads its field
 * into a stored value in feet, inches or MHz and calls Calculer. Calculer passes all four stored
 * values to CalculSelfDeCharge and writes the reactance and inductance texts it returns, or
 * empties both fields when it returns nothing. The constructor lays out the pictures, the labelled
 * fields and a hint in twips and connects the four handlers. Form_Load writes the defaults, then
 * presets the coil-turns window when that window is loaded.
 */
#include "antennas/AntennesDipolesRaccourcis.h"

#include <QLabel>
#include <QLineEdit>

#include "antennas/dipole.h"
#include "circuits/CalculNombreSpires.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(AntennesDipolesRaccourcis)

namespace {
constexpr double Marge = 150;
constexpr double LargeurClient = 5400;
constexpr double HautLibelle = 255, HautChamp = 330;
// Vertical step from one labelled field to the next: a 255 label, a 330 field and 75 of space.
constexpr double PasEntree = 660;
constexpr double LargeurEntree = 1500, LargeurResultat = 2400;
} // namespace

AntennesDipolesRaccourcis::AntennesDipolesRaccourcis() : Feuille(Nom)
{
    setZoneClient(LargeurClient, 6180);
    setCaption(QStringLiteral("Dipoles raccourcis"));
    setIcone(QStringLiteral(":/pictures/antennesdipolesraccourcis_icone.svg"));

    // The dipole with its two coils and the dimensions A and B, the icon
    // beside it.
    image(QStringLiteral("ImageDipole"), QStringLiteral(":/pictures/antennesdipolesraccourcis_dipole.svg"), Marge,
          120, 4320, 1080);
    image(QStringLiteral("Image1"), QStringLiteral(":/pictures/antennesdipolesraccourcis_icone.svg"),
          LargeurClient - Marge - 600, 360, 600, 600);

    // Each field under its label.
    auto sousLibelle = [this](const char* nom, const char* libelle, double y, bool sortie) {
        const QString n = QString::fromLatin1(nom);
        // The label is named after its field without the "Txt" prefix: "TxtDiam" gives "LblDiam".
        etiquette(QStringLiteral("Lbl") + n.mid(3), QString::fromUtf8(libelle), Marge, y, LargeurClient - 2 * Marge,
                  HautLibelle);
        // Results are pale-yellow result fields, 2400 wide against 1500 for the inputs.
        return sortie ? resultat(n, Marge, y + HautLibelle, LargeurResultat, HautChamp, Couleurs::JaunePale)
                      : champ(n, Marge, y + HautLibelle, LargeurEntree, HautChamp);
    };
    const double y0 = 1380;
    m_TxtA = sousLibelle("TxtA", "Longueur totale du dipole en mètres", y0, false);
    m_TxtB = sousLibelle("TxtB", "Distance entre le centre du dipole et la self en mètres", y0 + PasEntree, false);
    m_TxtDiam = sousLibelle("TxtDiam", "Diamètre du fil d'antenne en mm", y0 + 2 * PasEntree, false);
    m_TxtF = sousLibelle("TxtF", "Fréquence de travail en MHz", y0 + 3 * PasEntree, false);
    // Results start four input steps below the first input, plus 120 of space: 1380 + 4 × 660 +
    // 120 = 4140.
    const double yRes = y0 + 4 * PasEntree + 120;
    m_TxtXL = sousLibelle("TxtXL", "Impédance de la self", yRes, true);
    m_TxtValSelf = sousLibelle("TxtValSelf", "Valeur de la self en H", yRes + PasEntree, true);

    QLabel* conseil = etiquette(QStringLiteral("Label6"),
                                QStringLiteral("Plus la distance B est grande, plus la valeur de self nécessaire forte"),
                                Marge, yRes + 2 * PasEntree + 60, LargeurClient - 2 * Marge, 480);
    Colorer(conseil, QPalette::WindowText, Couleurs::BleuFonce);

    surChange(m_TxtA, [this] { TxtA_Change(); });
    surChange(m_TxtB, [this] { TxtB_Change(); });
    surChange(m_TxtDiam, [this] { TxtDiam_Change(); });
    surChange(m_TxtF, [this] { TxtF_Change(); });
}

void AntennesDipolesRaccourcis::Form_Load()
{
    m_TxtA->setText(QStringLiteral("15"));
    m_TxtB->setText(QStringLiteral("5"));
    m_TxtDiam->setText(QStringLiteral("3"));
    m_TxtF->setText(FormatGeneral(3.5));

    // The coil-turns window starts on the coil of this window's defaults:
    // 85.205 µH is what they give, written as a fixed value; later changes
    // here are not passed on.
    CalculNombreSpires* spires = Feuilles::de<CalculNombreSpires>();
    // When the coil-turns window is not loaded, only this window's defaults are set.
    if (!spires) return;
    spires->choisirUnite(UniteSelf::MicroHenry);
    spires->TxtS()->setText(FormatGeneral(85.205));
    spires->TxtF()->setText(QStringLiteral("3"));
    spires->TxtD()->setText(QStringLiteral("100"));
    spires->TxtE()->setText(FormatGeneral(0.3));
}

// Metres to feet and millimetres to inches, the units of the design equation.
void AntennesDipolesRaccourcis::TxtA_Change()
{
    // 15 m gives 15 / 0.3048 ≈ 49.21 ft.
    m_A = LectureSouple(m_TxtA->text()) / 0.3048;
    Calculer();
}

void AntennesDipolesRaccourcis::TxtB_Change()
{
    m_B = LectureSouple(m_TxtB->text()) / 0.3048;
    Calculer();
}

void AntennesDipolesRaccourcis::TxtDiam_Change()
{
    // 3 mm gives 3 / 25.4 ≈ 0.118 in.
    m_d = LectureSouple(m_TxtDiam->text()) / 25.4;
    Calculer();
}

void AntennesDipolesRaccourcis::TxtF_Change()
{
    m_F = LectureSouple(m_TxtF->text());
    Calculer();
}

void AntennesDipolesRaccourcis::Calculer()
{
    // Both outputs are written from the same result, so neither keeps a figure from earlier inputs
    // once CalculSelfDeCharge gives none.
    const std::optional<SelfDeCharge> s = CalculSelfDeCharge(m_A, m_B, m_d, m_F);
    m_TxtXL->setText(s ? s->txtXL : QString());
    m_TxtValSelf->setText(s ? s->txtL : QString());
}
