/*
 * Builds a two-column form, power on the left and voltage on the right, and keeps each column's dB
 * and gain fields in step with the values typed. A change to an input value stores it in a member
 * and calls that column's CalculerdB…, which writes the dB field only when both values are nonzero
 * and gains::Decibels gives a result. Writing the dB field fires its own change handler, which
 * turns the dB text into a gain factor. A dB value typed by hand takes that same path. The columns
 * share no state.
 */
#include "components/Decibels.h"

#include <QLabel>
#include <QLineEdit>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/scientifique.h"
#include "common/twips.h"
#include "components/gains.h"

ONDARIC_FEUILLE(Decibels)

namespace {

// The dB fields hold 6 characters: a computed value is rounded to fit.
constexpr int LongueurDecibels = 6;

// The x of the dividing line. The voltage column starts 120 past it, at 2520, and ends at 2520 +
// 2160 = 4680, inside the 4875-wide client area. The power column spans 120 to 2280.
constexpr double Separation = 2400;
constexpr double LargeurColonne = 2160;
constexpr double ColonnePuissance = 120;
constexpr double ColonneTension = Separation + 120;
constexpr double MargeChamp = 180;
constexpr double HautLabel = 240;
constexpr double HautChamp = 315;

// The gain factor of the dB text of a field, or the empty text when it is
// too large to be written.
QString texteGain(const QLineEdit* db, double facteur)
{
    // When no gain comes back, the field is emptied rather than left showing a factor for an
    // earlier dB value.
    const auto g = gains::GainDeDecibels(LectureSouple(db->text()), facteur);
    return g ? FormatGeneral(*g) : QString();
}

} // namespace

Decibels::Decibels() : Feuille(Nom)
{
    setZoneClient(4875, 3825);
    Police(this, 8);
    setIcone(QStringLiteral(":/pictures/decibels_icone.svg"));

    // One column: heading, the two values, the formula, the dB value and
    // the gain factor, each field under its label.
    struct Colonne {
        double x;
        const char* titre[2]; // name, caption
        const char* entree[3]; // label, caption, field
        const char* sortie[3];
        const char* formule[2];
        const char* db[3];
        const char* gain[3];
    };
    const Colonne colonnes[] = {
        {ColonnePuissance,
         {"Label1", "Décibels en puissance"},
         {"Label5", "Puissance en entrée", "TxtPe"},
         {"Label6", "Puissance en sortie", "TxtPs"},
         {"Label9", "dB = 10 log (Ps/Pe)"},
         {"Label7", "Gain en Db Puissance", "TxtGdBp"},
         {"Label11", "Gain en puissance", "TxtGainP"}},
        {ColonneTension,
         {"Label2", "Décibels en tension"},
         {"Label3", "Tension d'entrée", "TxtUe"},
         {"Label4", "Tension de sortie", "TxtUs"},
         {"Label10", "dB = 20 log (Us/Ue)"},
         {"Label8", "Gain en dB Tension", "TxtGdBU"},
         {"Label12", "Gain en tension", "TxtGainU"}},
    };
    // Indexed [column][row]: input, output, dB, gain. The rows must stay in this order for the
    // member assignments below.
    QLineEdit* champs[2][4] = {};
    for (int i = 0; i < 2; ++i) {
        const Colonne& c = colonnes[i];
        const auto texte = [&](const char* nom, const char* legende, double y, bool gras) {
            QLabel* e = etiquette(QLatin1String(nom), QString::fromUtf8(legende), c.x, y, LargeurColonne, HautLabel);
            e->setAlignment(Qt::AlignCenter);
            e->setWordWrap(false);
            Police(e, 0, gras);
        };
        // Label at y, field just under it, inset by MargeChamp on each side: 2160 - 2 * 180 = 1800
        // wide. Only a computed field gets the locked pale result style.
        const auto valeur = [&](const char* const (&v)[3], double y, bool gras, bool calcule) {
            texte(v[0], v[1], y, gras);
            const QString nom = QLatin1String(v[2]);
            const double x = c.x + MargeChamp, l = LargeurColonne - 2 * MargeChamp;
            QLineEdit* f = calcule ? resultat(nom, x, y + HautLabel, l, HautChamp, Couleurs::JaunePale)
                                   : champ(nom, x, y + HautLabel, l, HautChamp);
            f->setAlignment(Qt::AlignCenter);
            return f;
        };
        texte(c.titre[0], c.titre[1], 120, true);
        champs[i][0] = valeur(c.entree, 480, false, false);
        champs[i][1] = valeur(c.sortie, 1110, false, false);
        texte(c.formule[0], c.formule[1], 1770, true);
        // Editable, not a result, so a dB value can be typed to get its gain factor.
        champs[i][2] = valeur(c.db, 2040, true, false);
        champs[i][3] = valeur(c.gain, 2670, false, true);
        // Limits typing to 6 characters. Computed values are fitted to the same width by
        // FormatDansLargeur.
        champs[i][2]->setMaxLength(LongueurDecibels);
    }
    m_TxtPe = champs[0][0];
    m_TxtPs = champs[0][1];
    m_TxtGdBp = champs[0][2];
    m_TxtGainP = champs[0][3];
    m_TxtUe = champs[1][0];
    m_TxtUs = champs[1][1];
    m_TxtGdBU = champs[1][2];
    m_TxtGainU = champs[1][3];

    // The dividing line runs down x = 2400, and the picture is centred on it: 2400 - 240 = 2160,
    // 480 wide.
    ligne(QStringLiteral("Line1"), Separation, 60, Separation, 3180)->setCouleur(0x808080);
    image(QStringLiteral("Picture1"), QStringLiteral(":/pictures/decibels_icone.svg"), Separation - 240, 3270, 480, 480);

    // Programmatic setText also reaches these handlers, so the values written in Form_Load compute
    // at once.
    surChange(m_TxtPe, [this] { TxtPe_Change(); });
    surChange(m_TxtPs, [this] { TxtPs_Change(); });
    surChange(m_TxtUe, [this] { TxtUe_Change(); });
    surChange(m_TxtUs, [this] { TxtUs_Change(); });
    surChange(m_TxtGdBp, [this] { TxtGdBp_Change(); });
    surChange(m_TxtGdBU, [this] { TxtGdBU_Change(); });
}

// The first value of each pair leaves its partner at 0, so only the second write yields a dB
// value. By the formulas shown, 10 log(25/2.5) = 10 and 20 log(0.05/5) = -40.
void Decibels::Form_Load()
{
    setCaption(QStringLiteral("Les dB en Puissance et en Tesnsion"));
    m_TxtPe->setText(FormatGeneral(2.5));
    m_TxtPs->setText(QStringLiteral("25"));
    m_TxtUe->setText(QStringLiteral("5"));
    m_TxtUs->setText(FormatGeneral(0.05));
}

void Decibels::TxtPe_Change()
{
    m_Pe = LectureSouple(m_TxtPe->text());
    CalculerdBP();
}

void Decibels::TxtPs_Change()
{
    m_Ps = LectureSouple(m_TxtPs->text());
    CalculerdBP();
}

void Decibels::TxtUe_Change()
{
    m_Ue = LectureSouple(m_TxtUe->text());
    CalculerdBU();
}

void Decibels::TxtUs_Change()
{
    m_Us = LectureSouple(m_TxtUs->text());
    CalculerdBU();
}

void Decibels::CalculerdBP()
{
    // A zero value, or no result, leaves the dB field and its gain as they were.
    if (m_Pe == 0 || m_Ps == 0) return;
    if (const auto db = gains::Decibels(m_Ps, m_Pe, gains::Puissance))
        m_TxtGdBp->setText(FormatDansLargeur(*db, LongueurDecibels));
}

void Decibels::CalculerdBU()
{
    if (m_Ue == 0 || m_Us == 0) return;
    if (const auto db = gains::Decibels(m_Us, m_Ue, gains::Tension))
        m_TxtGdBU->setText(FormatDansLargeur(*db, LongueurDecibels));
}

// Each gain field follows only its own column's dB text.
void Decibels::TxtGdBp_Change() { m_TxtGainP->setText(texteGain(m_TxtGdBp, gains::Puissance)); }
void Decibels::TxtGdBU_Change() { m_TxtGainU->setText(texteGain(m_TxtGdBU, gains::Tension)); }
