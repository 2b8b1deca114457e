#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "circuits/filtresbande.h"
#include "common/maths.h"
#include "common/nombres.h"

// Failure messages show texts as texts.
inline void PrintTo(const QString& t, std::ostream* os) { *os << '"' << t.toStdString() << '"'; }

namespace {

using CalculBande = std::optional<SectionBande> (*)(double, double, double);

struct CasBande {
    const char* nom;
    CalculBande calcul;
    double z, f1, f2;
    const char *self1, *self2, *capa1, *capa2;
};

const CasBande exemplesBande[] = {
    {"PasseBandeDefaut", PasseBande, 2500, 1000, 5000, " 159.154943 mili", " 198.943678 mili", " 31.830988 nano",
     " 25.46479 nano"},
    {"EliminationDefaut", EliminationBande, 2500, 5000, 20000, " 13.262911 mili", " 119.366207 mili",
     " 19.098593 nano", " 2.122065 nano"},
    {"PasseBande40m", PasseBande, 50, 7000000, 7200000, " 15.78918 nano", " 79.577471 micro", " 31.830988 nano",
     " 6.315672 pico"},
    {"Elimination40m", EliminationBande, 50, 7000000, 7200000, " 19.894367 micro", " 63.156723 nano",
     " 25.262689 pico", " 7.957747 nano"},
};

double resonance(double l, double c) { return 1 / ((Pi() + Pi()) * std::sqrt(l * c)); }

} // namespace

TEST(FiltresBande, Exemples)
{
    for (const CasBande& c : exemplesBande) {
        SCOPED_TRACE(c.nom);
        const auto s = c.calcul(c.z, c.f1, c.f2);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(Multiplicateur(s->self1), QString::fromUtf8(c.self1));
        EXPECT_EQ(Multiplicateur(s->self2), QString::fromUtf8(c.self2));
        EXPECT_EQ(Multiplicateur(s->capa1), QString::fromUtf8(c.capa1));
        EXPECT_EQ(Multiplicateur(s->capa2), QString::fromUtf8(c.capa2));
    }
}

TEST(FiltresBande, ChaqueBrancheResonneAuCentreDeLaBande)
{
    for (const CasBande& c : exemplesBande) {
        SCOPED_TRACE(c.nom);
        const auto s = c.calcul(c.z, c.f1, c.f2);
        ASSERT_TRUE(s.has_value());
        const double centre = std::sqrt(c.f1 * c.f2);
        EXPECT_NEAR(resonance(s->self1, s->capa1) / centre, 1, 1e-12);
        EXPECT_NEAR(resonance(s->self2, s->capa2) / centre, 1, 1e-12);
    }
}

TEST(FiltresBande, LesBrasSontCeuxDuSchema)
{
    // Constant k: the line arm's impedance times the cross arm's is Z² at
    // every frequency. X is the reactance of an L and a C in series, B the
    // susceptance of an L and a C in parallel.
    const double w = (Pi() + Pi()) * 1500, z = 2500;
    const auto X = [w](double l, double c) { return w * l - 1 / (w * c); };
    const auto B = [w](double l, double c) { return w * c - 1 / (w * l); };
    // Band-pass: L2 in series with C2 in the line, L1 parallel to C1 across.
    const auto pb = PasseBande(z, 1000, 5000);
    ASSERT_TRUE(pb.has_value());
    EXPECT_NEAR(X(pb->self2, pb->capa2) / B(pb->self1, pb->capa1) / (z * z), 1, 1e-9);
    // Band-stop: L2 parallel to C2 in the line, L1 in series with C1 across.
    const auto eb = EliminationBande(z, 1000, 5000);
    ASSERT_TRUE(eb.has_value());
    EXPECT_NEAR(X(eb->self1, eb->capa1) / B(eb->self2, eb->capa2) / (z * z), 1, 1e-9);
}

TEST(FiltresBande, BandeOuChargeInutilisableNeDonneRien)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double z, f1, f2;
    } refus[] = {
        {2500, 20000, 5000}, {2500, 5000, 5000}, {2500, 0, 5000},   {2500, -1000, 5000}, {0, 1000, 5000},
        {-2500, 1000, 5000}, {2500, 1000, 0},    {2500, 1e-307, 1}, {1e300, 1, 1e300},    {2500, 1000, inf},
    };
    for (CalculBande calcul : {PasseBande, EliminationBande})
        for (const auto& r : refus)
            EXPECT_FALSE(calcul(r.z, r.f1, r.f2).has_value()) << r.z << " " << r.f1 << " " << r.f2;
}

namespace {

struct CasDoublePi {
    double f0, bp, zin, zout;
    const char *c1, *c2, *l1, *c3, *l2, *c4;
};

// C2 tunes the series resonator C2–L1 to F0; the other five values are
// those the filter has always given.
const CasDoublePi exemplesDoublePi[] = {
    {7.1e6, 1e6, 50, 50, " 224.161891 pico", " 31.572097 pico", " 15.915494 micro", " 390.086682 pico",
     " 1.585063 micro", " 317.012787 pico"},
    {14.2e6, 0.5e6, 50, 200, " 112.080945 pico", " 2.631008 pico", " 47.746482 micro", " 83.342428 pico",
     " 2.377595 micro", " 39.626598 pico"},
};

} // namespace

TEST(DoublePi, Exemples)
{
    for (const CasDoublePi& c : exemplesDoublePi) {
        SCOPED_TRACE(c.f0);
        const auto d = CalculDoublePi(c.f0, c.bp, c.zin, c.zout);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(Multiplicateur(d->c1), QString::fromUtf8(c.c1));
        EXPECT_EQ(Multiplicateur(d->c2), QString::fromUtf8(c.c2));
        EXPECT_EQ(Multiplicateur(d->l1), QString::fromUtf8(c.l1));
        EXPECT_EQ(Multiplicateur(d->c3), QString::fromUtf8(c.c3));
        EXPECT_EQ(Multiplicateur(d->l2), QString::fromUtf8(c.l2));
        EXPECT_EQ(Multiplicateur(d->c4), QString::fromUtf8(c.c4));
    }
}

TEST(DoublePi, LeResonateurEnLigneEstAccordeSurF0)
{
    for (const CasDoublePi& c : exemplesDoublePi) {
        const auto d = CalculDoublePi(c.f0, c.bp, c.zin, c.zout);
        ASSERT_TRUE(d.has_value());
        EXPECT_NEAR(resonance(d->l1, d->c2) / c.f0, 1, 1e-12) << c.f0;
    }
}

TEST(DoublePi, SansBordInferieurDeBandeNiValeurUtilisableRienNestCalcule)
{
    const struct {
        double f0, bp, zin, zout;
    } refus[] = {
        {7.1e6, 14.2e6, 50, 50}, {7.1e6, 20e6, 50, 50}, {0, 1e6, 50, 50},       {7.1e6, 0, 50, 50},
        {7.1e6, 1e6, 0, 50},     {7.1e6, 1e6, 50, -50}, {1e300, 1e-300, 50, 50}, {7.1e6, 1e6, 1e300, 1e-300},
    };
    for (const auto& r : refus)
        EXPECT_FALSE(CalculDoublePi(r.f0, r.bp, r.zin, r.zout).has_value()) << r.f0 << " " << r.bp;
    // Just below 2·F0 the lower band edge is still above 0.
    EXPECT_TRUE(CalculDoublePi(7.1e6, 14.19e6, 50, 50).has_value());
}
