/*
 * Checks the three inductance formulas with the text `TexteSelf` makes of their results, and the
 * turns that `SpiresPourZ2` gives for a second impedance with the text `TexteSpiresZ2` makes of
 * them. Each `Cas` row is run on its own through the parameterised test, with its name as the
 * test's name. A row with no text expects the formula to return no value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "circuits/adaptation.h"
#include "circuits/selfs.h"

// Lets GoogleTest show QString values in quotes in failure messages, rather than as raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Formule = std::function<std::optional<double>(double, double, double)>;

struct Cas {
    const char* nom;
    Formule formule;
    double a, b, c;
    const char* texte; // nullptr: nothing computed
};

// Prints only the case name when a parameter is shown, since a `std::function` member cannot be
// printed usefully.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

// The three conductors, in mm, as the windows hand them over.
const Cas lesCas[] = {
    {"solenoideParDefaut", SelfSolenoide, 100, 312, 55, " 83.399501 micro"},
    {"epingleParDefaut", SelfEpingle, 4.0005, 99.9998, 39.99992, " 66.176862 nano"},
    {"rubanParDefaut", SelfRuban, 4, 100, 1, " 84.001089 nano"},
    // Negative dimensions are not refused while the result stays positive.
    {"solenoideDiametreNegatif", SelfSolenoide, -100, 312, 55, " 111.511693 micro"},
    // Just clear of the plane, and at or below the wire's radius (2 mm).
    {"epingleJusteAuDessus", SelfEpingle, 4, 99.9998, 2.01, " 18.568156 nano"},
    {"epingleAuRayon", SelfEpingle, 4, 99.9998, 2, nullptr},
    {"epingleSousLeRayon", SelfEpingle, 4, 99.9998, 1, nullptr},
    {"epingleQuasiPosee", SelfEpingle, 4, 99.9998, 0.5, nullptr},
    {"epingleHauteurNegative", SelfEpingle, 4, 99.9998, -40, nullptr},
    // A logarithm of a value below 0.
    {"epingleDiametreNegatif", SelfEpingle, -4, 99.9998, 40, nullptr},
    {"rubanLongueurNegative", SelfRuban, 4, -100, 1, nullptr},
    // 18 D + 40 L = 0 and w + h = 0.
    {"solenoideDenominateurNul", SelfSolenoide, 100, -45, 55, nullptr},
    {"rubanSectionNulle", SelfRuban, 4, 100, -4, nullptr},
    // A negative inductance.
    {"solenoideLongueurNegative", SelfSolenoide, 100, -312, 55, nullptr},
    // Results beyond the double range.
    {"solenoideDemesure", SelfSolenoide, 1e300, 1, 1e300, nullptr},
    {"rubanDemesure", SelfRuban, 1e-300, 1e308, 1e-300, nullptr},
};

class Exemples : public ::testing::TestWithParam<Cas> {};

TEST_P(Exemples, TexteDeLInductance)
{
    const Cas& c = GetParam();
    const std::optional<double> l = c.formule(c.a, c.b, c.c);
    // Rows without text expect an empty result, and nothing is formatted for them.
    if (!c.texte) {
        EXPECT_FALSE(l.has_value()) << *l;
        return;
    }
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(TexteSelf(*l), QString::fromUtf8(c.texte));
}

// GoogleTest builds each test's name from `nom`, so every name must be unique and made only of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Selfs, Exemples, ::testing::ValuesIn(lesCas),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Selfs, UneDimensionNulleNeDonneRien)
{
    // Wrapping each function in `Formule` lets one loop set each of the three arguments to zero in
    // turn.
    for (const Formule& f : {Formule(SelfSolenoide), Formule(SelfEpingle), Formule(SelfRuban)}) {
        EXPECT_FALSE(f(0, 100, 40).has_value());
        EXPECT_FALSE(f(4, 0, 40).has_value());
        EXPECT_FALSE(f(4, 100, 0).has_value());
    }
}

// The expected turns follow n1 times the square root of z2 / z1: 10 × √4 = 20, 20 × √0.25 = 10,
// and 5.5 × √1.5 = √45.375, which gives "6.7" to one decimal.
TEST(Adaptation, SpiresPourZ2)
{
    const struct {
        double z1, n1, z2;
        const char* texte;
    } cas[] = {
        {50, 5.5, 75, "6.7"},   // √45.375
        {50, 10, 200, "20"},
        {50, 0.05, 50, "0"},    // below a tenth of a turn
        {50, -5.5, 50, "5.5"},  // the turns are squared
        {200, 20, 50, "10"},
    };
    for (const auto& c : cas) {
        const std::optional<double> n2 = SpiresPourZ2(c.z1, c.n1, c.z2);
        ASSERT_TRUE(n2.has_value()) << c.z1 << " " << c.n1 << " " << c.z2;
        EXPECT_EQ(TexteSpiresZ2(*n2), c.texte);
    }
}

// In the last row n1 squared, 1e400, is beyond the double range.
TEST(Adaptation, RienPourUneEntreeNulleNegativeOuDemesuree)
{
    const struct {
        double z1, n1, z2;
    } cas[] = {
        {0, 5.5, 75}, {50, 0, 75}, {50, 5.5, 0},
        {-50, 5.5, 75}, {50, 5.5, -75}, {-50, 5.5, -75},
        {1e-300, 1e200, 1e300},
    };
    for (const auto& c : cas)
        EXPECT_FALSE(SpiresPourZ2(c.z1, c.n1, c.z2).has_value()) << c.z1 << " " << c.n1 << " " << c.z2;
}

} // namespace
