// The shortened dipole: the loading-coil formula alone, then the window
// opened from its menu beside the coil-turns window.

#include <optional>

#include "antennas/dipole.h"
#include "appli.h"

namespace {

// The window's units: metres, millimetres, MHz.
std::optional<SelfDeCharge> selfPour(double aMetres, double bMetres, double dMm, double fMHz)
{
    // CalculSelfDeCharge works in feet and inches, so lengths are divided by 0.3048 and the wire
    // diameter by 25.4; the frequency stays in MHz. For example A = 15 m becomes about 49.21 ft
    // and d = 3 mm about 0.118 in.
    return CalculSelfDeCharge(aMetres / 0.3048, bMetres / 0.3048, dMm / 25.4, fMHz);
}

// Each case gives A, B, d and f in the window's units with XL and the two texts the window shows.
// Values of 1000 or more carry a prefix word (1873.75 becomes " 1.87375 Kilo"), while smaller ones
// end with a lone space (" 796.73 "). Inductance texts keep six decimals before the prefix.
TEST(SelfDeCharge, Exemples)
{
    struct Cas {
        double a, b, d, f;
        double xl;
        const char *txtXL, *txtL;
    };
    const Cas cas[] = {
        {15, 5, 3, 3.5, 1873.75, " 1.87375 Kilo", " 85.204735 micro"},
        // The farther out the coil, the larger it must be.
        {15, 1, 3, 3.5, 796.73, " 796.73 ", " 36.229576 micro"},
        {15, 7, 3, 3.5, 7556.33, " 7.55633 Kilo", " 343.607791 micro"},
        // Nearly a half wave long: a small coil.
        {40, 5, 3, 3.5, 16.49, " 16.49 ", " 749.847146 nano"},
        {15, 5, 3, 7, 567.65, " 567.65 ", " 12.906329 micro"},
    };
    for (const Cas& c : cas) {
        const auto s = selfPour(c.a, c.b, c.d, c.f);
        ASSERT_TRUE(s.has_value()) << c.a << " " << c.b << " " << c.f;
        // EXPECT_DOUBLE_EQ allows only a few ULPs, so two-decimal values such as 796.73 pass only
        // if XL comes back already at that precision.
        EXPECT_DOUBLE_EQ(s->XL, c.xl) << c.a << " " << c.b << " " << c.f;
        EXPECT_EQ(s->txtXL, QString::fromUtf8(c.txtXL)) << c.a << " " << c.b << " " << c.f;
        EXPECT_EQ(s->txtL, QString::fromUtf8(c.txtL)) << c.a << " " << c.b << " " << c.f;
    }
}

TEST(SelfDeCharge, SansBobinePossibleRienNEstCalcule)
{
    struct Cas {
        double a, b, d, f;
        const char* pourquoi;
    };
    const Cas cas[] = {
        {15, 7.5, 3, 3.5, "coil at the tip: 2 B = A"},
        {15, 8, 3, 3.5, "coil beyond the tip"},
        {15, 5, 3, 15, "coil beyond the quarter wave (u < 0)"},
        {45, 5, 3, 3.5, "longer than a half wave (XL < 0)"},
        {15, 5, 3, 14, "longer than a half wave at 14 MHz (XL < 0)"},
        {0, 5, 3, 3.5, "no length"},
        {15, 0, 3, 3.5, "no distance"},
        {15, 5, 0, 3.5, "no wire"},
        {15, 5, 3, 0, "no frequency"},
        {15, -5, 3, 3.5, "negative distance"},
        {15, 5, -3, 3.5, "negative wire"},
        {15, 5, 3, -3.5, "negative frequency"},
    };
    // Each case breaks one condition; none may produce a value, and the reason is printed on
    // failure.
    for (const Cas& c : cas) EXPECT_FALSE(selfPour(c.a, c.b, c.d, c.f).has_value()) << c.pourquoi;
}

const QString W = QStringLiteral("AntennesDipolesRaccourcis");
const QString Spires = QStringLiteral("CalculNombreSpires");

// Each test starts with the dipole window opened from its menu; as the first window test shows,
// that also opens the coil-turns window.
class Dipole : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu(QStringLiteral("mnuDipoleRaccourci"));
    }
    QStringList resultats() const { return {texte(W, "TxtXL"), texte(W, "TxtValSelf")}; }
};

// The same texts as the first Exemples case, since the window opens with A = 15, B = 5, d = 3 and
// f = 3.5.
const QStringList ResultatsParDefaut = {" 1.87375 Kilo", " 85.204735 micro"};

TEST_F(Dipole, OuvertureAvecLaBobineAPartirDeLaSelfParDefaut)
{
    Feuille* f = fenetre(W);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Dipoles raccourcis");
    EXPECT_EQ(texte(W, "TxtA"), "15");
    EXPECT_EQ(texte(W, "TxtB"), "5");
    EXPECT_EQ(texte(W, "TxtDiam"), "3");
    EXPECT_EQ(texte(W, "TxtF"), "3.5");
    EXPECT_EQ(resultats(), ResultatsParDefaut);
    EXPECT_TRUE(champ(W, "TxtXL")->isReadOnly());
    EXPECT_TRUE(champ(W, "TxtValSelf")->isReadOnly());
    EXPECT_EQ(texte(W, "Label6"), "Plus la distance B est grande, plus la valeur de self nécessaire forte");

    // The coil-turns window, beside it, winds 85.205 µH on a 100 mm former.
    Feuille* s = fenetre(Spires);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->estVisible());
    EXPECT_TRUE(controle<Option>(Spires, "OptmmH")->Value());
    // 85.205 is the default inductance of 85.204735 µH shown with three decimals.
    EXPECT_EQ(texte(Spires, "TxtS"), "85.205");
    EXPECT_EQ(texte(Spires, "TxtF"), "3");
    EXPECT_EQ(texte(Spires, "TxtD"), "100");
    EXPECT_EQ(texte(Spires, "TxtE"), "0.3");
    EXPECT_EQ(texte(Spires, "TxtN"), "38.4");
    EXPECT_EQ(texte(Spires, "TxtL"), " 127");
    // The coil-turns window sits 500 units below the dipole window's top and 500 to the right of
    // its right edge.
    EXPECT_FLOAT_EQ(s->Top(), f->Top() + 500);
    EXPECT_FLOAT_EQ(s->Left(), f->Left() + f->Width() + 500);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Dipole, LaBobineGardeLaValeurDeDepart)
{
    // 85.205 µH is handed over once, at loading; the coil-turns window
    // keeps it whatever the dipole becomes.
    saisir(W, "TxtF", "7");
    EXPECT_EQ(texte(W, "TxtValSelf"), " 12.906329 micro");
    EXPECT_EQ(texte(Spires, "TxtS"), "85.205");
    EXPECT_EQ(texte(Spires, "TxtN"), "38.4");
}

TEST_F(Dipole, UneEntreeManquanteVideLesResultats)
{
    // Each input in turn: every unusable text empties both results, and typing the earlier text
    // back restores the defaults, so the next field starts from the same window.
    for (const char* nom : {"TxtA", "TxtB", "TxtDiam", "TxtF"}) {
        const QString avant = texte(W, nom);
        for (const char* t : {"", "0", "abc", "-"}) {
            saisir(W, nom, t);
            EXPECT_EQ(resultats(), QStringList({"", ""})) << nom << " = \"" << t << "\"";
        }
        saisir(W, nom, avant);
        EXPECT_EQ(resultats(), ResultatsParDefaut) << nom;
    }
}

TEST_F(Dipole, UneBobineHorsDuBrasOuInutileVideLesResultats)
{
    const struct {
        const char* champ;
        const char* texte;
    } cas[] = {
        {"TxtB", "7.5"}, // at the tip
        {"TxtB", "-5"},  // on the other arm
        {"TxtF", "15"},  // beyond the quarter wave
        {"TxtA", "45"},  // longer than a half wave
        {"TxtDiam", "-3"},
    };
    // Texts the fields accept but for which no coil fits, mirroring the SansBobinePossible cases;
    // restoring each text brings the default results back before the next case.
    for (const auto& c : cas) {
        const QString avant = texte(W, c.champ);
        saisir(W, c.champ, c.texte);
        EXPECT_EQ(resultats(), QStringList({"", ""})) << c.champ << " = " << c.texte;
        saisir(W, c.champ, avant);
        EXPECT_EQ(resultats(), ResultatsParDefaut) << c.champ;
    }
}

} // namespace
