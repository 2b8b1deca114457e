/*
 * Lays out eight sentence rows in three framed groups and computes from four typed inputs. The
 * energy, the capacitance in microfarads and the charging current feed
 * condensateurs::ChargeCondensateur, whose voltage, charge and time fill the computed fields. The
 * discharge time in milliseconds turns the stored charge into a discharge current through
 * condensateurs::CourantDecharge. Each input's change handler converts its text to SI units into a
 * member, then recomputes. The charge is kept in m_Q, so a change to the discharge time alone
 * recomputes only the current, and no current is derived from a charge that no longer matches the
 * inputs.
 */
#include "components/CondensateurEnergie.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"
#include "components/condensateurs.h"

ONDARIC_FEUILLE(CondensateurEnergie)

namespace {

// A field starts Ecart after its words, and its unit label starts 60 after the field.
constexpr double XPhrase = 150, Ecart = 45, HChamp = 330;
constexpr double LChampEntree = 900, LChampResultat = 1800;
// Each sentence's row, top to bottom; three frames group them.
constexpr double YLigne[] = {150, 570, 990, 1590, 2010, 2430, 3030, 3450};
// Top and bottom of each frame: the first spans 60 to 1410, so it is drawn 1350 high around rows 0
// to 2, whose last field ends at 990 + 330 = 1320.
constexpr double YCadre[][2] = {{60, 1410}, {1500, 2850}, {2940, 3870}};

} // namespace

CondensateurEnergie::CondensateurEnergie() : Feuille(Nom)
{
    constexpr double Largeur = 5600;
    setZoneClient(Largeur, 3960);
    setCaption(QString::fromUtf8("Energie emmagasinée dans un condensateur"));
    setIcone(QStringLiteral(":/pictures/condensateurenergie_icone.svg"));

    for (int i = 0; i < 3; ++i) {
        auto* cadre = new QFrame(this);
        cadre->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A width of Largeur - 120 leaves a margin of 60 on each side, giving a frame 5480 wide
        // starting at x 60.
        cadre->setGeometry(RectTwips(60, YCadre[i][0], Largeur - 120, YCadre[i][1] - YCadre[i][0]));
        Colorer(cadre, QPalette::WindowText, 0x808080);
    }

    // A sentence: its words, the field, then the unit. The field follows
    // the words, so that each row reads as it is spoken.
    const auto phrase = [this](int rang, const char* label, const char* texte, double largeurTexte, const char* nom,
                               bool calcule, const char* labelUnite, const char* unite) {
        const double y = YLigne[rang];
        etiquette(QString::fromUtf8(label), QString::fromUtf8(texte), XPhrase, y, largeurTexte, HChamp)
            ->setWordWrap(false);
        // Example for row 0: the field starts at 150 + 2190 + 45 = 2385, and its unit at 2385 +
        // 900 + 60 = 3345.
        const double x = XPhrase + largeurTexte + Ecart;
        // Computed fields are twice as wide as the typed ones.
        const double l = calcule ? LChampResultat : LChampEntree;
        QLineEdit* c = calcule ? resultat(QString::fromUtf8(nom), x, y, l, HChamp)
                               : champ(QString::fromUtf8(nom), x, y, l, HChamp);
        c->setAlignment(Qt::AlignCenter);
        // Row 5, the charge in coulombs, passes no unit label.
        if (labelUnite)
            etiquette(QString::fromUtf8(labelUnite), QString::fromUtf8(unite), x + l + 60, y, 900, HChamp)
                ->setWordWrap(false);
        return c;
    };
    m_TxtJoules = phrase(0, "Label1", "Pour obtenir un éclat de", 2190, "TxtJoules", false, "Label2", "Joules");
    m_TxtCapa = phrase(1, "Label3", "Il faut charger un condensateur de", 3150, "TxtCapa", false, "Label4", "µF");
    m_TxtCourant = phrase(2, "Label5", "Sous un courant constant de ", 2670, "TxtCourant", false, "Label6", "Ampères");
    m_TxtTemps = phrase(3, "Label7", "Pendant", 780, "TxtTemps", true, "Label8", "secondes");
    m_TxtTension = phrase(4, "Label10", "La tension atteinte est de ", 2400, "TxtTension", true, "Label11", "Volts");
    m_TxtCoulombs = phrase(5, "Label9", "La quantité de coulombs est", 2610, "TxtCoulombs", true, nullptr, nullptr);
    m_TxtDecharge = phrase(6, "Label12", "Une décharge en", 1590, "TxtDecharge", false, "Label13", "ms");
    m_TxTCD = phrase(7, "Label14", "Donne un courant de ", 1995, "TxTCD", true, "Label15", "Ampères");

    // Right-aligned with a margin of 150 and centred on row 3: y = 1590 + 165 - 270 = 1485.
    image(QStringLiteral("Picture1"), QStringLiteral(":/pictures/condensateurenergie_icone.svg"), Largeur - 150 - 540,
          YLigne[3] + HChamp / 2 - 270, 540, 540);

    surChange(m_TxtJoules, [this] { TxtJoules_Change(); });
    surChange(m_TxtCapa, [this] { TxtCapa_Change(); });
    surChange(m_TxtCourant, [this] { TxtCourant_Change(); });
    surChange(m_TxtDecharge, [this] { TxtDecharge_Change(); });
}

void CondensateurEnergie::Form_Load()
{
    m_TxtJoules->setText(QStringLiteral("100"));
    m_TxtCapa->setText(QStringLiteral("470"));
    m_TxtCourant->setText(FormatGeneral(0.2));
    m_TxtDecharge->setText(FormatGeneral(0.1));
}

void CondensateurEnergie::TxtJoules_Change()
{
    m_W = LectureSouple(m_TxtJoules->text());
    Calculer();
}

void CondensateurEnergie::TxtCapa_Change()
{
    // Microfarads to farads: 470 gives 0.00047 F.
    m_C = LectureSouple(m_TxtCapa->text()) / 1000000;
    Calculer();
}

void CondensateurEnergie::TxtCourant_Change()
{
    m_I = LectureSouple(m_TxtCourant->text());
    Calculer();
}

void CondensateurEnergie::TxtDecharge_Change()
{
    // Milliseconds to seconds: 0.1 gives 0.0001 s. The charge does not depend on this time, so
    // only the discharge is recomputed.
    m_tD = LectureSouple(m_TxtDecharge->text()) / 1000;
    CalculerDecharge();
}

void CondensateurEnergie::Calculer()
{
    const std::optional<condensateurs::Charge> c = condensateurs::ChargeCondensateur(m_W, m_C, m_I);
    if (!c) {
        // The results shown stay, but no discharge is computed from them
        // until the inputs give a charge again.
        m_Q.reset();
        return;
    }
    m_Q = c->charge;
    m_TxtTension->setText(Multiplicateur(c->tension));
    m_TxtCoulombs->setText(Multiplicateur(c->charge));
    m_TxtTemps->setText(Multiplicateur(c->temps));
    // The discharge current belongs to the charge just shown.
    CalculerDecharge();
}

void CondensateurEnergie::CalculerDecharge()
{
    // While the current inputs give no charge, the discharge field keeps its last text.
    if (!m_Q) return;
    // A time that CourantDecharge rejects also leaves the last current on screen.
    if (const std::optional<double> i = condensateurs::CourantDecharge(*m_Q, m_tD))
        m_TxTCD->setText(Multiplicateur(*i));
}
