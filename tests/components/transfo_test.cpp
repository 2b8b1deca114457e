/*
 * Checks the transformer design functions in the order the window chains them. Winding powers are
 * summed by PuissancesTransfo, which divides the total by the NetaTransfo efficiency to get the
 * primary power. QualiteTole gives a loss text and a coefficient, which go with that primary power
 * into CalculNoyau. The core's turns per volt feed Spires, and DiametreEnroulement sizes each wire
 * from its power and voltage with the DensiteCourant density. Inputs with no meaning give empty
 * optionals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/nombres.h"
#include "components/transfo.h"

using namespace transfo;

namespace {
// Cuts x to n places before formatting, as the window shows its values.
QString T(double x, int n) { return FormatGeneral(Tronque(x, n)); }
}

TEST(TransfoRendement, InterpoleEntreLesLignesEtTientLesBouts)
{
    // 180 VA lies between table rows and is interpolated. At 5 VA and 1000 VA the table ends with
    // 0.60 and 0.94, which also hold beyond them.
    EXPECT_NEAR(NetaTransfo(180), 0.905333333333333, 1e-12);
    EXPECT_DOUBLE_EQ(NetaTransfo(10), 0.70);
    EXPECT_DOUBLE_EQ(NetaTransfo(7.5), 0.65);
    EXPECT_DOUBLE_EQ(NetaTransfo(750), 0.93);
    EXPECT_DOUBLE_EQ(NetaTransfo(1000), 0.94);
    // Beyond the table its end values hold.
    EXPECT_DOUBLE_EQ(NetaTransfo(5), 0.60);
    EXPECT_DOUBLE_EQ(NetaTransfo(1), 0.60);
    EXPECT_DOUBLE_EQ(NetaTransfo(0), 0.60);
    EXPECT_DOUBLE_EQ(NetaTransfo(-90), 0.60);
    EXPECT_DOUBLE_EQ(NetaTransfo(1000.01), 0.94);
    EXPECT_DOUBLE_EQ(NetaTransfo(1e300), 0.94);
}

TEST(TransfoPerteFil, BornesIncluseEtRienHorsTable)
{
    // Both 25 VA and 1000 VA are inside the table, and 24.99 or 1000.01 get no allowance at all.
    EXPECT_DOUBLE_EQ(PerteFil(24.99), 0);
    EXPECT_DOUBLE_EQ(PerteFil(25), 0.12);
    EXPECT_DOUBLE_EQ(PerteFil(100), 0.08);
    EXPECT_NEAR(PerteFil(198.82), 0.060236, 1e-6);
    EXPECT_DOUBLE_EQ(PerteFil(1000), 0.035);
    EXPECT_DOUBLE_EQ(PerteFil(1000.01), 0);
    EXPECT_DOUBLE_EQ(PerteFil(-50), 0);
}

TEST(TransfoDensite, ChaqueSeuilAppartientAuPalierDuDessous)
{
    struct Cas { double p, j; };
    // Each threshold stays in the step below it: 50 VA is 4 A/mm² and 50.01 is 3.5. Above 1000 VA
    // the density stays 2.
    for (Cas c : std::vector<Cas>{{0, 4}, {50, 4}, {50.01, 3.5}, {100, 3.5}, {100.01, 3}, {200, 3},
                                  {200.01, 2.5}, {500, 2.5}, {500.01, 2}, {1000, 2}, {1000.01, 2}, {1e9, 2}})
        EXPECT_DOUBLE_EQ(DensiteCourant(c.p), c.j) << c.p;
}

TEST(TransfoFil, DiametreDuFilRond)
{
    EXPECT_NEAR(*DiametreFil(std::atan(1.0)), 1.0, 1e-15); // pi/4 mm^2 is the 1 mm wire
    // 90 VA at 18 V is 5 A; at 3.5 A/mm² that needs 1.4286 mm², so d = sqrt(4 · 1.4286 / pi) ≈
    // 1.3487, shown as 1.348.
    EXPECT_EQ(T(*DiametreEnroulement(90, 18, 90), 3), "1.348");
    // Primary of the two 18 V 5 A windings: 198.82 VA, 3 A/mm^2.
    const double p1 = 180 / NetaTransfo(180);
    EXPECT_EQ(T(*DiametreEnroulement(p1, TensionPrimaire, p1), 3), "0.619");

    EXPECT_FALSE(DiametreFil(-1));
    EXPECT_FALSE(DiametreFil(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(DiametreFil(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(DiametreEnroulement(90, 0, 90)); // a winding of 0 V: no division
    // No power shown: no current, a wire of 0 (never "-0").
    EXPECT_EQ(T(*DiametreEnroulement(0, 18, 0), 3), "0");
    EXPECT_EQ(T(*DiametreEnroulement(0, -18, 0), 3), "0");
    // A negative power gives no wire, while a power of 0 gives 0 whatever the sign of the voltage.
    EXPECT_FALSE(DiametreEnroulement(-90, 18, -90));
}

TEST(TransfoPuissances, SommeDesEnroulementsEtPrimaire)
{
    const std::vector<double> deux{90, 90, 0, 0};
    auto p = PuissancesTransfo(deux);
    ASSERT_TRUE(p);
    EXPECT_EQ(FormatGeneral(p->totale), "180");
    // 180 / 0.905333 ≈ 198.822, cut to 198.82.
    EXPECT_EQ(T(p->primaire, 2), "198.82");

    const std::vector<double> negatif{90, -30};
    EXPECT_DOUBLE_EQ(PuissancesTransfo(negatif)->totale, 60);
    // +90 and -90 still are windings with a power: the total is 0.
    const std::vector<double> nul{90, -90};
    // Emptiness follows the windings that have power, not the total: {90, −90} gives a primary of
    // 0, while four zeros give nothing.
    ASSERT_TRUE(PuissancesTransfo(nul));
    EXPECT_DOUBLE_EQ(PuissancesTransfo(nul)->primaire, 0);

    EXPECT_FALSE(PuissancesTransfo(std::vector<double>{}));
    EXPECT_FALSE(PuissancesTransfo(std::vector<double>{0, 0, 0, 0}));
    // The two powers overflow to infinity when summed, and the result is empty.
    EXPECT_FALSE(PuissancesTransfo(std::vector<double>{1e308, 1e308}));
}

// The two 18 V 5 A windings of the default design, for each lamination.
TEST(TransfoNoyau, TroisQualitesDeTole)
{
    struct Cas {
        int tole;
        const char *pertes, *brute, *corrigee, *a, *spiresSec, *spiresPrim;
    };
    const std::vector<Cas> cas{
        {0, "3.6 W/Kg", "15.51", "18.61", "2.15", "46.1", "532.4"},
        {1, "1.1 à 1.6 W/Kg", "15.51", "15.51", "1.96", "55.4", "638.9"},
        {2, "0.6 W/Kg", "15.51", "12.4", "1.76", "69.2", "798.6"},
    };
    const double p1 = 180 / NetaTransfo(180);
    for (const Cas& c : cas) {
        auto tole = QualiteTole(c.tole);
        ASSERT_TRUE(tole);
        EXPECT_EQ(tole->pertes, QString::fromUtf8(c.pertes));
        // The corrected section is the raw one times the quality's coefficient: 15.51 · 1.2 =
        // 18.61 and 15.51 · 0.8 = 12.4. Turns per volt are then 1e4 / (4.44 · 50 · section).
        auto n = CalculNoyau(p1, tole->coefficient);
        ASSERT_TRUE(n);
        EXPECT_EQ(T(n->sectionBrute, 2), c.brute) << c.tole;
        EXPECT_EQ(T(n->sectionCorrigee, 2), c.corrigee) << c.tole;
        EXPECT_EQ(T(n->a, 2), c.a) << c.tole;
        EXPECT_EQ(T(*Spires(18, n->spiresParVoltSecondaire), 1), c.spiresSec) << c.tole;
        EXPECT_EQ(T(*Spires(TensionPrimaire, n->spiresParVolt), 1), c.spiresPrim) << c.tole;
    }
}

TEST(TransfoNoyau, LaPerteCuivreNeRelevQueLesSecondaires)
{
    // 2.42014 turns per volt from the core, 6.0236 % copper loss: the
    // secondaries get 2.42014 * 1.060236 (a factor, not 2.42014 + 0.060236),
    // the primary the core's own, so the ratio makes up the drop under load.
    auto n = CalculNoyau(180 / NetaTransfo(180), 1.2);
    ASSERT_TRUE(n);
    const double sans = 1e4 / (4.44 * 50.0 * n->sectionCorrigee);
    EXPECT_NEAR(sans, 2.42014, 1e-5);
    EXPECT_DOUBLE_EQ(n->spiresParVolt, sans);
    EXPECT_DOUBLE_EQ(n->spiresParVoltSecondaire, sans * (1 + PerteFil(180 / NetaTransfo(180))));
    EXPECT_NEAR(n->spiresParVoltSecondaire, 2.565922, 1e-6);
}

TEST(TransfoNoyau, SansPuissanceNiQualitePasDeNoyau)
{
    EXPECT_FALSE(CalculNoyau(0, 1.2));
    EXPECT_FALSE(CalculNoyau(-150, 1.2));
    EXPECT_FALSE(CalculNoyau(std::numeric_limits<double>::infinity(), 1.2));
    EXPECT_FALSE(QualiteTole(-1));
    // Only qualities 0 to 2 exist.
    EXPECT_FALSE(QualiteTole(3));
    EXPECT_FALSE(Spires(0, 2.5));
    // A voltage of 0 gives no turns, while a negative voltage gives negative turns.
    EXPECT_EQ(T(*Spires(-18, 2.5659222726694195), 1), "-46.1");
}
