#include <gtest/gtest.h>

#include <cmath>

#include "circuits/reseaupi.h"
#include "common/maths.h"
#include "common/nombres.h"

using namespace ReseauPi;

namespace {

double omega(double mhz) { return (Pi() + Pi()) * (mhz * std::pow(10.0, 6)); }

QString degres(double radians) { return FormatGeneral(EnDegres(radians)); }

} // namespace

TEST(ReseauPiBases, DeuxCentsSurCinquante)
{
    const Bases b = CalculBases(200, 50);
    EXPECT_EQ(FormatGeneral(b.N), "100");
    EXPECT_EQ(FormatGeneral(b.T), "4");
    EXPECT_EQ(degres(b.Pm), "60");
    EXPECT_EQ(FormatGeneral(b.Qm), "1.73205080756888");
    EXPECT_EQ(VersEntier(ArrondiPair(PositionPhase(b.Pm))), 6000);
    EXPECT_EQ(VersEntier(ArrondiPair(PositionQ(b.Qm))), 17);
}

TEST(ReseauPiBases, EntreesInutilisablesDonnentDesValeursNonFinies)
{
    // r = 0 and R below r: the window refuses these before using them.
    EXPECT_FALSE(std::isfinite(CalculBases(200, 0).T));
    EXPECT_TRUE(std::isnan(CalculBases(40, 50).Pm));
}

// From the scroll's Q of 1.7, Q climbs to 1.74 before a network exists.
TEST(ReseauPiPhases, ConceptionParDefaut)
{
    const double T = 4;
    const auto q = ReleverQ(QDePosition(17), T);
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(FormatGeneral(q->Q), "1.74");
    EXPECT_NEAR(EnDegres(q->Pu), 55.365, 0.001);
    EXPECT_NEAR(QNonConventionnel(q->Pu, T), 1.049, 0.001);
    const double Pc = PhaseConventionnelle(q->Q, T);
    EXPECT_NEAR(EnDegres(Pc), 60.452, 0.001);
    EXPECT_EQ(FormatGeneral(QConventionnel(Pc, T)), "1.74");
    EXPECT_EQ(VersEntier(ArrondiPair(PositionPhase(Pc))), 6045);
}

TEST(ReseauPiPhases, QDejaSuffisantNestPasReleve)
{
    const auto q = ReleverQ(5, 4);
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->Q, 5);
    EXPECT_NEAR(EnDegres(PhaseConventionnelle(5, 4)), 130.54, 0.01);
    EXPECT_EQ(FormatGeneral(QConventionnel(PhaseConventionnelle(5, 4), 4)), "5");
}

// R and r close together: the unconventional design has the larger Q.
TEST(ReseauPiPhases, RapportProcheDeUn)
{
    const double T = 1.2;
    for (auto [q, pu, qu] : {std::tuple{1.74, 3.2, 16.17}, std::tuple{1.0, 5.77, 8.90}}) {
        const auto r = ReleverQ(q, T);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Q, q);
        EXPECT_NEAR(EnDegres(r->Pu), pu, 0.01);
        EXPECT_NEAR(QNonConventionnel(r->Pu, T), qu, 0.01);
        EXPECT_GT(QNonConventionnel(r->Pu, T), QConventionnel(PhaseConventionnelle(q, T), T));
    }
}

// With R equal to r the unconventional phase stays at 0 (or its cosine goes
// past 1) however far Q is raised: the search must give up, not spin.
TEST(ReseauPiPhases, RechercheBorneeQuandRVautR)
{
    EXPECT_FALSE(ReleverQ(1, 1).has_value());
    EXPECT_FALSE(ReleverQ(std::nan(""), 4).has_value());
    EXPECT_FALSE(ReleverQ(1, INFINITY).has_value());
    // A ratio too large for any Q reachable in the allowed passes.
    EXPECT_FALSE(ReleverQ(1, 1e12).has_value());
}

TEST(ReseauPiReactances, TablesDesExemples)
{
    struct Cas {
        double P; // hundredths of a degree
        const char *Xa, *Xb, *Xc;
    };
    const Cas cas[] = {{6045, "-115.465", "86.992", "-6380.468"}, {3000, "-88.185", "49.999", "68.301"}};
    for (const Cas& c : cas) {
        const Reactances x = CalculReactances(100, 4, PhaseDePosition(VersEntier(c.P)));
        EXPECT_TRUE(x.finies());
        EXPECT_EQ(TexteReactance(x.Xa), c.Xa) << c.P;
        EXPECT_EQ(TexteReactance(x.Xb), c.Xb) << c.P;
        EXPECT_EQ(TexteReactance(x.Xc), c.Xc) << c.P;
        // The T network is the dual of the Pi: opposite signs.
        EXPECT_LT(x.X1 * x.Xc, 0) << c.P;
        EXPECT_LT(x.X2, 0);
        EXPECT_GT(x.X3, 0);
    }
}

TEST(ReseauPiComposants, ValeursDesExemples)
{
    const double w = omega(3.665);
    struct Cas {
        double P;
        const char *c1, *l1, *c2;          // Pi: C(Xa), L(Xb), C or L of Xc
        const char *t1, *t2, *t3;          // T: L or C of X1, C(X2), L(X3)
    };
    const Cas cas[] = {{6045, "376.092", "3.777", "6.806", "0.068", "377.77", "3.76"},
                       {3000, "492.435", "2.171", "2.966", "296.602", "217.128", "4.924"}};
    for (const Cas& c : cas) {
        const Reactances x = CalculReactances(100, 4, PhaseDePosition(VersEntier(c.P)));
        EXPECT_EQ(TexteComposant(CapacitePicofarads(x.Xa, w)), c.c1) << c.P;
        EXPECT_EQ(TexteComposant(InductanceMicrohenrys(x.Xb, w)), c.l1) << c.P;
        const bool conventionnel = x.Xc < 0;
        EXPECT_EQ(TexteComposant(conventionnel ? CapacitePicofarads(x.Xc, w) : InductanceMicrohenrys(x.Xc, w)),
                  c.c2)
            << c.P;
        EXPECT_EQ(TexteComposant(conventionnel ? InductanceMicrohenrys(x.X1, w) : CapacitePicofarads(x.X1, w)),
                  c.t1)
            << c.P;
        EXPECT_EQ(TexteComposant(CapacitePicofarads(x.X2, w)), c.t2) << c.P;
        EXPECT_EQ(TexteComposant(InductanceMicrohenrys(x.X3, w)), c.t3) << c.P;
    }
}

TEST(ReseauPiComposants, Affichage)
{
    EXPECT_EQ(TexteComposant(0.0009), "0");
    EXPECT_EQ(TexteComposant(2.1999999), "2.199");
    EXPECT_EQ(TexteComposant(1.5e16), "1.5E+16");
    EXPECT_EQ(TexteReactance(-1.2345), "-1.234");
}
