/*
 * Checks the decibel conversions, first as functions and then through the Décibels window, whose
 * power and voltage columns each hold input, output, dB and gain. Decibels takes the output first
 * and the input second, with 10 log for power and 20 log for voltage; GainDeDecibels goes back
 * from dB to a ratio. Decibels returns nothing for a zero or negative value or for a ratio that is
 * zero or not finite; GainDeDecibels returns nothing when the gain overflows but 0 when it
 * underflows. In the window, typing a value recomputes dB and gain, typing a dB value recomputes
 * only the gain, and an unusable value leaves the column's results as they were.
 */
#include <QPalette>
#include <limits>

#include "appli.h"
#include "common/nombres.h"
#include "common/twips.h"
#include "components/gains.h"
#include "frame/MDIOndaric.h"

using namespace gains;

namespace {
const QString Fen = "Decibels";
constexpr double Inf = std::numeric_limits<double>::infinity();
} // namespace

TEST(Gains, RapportsEnDecibelsEtRetour)
{
    // 10 log(25 / 2.5) = 10; with Tension, 20 log(0.05 / 5) = −40.
    EXPECT_EQ(FormatGeneral(*Decibels(25, 2.5, Puissance)), "10");
    EXPECT_EQ(FormatGeneral(*Decibels(0.05, 5, Tension)), "-40");
    EXPECT_EQ(FormatGeneral(*Decibels(1000, 1, Puissance)), "30");
    EXPECT_EQ(FormatGeneral(*Decibels(2, 1, Puissance)), "3.01029995663981");
    EXPECT_EQ(FormatGeneral(*GainDeDecibels(3, Puissance)), "1.99526231496888");
    EXPECT_EQ(FormatGeneral(*GainDeDecibels(-40, Tension)), "0.01");
    EXPECT_EQ(FormatGeneral(*GainDeDecibels(0, Tension)), "1");
    // 10^(−9999.9) underflows to 0 and is returned, while 10^9999.9 overflows and gives nothing.
    EXPECT_EQ(FormatGeneral(*GainDeDecibels(-99999, Puissance)), "0");

    for (double s : {0.0, -2.0}) EXPECT_FALSE(Decibels(s, 1, Puissance)) << s;
    EXPECT_FALSE(Decibels(2, -1, Tension));
    // 1e300 / 1e-300 overflows to infinity and 1e-300 / 1e300 underflows to zero; neither has a
    // finite logarithm.
    EXPECT_FALSE(Decibels(1e300, 1e-300, Puissance)) << "ratio not finite";
    EXPECT_FALSE(Decibels(1e-300, 1e300, Puissance)) << "ratio 0";
    EXPECT_FALSE(Decibels(Inf, 1, Tension));
    EXPECT_FALSE(GainDeDecibels(99999, Puissance));
    // 6200 dB in voltage is 10^310, past the double range.
    EXPECT_FALSE(GainDeDecibels(6200, Tension));
}

class Db : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        // The menu name carries an accent, so it is built from UTF-8.
        menu(QString::fromUtf8("MenuDécibels"));
        ASSERT_NE(fenetre(Fen), nullptr);
    }
    QString t(const QString& nom) const { return texte(Fen, nom); }
    void s(const QString& nom, const QString& v) { saisir(Fen, nom, v); }
    // Input, output, dB and gain in that order; the mid(2) calls below keep only dB and gain.
    QStringList puissance() const { return {t("TxtPe"), t("TxtPs"), t("TxtGdBp"), t("TxtGainP")}; }
    QStringList tension() const { return {t("TxtUe"), t("TxtUs"), t("TxtGdBU"), t("TxtGainU")}; }
};

TEST_F(Db, OuvertureAvecLesValeursParDefaut)
{
    Feuille* f = fenetre(Fen);
    // The caption is compared exactly as the window spells it.
    EXPECT_EQ(f->Caption(), "Les dB en Puissance et en Tesnsion");
    EXPECT_EQ(puissance(), QStringList({"2.5", "25", "10", "10"}));
    EXPECT_EQ(tension(), QStringList({"5", "0.05", "-40", "0.01"}));
    struct Cas { const char* nom; const char* texte; };
    const Cas cas[] = {
        {"Label1", "Décibels en puissance"}, {"Label2", "Décibels en tension"},
        {"Label5", "Puissance en entrée"},   {"Label6", "Puissance en sortie"},
        {"Label7", "Gain en Db Puissance"},  {"Label9", "dB = 10 log (Ps/Pe)"},
        {"Label11", "Gain en puissance"},    {"Label3", "Tension d'entrée"},
        {"Label4", "Tension de sortie"},     {"Label8", "Gain en dB Tension"},
        {"Label10", "dB = 20 log (Us/Ue)"},  {"Label12", "Gain en tension"},
    };
    for (const Cas& c : cas) EXPECT_EQ(t(c.nom), QString::fromUtf8(c.texte)) << c.nom;
    for (const char* nom : {"Label7", "Label8", "Label9", "Label10"})
        EXPECT_TRUE(controle<QLabel>(Fen, nom)->font().bold()) << nom;
    for (const char* nom : {"TxtGdBp", "TxtGdBU"}) {
        // The dB fields are editable but limited to six characters.
        EXPECT_EQ(champ(Fen, nom)->maxLength(), 6) << nom;
        EXPECT_FALSE(champ(Fen, nom)->isReadOnly()) << nom;
    }
    for (const char* nom : {"TxtGainP", "TxtGainU"}) {
        // The gain fields are read-only and share one background colour.
        EXPECT_TRUE(champ(Fen, nom)->isReadOnly()) << nom;
        EXPECT_EQ(champ(Fen, nom)->palette().color(QPalette::Base), CouleurVB(0xFFFFC0)) << nom;
    }
}

// The dB value is rounded to the 6 characters of its field, never cut: the
// gain read back from it stays close to the ratio.
TEST_F(Db, RapportsEnDecibelsArrondisASixCaracteres)
{
    struct Cas { bool tension; const char *entree, *sortie, *db, *gain; };
    // 3.0103 dB read back gives 10^0.30103 = 2.0000000199681; a ratio of 1.00001 gives 4.3e-5 dB,
    // which fits six characters only as 4E-05, and the gain is read back from that.
    const Cas cas[] = {
        {false, "1", "2", "3.0103", "2.0000000199681"},
        {false, "2", "1", "-3.01", "0.500034534976978"},
        {false, "1", "1000", "30", "1000"},
        {false, "1", "1.00001", "4E-05", "1.00000921038279"},
        {false, "1", "1", "0", "1"},
        {false, "1e-150", "1e150", "3000", "1E+300"},
        {true, "1", "2", "6.0206", "2.0000000199681"},
        {true, "1", "1.00001", "9E-05", "1.0000103616866"},
        {true, "1e-150", "1e150", "6000", "1E+300"},
    };
    for (const Cas& c : cas) {
        // tension selects the U fields, so one row shape serves both columns.
        s(c.tension ? "TxtUe" : "TxtPe", c.entree);
        s(c.tension ? "TxtUs" : "TxtPs", c.sortie);
        EXPECT_EQ(c.tension ? tension() : puissance(), QStringList({c.entree, c.sortie, c.db, c.gain}))
            << c.entree << " -> " << c.sortie;
    }
}

TEST_F(Db, DecibelsTapesDonnentLeGainSansToucherAuxValeurs)
{
    // Typing a dB value computes the gain alone: input and output keep 2.5 and 25 although they no
    // longer match 3 dB.
    s("TxtGdBp", "3");
    EXPECT_EQ(puissance(), QStringList({"2.5", "25", "3", "1.99526231496888"}));
    s("TxtGdBU", "-6");
    EXPECT_EQ(tension(), QStringList({"5", "0.05", "-6", "0.501187233627272"}));

    // Six characters at most, typed or written.
    s("TxtGdBp", "");
    // Typed key by key, the six-character limit cuts -12.5678 to -12.56.
    taper(Fen, "TxtGdBp", "-12.5678");
    EXPECT_EQ(t("TxtGdBp"), "-12.56");
    // Set whole, 123.4567 is cut to six characters the same way.
    s("TxtGdBp", "123.4567");
    EXPECT_EQ(t("TxtGdBp"), "123.45");

    // Empty or not a number reads 0 dB: a gain of 1.
    for (const char* v : {"", "abc", "-"}) {
        // Empty, letters and a lone minus sign all read as 0 dB.
        s("TxtGdBU", v);
        EXPECT_EQ(t("TxtGainU"), "1") << v;
    }
    // Too large to be written: no gain.
    s("TxtGdBp", "999999");
    // 999999 dB gives a gain past the double range, so the gain field is emptied.
    EXPECT_EQ(t("TxtGainP"), "");
    s("TxtGdBU", "6200");
    EXPECT_EQ(t("TxtGainU"), "");
    s("TxtGdBU", "-9999");
    // -9999 dB underflows to a gain of exactly 0, written as 0.
    EXPECT_EQ(t("TxtGainU"), "0");
}

TEST_F(Db, ValeurNulleOuNegativeLaisseLaColonne)
{
    // Snapshots of both columns before any unusable entry.
    const QStringList avantP = puissance(), avantU = tension();
    for (const char* v : {"0", "", "abc", "-25", "1e999"}) {
        s("TxtPs", v);
        // Only dB and gain are compared, since the typed field shows what was typed.
        EXPECT_EQ(puissance().mid(2), avantP.mid(2)) << v;
        s("TxtUe", v);
        EXPECT_EQ(tension().mid(2), avantU.mid(2)) << v;
    }
    EXPECT_EQ(tension().mid(2), avantU.mid(2)) << "the columns are independent";
    // Putting the defaults back restores every field, dB and gain included.
    s("TxtPs", "25");
    s("TxtUe", "5");
    EXPECT_EQ(puissance(), avantP);
    EXPECT_EQ(tension(), avantU);
}
