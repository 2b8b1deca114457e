/*
 * Checks the 555 timer calculations: astable resistors from a frequency and a capacitor, the
 * monostable duration and its text with a unit, and the duty-cycle design. The duty-cycle design
 * returns potentiometer halves and a five-segment wave drawn in twips. Each calculation returns an
 * optional, which is empty when a frequency, capacitor, resistor or duty cycle is zero.
 * Resistances are compared as FormatBlanc text, which starts with a blank.
 */
#include <gtest/gtest.h>

#include "common/nombres.h"
#include "components/timer555.h"

using namespace timer555;

namespace {
// Tronque cuts to two places before formatting, so the expected strings hold truncated digits.
QString ohms(double r) { return FormatBlanc(Tronque(r, 2)); }
} // namespace

TEST(Astable555, ResistancesDesExemples)
{
    struct Cas {
        double F, C;
        const char *R1, *R2;
    };
    // 50 Hz, 10 µF: R1 + 2 R2 = 1 / (0.693 · 50 · 10e-6) ≈ 2886.003, and with R2 = 3 R1 that is 7
    // R1, so R1 ≈ 412.286 shows 412.28 and R2 ≈ 1236.858 shows 1236.85.
    const Cas cas[] = {
        {50, 10e-6, " 412.28", " 1236.85"},
        {1000e3, 1e-12, " 206143.06", " 618429.18"},
        {1, 1000e-6, " 206.14", " 618.42"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.F << " Hz, " << c.C << " F");
        const auto r = ResistancesAstable(c.F, c.C);
        ASSERT_TRUE(r);
        EXPECT_EQ(ohms(r->R1), c.R1);
        EXPECT_EQ(ohms(r->R2), c.R2);
    }
}

// The resistors give back the frequency asked for: a 555 astable runs at
// 1 / (0.693 (R1 + 2 R2) C), not 1 / (0.693 (R1 + R2) C).
TEST(Astable555, LesResistancesDonnentLaFrequenceDemandee)
{
    // The grid spans six decades of frequency and nine of capacitance; the frequency check has a
    // relative tolerance of 1e-12.
    for (const double F : {1.0, 50.0, 440.0, 1e6})
        for (const double C : {1e-12, 330e-9, 1e-3}) {
            const auto r = ResistancesAstable(F, C);
            ASSERT_TRUE(r);
            EXPECT_NEAR(1 / (Ln2 * (r->R1 + 2 * r->R2) * C), F, F * 1e-12);
            // R2 must be three times R1 to a relative 1e-15 of R2, at every point of the grid.
            EXPECT_NEAR(r->R2, 3 * r->R1, r->R2 * 1e-15);
        }
}

TEST(Astable555, RienSansFrequenceOuCondensateur)
{
    EXPECT_FALSE(ResistancesAstable(0, 1e-6));
    EXPECT_FALSE(ResistancesAstable(50, 0));
}

TEST(Monostable555, DureesDesExemples)
{
    struct Cas {
        double R, C;
        const char* texte;
    };
    const Cas cas[] = {
        {434e3, 10e-6, "Durée  4.77 s"},      // 4.774 s
        {434e3, 10e-9, "Durée  4.77 ms"},
        {541e3, 78e-9, "Durée  46.41 ms"},
        {1, 1e-12, "Durée  1.1 ps"},
        {1000e6, 1000e-6, "Durée  1100000 s"},
    };
    for (const Cas& c : cas) {
        // The duration is 1.1 R C: 434 kΩ and 10 µF give 4.774 s, shown as 4.77 s, and 1 GΩ with
        // 1000 µF gives 1 100 000 s.
        const auto T = DureeMonostable(c.R, c.C);
        ASSERT_TRUE(T);
        EXPECT_EQ(TexteDuree(*T), QString::fromUtf8(c.texte)) << c.R << " ohms, " << c.C << " F";
    }
    EXPECT_FALSE(DureeMonostable(0, 1e-6));
    EXPECT_FALSE(DureeMonostable(1000, 0));
}

TEST(Monostable555, UniteSelonLaDuree)
{
    struct Cas {
        double T;
        const char* texte;
    };
    // The unit follows the size of the duration: seconds from 1 s upward with no larger unit, and
    // picoseconds below 1 ns down to 0.69 ps. Digits are cut, so 0.999999 s reads 999.99 ms and
    // not 1000 ms.
    const Cas cas[] = {
        {1100000, "Durée  1100000 s"}, {1, "Durée  1 s"},        {0.999999, "Durée  999.99 ms"},
        {0.001, "Durée  1 ms"},         {0.0009999, "Durée  999.9 µs"}, {0.000001, "Durée  1 µs"},
        {1e-9, "Durée  1 ns"},          {0.999e-9, "Durée  999 ps"},  {0.693e-12, "Durée  0.69 ps"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteDuree(c.T), QString::fromUtf8(c.texte)) << c.T;
}

TEST(RapportCyclique555, ValeursDesExemples)
{
    struct Cas {
        double F, C, D;
        const char *R1, *P1a, *P1b, *Potar;
        double x, n; // twips: lower and upper level of the drawn wave
    };
    // x and n are the widths of the low and high segments: 20 twips per percent high, out of a
    // period of 2000. At 1 % P1a shows 0 and P1b carries almost the whole potentiometer.
    const Cas cas[] = {
        {440, 330e-9, 50, " 99.38", " 4820.93", " 5017.7", " 9838.63", 1000, 1000},
        {440, 330e-9, 1, " 99.38", " 0", " 9838.64", " 9838.64", 1980, 20},
        {440, 330e-9, 99, " 99.38", " 9641.87", " 196.77", " 9838.64", 20, 1980},
        {1000e3, 1e-12, 50, " 14430.01", " 700000", " 728571.42", " 1428571.42", 1000, 1000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.F << " Hz, " << c.C << " F, " << c.D << " %");
        const auto r = CalculRapportCyclique(c.F, c.C, c.D);
        ASSERT_TRUE(r);
        EXPECT_EQ(FormatBlanc(r->R1), c.R1);
        EXPECT_EQ(FormatBlanc(r->P1a), c.P1a);
        EXPECT_EQ(FormatBlanc(r->P1b), c.P1b);
        EXPECT_EQ(FormatBlanc(r->Potar), c.Potar);
        EXPECT_EQ(r->onde[1].x2 - r->onde[1].x1, c.x);
        EXPECT_EQ(r->onde[3].x2 - r->onde[3].x1, c.n);
    }
}

// Both halves of the potentiometer are sized with the same 0.693: at 50 %
// they share the period after R1 in the ratio 49 to 51.
TEST(RapportCyclique555, LesDeuxMoitiesAvecLaMemeConstante)
{
    const auto r = CalculRapportCyclique(440, 330e-9, 50);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->P1a / r->P1b, 49.0 / 51.0, 1e-5);
}

TEST(RapportCyclique555, OndeDessineeEnTwips)
{
    const auto r = CalculRapportCyclique(440, 330e-9, 50);
    ASSERT_TRUE(r);
    // The period runs from x 3960 to 5960, and the two levels sit at y 6240 and 5640. The wave is
    // a rising edge, the low part, an edge, the high part, and the closing edge.
    const Segment attendu[] = {
        {3960, 6240, 3960, 5640}, {3960, 6240, 4960, 6240}, {4960, 6240, 4960, 5640},
        {4960, 5640, 5960, 5640}, {5960, 5640, 5960, 6240},
    };
    for (int i = 0; i < 5; ++i) {
        const Segment& s = r->onde[std::size_t(i)];
        // Comparing the four coordinates as one array prints the whole segment when any of them
        // differs.
        EXPECT_EQ((std::array{s.x1, s.y1, s.x2, s.y2}),
                  (std::array{attendu[i].x1, attendu[i].y1, attendu[i].x2, attendu[i].y2}))
            << "Line" << i + 1;
    }
}

// The drawn period is high for D percent of its 2000 twips, whatever the
// frequency and the capacitor, and never spills out of its width.
TEST(RapportCyclique555, OndeHauteSurLeRapportCyclique)
{
    for (int d = 1; d <= 99; ++d) {
        for (const double F : {1.0, 440.0, 1e6}) {
            const auto r = CalculRapportCyclique(F, 330e-9, d);
            ASSERT_TRUE(r);
            const Segment &bas = r->onde[1], &haut = r->onde[3];
            EXPECT_EQ(haut.x2 - haut.x1, 20 * d) << d << " %, " << F << " Hz";
            EXPECT_EQ(bas.x2 - bas.x1, 2000 - 20 * d) << d << " %, " << F << " Hz";
            // The closing edge stays at 5960, the end of the 2000-twip period.
            EXPECT_EQ(r->onde[4].x1, 5960) << d << " %";
        }
    }
    // Out of the bar's range the wave still fits its period.
    EXPECT_EQ(CalculRapportCyclique(440, 330e-9, 150)->onde[4].x1, 5960);
    // At −20 % the low part already ends at 5960.
    EXPECT_EQ(CalculRapportCyclique(440, 330e-9, -20)->onde[2].x1, 5960);
}

TEST(RapportCyclique555, RienTantQuUneEntreeManque)
{
    EXPECT_FALSE(CalculRapportCyclique(0, 330e-9, 50));
    EXPECT_FALSE(CalculRapportCyclique(440, 0, 50));
    // A duty cycle of 0 gives no result, as does a frequency or capacitor of 0.
    EXPECT_FALSE(CalculRapportCyclique(440, 330e-9, 0));
}
