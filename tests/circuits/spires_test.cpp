#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "circuits/spires.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct Cas {
    const char* nom;
    double s, d, fil, e;
    const char* spires;
    const char* longueur;
};

// Turns and length as the window writes them, for the dimensions it receives
// from its own defaults and from the windows that fill it in.
const Cas lesCas[] = {
    {"defauts", 10, 100, 1.75, 0.3, "7.8", " 16.1"},
    {"dipoleRaccourci", 85.205, 100, 3, 0.3, "38.4", " 127"},
    {"passeHautEnMicro", 19.894367, 50, 1, 0.3, "19.6", " 25.4"},
    {"passeBasEnMicro", 265.258238, 1, 1.75, 0.3, "326911.4", " 670168.4"},
    {"dixMilliHenry", 10000, 100, 1.75, 0.3, "2092.1", " 4288.9"},
    {"sousUneSpire", 0.01, 100, 1.75, 0.3, "1", " 2"},
    {"toutesLesPasses", 1, 10, 1, 1, "18.9", " 37.9"},
    // The filters' default inductances in mH, as they now hand them over.
    {"passeBasEnMilli", 265258.238, 1, 1.75, 0.3, "326911158.9", " 670167875.8"},
    {"passeHautEnMilli", 19894.367, 50, 1, 0.3, "10402.9", " 13523.8"},
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class Exemples : public ::testing::TestWithParam<Cas> {};

TEST_P(Exemples, TextesDuResultat)
{
    const Cas& c = GetParam();
    const ResultatSpires r = CalculerSpires(c.s, c.d, c.fil, c.e);
    ASSERT_EQ(r.etat, ResultatSpires::Etat::Calcule);
    EXPECT_EQ(TexteSpires(r), QString::fromUtf8(c.spires));
    EXPECT_EQ(TexteLongueur(r), QString::fromUtf8(c.longueur));
}

INSTANTIATE_TEST_SUITE_P(Spires, Exemples, ::testing::ValuesIn(lesCas),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Spires, LaBouclePlafonneADixMillePasses)
{
    // Spacing equal to the wire: the fixed point is approached slowly.
    EXPECT_EQ(CalculerSpires(1, 10, 1, 1).passes, 10000);
    EXPECT_EQ(CalculerSpires(10, 100, 1.75, 0.3).passes, 18);
}

TEST(Spires, UneEntreeNulleLaisseUneSpireEtLaLongueur)
{
    for (const auto& [s, d, fil, e] : {std::tuple{0.0, 100.0, 1.75, 0.3}, {10.0, 0.0, 1.75, 0.3},
                                      {10.0, 100.0, 0.0, 0.3}, {10.0, 100.0, 1.75, 0.0}}) {
        const ResultatSpires r = CalculerSpires(s, d, fil, e);
        EXPECT_EQ(r.etat, ResultatSpires::Etat::Incomplet);
        EXPECT_EQ(TexteSpires(r), "1");
    }
}

TEST(Spires, UneSelfNegativeDonneUneSpireEtUnPas)
{
    const ResultatSpires r = CalculerSpires(-5, 100, 1.75, 0.3);
    ASSERT_EQ(r.etat, ResultatSpires::Etat::Calcule);
    EXPECT_EQ(TexteSpires(r), "1");
    EXPECT_EQ(TexteLongueur(r), " 2");
    EXPECT_EQ(r.passes, 0);
}

TEST(Spires, DimensionsNegativesOuDemesureesNeDonnentRien)
{
    // A diameter of -0.3 mm makes the mean diameter zero; -50 mm makes the
    // square root's argument negative; the rest overflow.
    for (const auto& [s, d, fil, e] :
         {std::tuple{10.0, -0.3, 1.75, 0.3}, {10.0, -50.0, 1.75, 0.3}, {10.0, 100.0, -1.75, 0.3},
          {10.0, -100.0, -1.75, 0.3}, {INFINITY, 100.0, 1.75, 0.3}, {NAN, 100.0, 1.75, 0.3},
          {10.0, 100.0, 1e307, 0.3}, {1e308, 1e-300, 1e300, 0.3}}) {
        const ResultatSpires r = CalculerSpires(s, d, fil, e);
        EXPECT_EQ(r.etat, ResultatSpires::Etat::Impossible) << s << " " << d << " " << fil;
    }
}

TEST(Spires, GrandesValeursFiniesRestentLisibles)
{
    const ResultatSpires r = CalculerSpires(1e100, 1e-300, 1.75, 0.3);
    ASSERT_EQ(r.etat, ResultatSpires::Etat::Calcule);
    EXPECT_EQ(TexteSpires(r), "2.31422222222222E+104");
    EXPECT_EQ(TexteLongueur(r), " 4.74415555555555E+104");
}

} // namespace
