#include <gtest/gtest.h>

#include <cmath>

#include "circuits/oscillants.h"
#include "circuits/rlc.h"
#include "common/maths.h"
#include "common/nombres.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

constexpr PointTwips OrigineSerie{4440, 1920};
constexpr PointTwips OrigineParallele{3720, 1560};

QString tronque(double x, int decimales) { return FormatGeneral(Tronque(x, decimales)); }

float longueur(const SegmentTwips& s) { return std::hypot(s.fin.x - s.debut.x, s.fin.y - s.debut.y); }

// Each segment starts where the previous one ends; the resultant closes.
void enchaines(const SegmentTwips& a, const SegmentTwips& b, const SegmentTwips& c, const Phaseurs& t,
               PointTwips origine)
{
    EXPECT_EQ(a.debut.x, origine.x);
    EXPECT_EQ(a.debut.y, origine.y);
    EXPECT_EQ(b.debut.x, a.fin.x);
    EXPECT_EQ(b.debut.y, a.fin.y);
    EXPECT_EQ(c.debut.x, b.fin.x);
    EXPECT_EQ(c.debut.y, b.fin.y);
    EXPECT_EQ(t.resultante.debut.x, origine.x);
    EXPECT_EQ(t.resultante.debut.y, origine.y);
    EXPECT_EQ(t.resultante.fin.x, c.fin.x);
    EXPECT_EQ(t.resultante.fin.y, c.fin.y);
}

} // namespace

TEST(RLC, BornesDeLaBarreEnDixiemesDeMHz)
{
    struct Cas {
        double mhz;
        int position;
    };
    const Cas cas[] = {
        {1, 10},       {50, 500},       {30.64, 306},     {0.05, 0},       {0.15, 2},  {0.25, 2},
        {3276.7, 32767}, {3276.8, 32767}, {1e300, 32767}, {-3276.8, -32768}, {-1e300, -32768},
    };
    for (const Cas& c : cas) EXPECT_EQ(BorneDixiemesMHz(c.mhz), c.position) << c.mhz;
}

// ---- Series ----

TEST(RLC, SerieAuChargement)
{
    // 40 ohms, 3 µH, 9 pF at 30.6 MHz, close to the resonance at 30.63 MHz.
    const auto r = CalculRLCSerie(30.6, 40, 3e-6, 9e-12, 9315, OrigineSerie);
    ASSERT_TRUE(r);
    EXPECT_EQ(FormatGeneral(r->XL), "576.796411199086");
    ASSERT_TRUE(r->XC);
    EXPECT_EQ(FormatGeneral(*r->XC), "577.904659011966");
    EXPECT_EQ(tronque(r->Z, 2), "40.01");
    EXPECT_EQ(tronque(r->phiDegres, 2), "-1.58");
    ASSERT_TRUE(r->I);
    EXPECT_EQ(FormatGeneral(*r->I), "0.0249904101050484");

    // XC is the largest: its segment is a fifth of the width, the XL segment
    // nearly as long, and the resultant a short segment just above R.
    const Phaseurs& t = r->trace;
    enchaines(t.R, t.Xl, t.Xc, t, OrigineSerie);
    const double k = 0.2 * 9315 / *r->XC;
    EXPECT_FLOAT_EQ(t.R.fin.x, float(4440 + k * 40));
    EXPECT_EQ(t.R.fin.y, 1920);
    EXPECT_EQ(t.Xl.fin.x, t.Xl.debut.x);
    EXPECT_FLOAT_EQ(t.Xl.fin.y, float(1920 + k * r->XL));
    EXPECT_EQ(t.Xc.fin.x, t.Xc.debut.x);
    EXPECT_FLOAT_EQ(longueur(t.Xc), 1863);
    EXPECT_LT(t.resultante.fin.y, 1920);
    EXPECT_GT(t.resultante.fin.y, 1910);
}

TEST(RLC, SerieAutresFrequences)
{
    struct Cas {
        double F;
        const char *XL, *XC, *Z, *phi, *I;
    };
    const Cas cas[] = {
        {30.7, "578.68136679124", "576.022233412578", "40.08", "3.8", "0.0249449403178075"},
        {40, "753.98223686155", "442.097064144154", "314.43", "82.69", "0.00318025941960037"},
        {1, "18.8495559215388", "17683.8825657662", "17665.07", "-89.87", "5.6608863158575E-05"},
    };
    for (const Cas& c : cas) {
        const auto r = CalculRLCSerie(c.F, 40, 3e-6, 9e-12, 9315, OrigineSerie);
        ASSERT_TRUE(r);
        EXPECT_EQ(FormatGeneral(r->XL), c.XL) << c.F;
        EXPECT_EQ(FormatGeneral(*r->XC), c.XC) << c.F;
        EXPECT_EQ(tronque(r->Z, 2), c.Z) << c.F;
        EXPECT_EQ(tronque(r->phiDegres, 2), c.phi) << c.F;
        EXPECT_EQ(FormatGeneral(*r->I), c.I) << c.F;
    }
}

TEST(RLC, SerieSansSelfOuSansCondensateur)
{
    const auto sansL = CalculRLCSerie(30.6, 40, 0, 9e-12, 9315, OrigineSerie);
    ASSERT_TRUE(sansL);
    EXPECT_EQ(sansL->XL, 0);
    EXPECT_EQ(longueur(sansL->trace.Xl), 0);
    const auto sansC = CalculRLCSerie(30.6, 40, 3e-6, 0, 9315, OrigineSerie);
    ASSERT_TRUE(sansC);
    EXPECT_FALSE(sansC->XC);
    EXPECT_EQ(longueur(sansC->trace.Xc), 0);
    EXPECT_EQ(tronque(sansC->phiDegres, 2), "86.03");
}

TEST(RLC, SerieSansResistance)
{
    EXPECT_EQ(CalculRLCSerie(40, 0, 3e-6, 9e-12, 9315, OrigineSerie)->phiDegres, 90);
    EXPECT_EQ(CalculRLCSerie(20, 0, 3e-6, 9e-12, 9315, OrigineSerie)->phiDegres, -90);
    // At exact resonance (2 pi F 10^6 is 1 here) Z is 0: no current, the
    // rest is computed.
    const double F1 = 1 / (2 * Pi() * 1e6);
    ASSERT_EQ(2 * Pi() * F1 * 1e6, 1.0);
    const auto r = CalculRLCSerie(F1, 0, 1, 1, 9315, OrigineSerie);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Z, 0);
    EXPECT_FALSE(r->I);
    EXPECT_EQ(r->phiDegres, -90);
    // Nothing at all: no current either, and nothing drawn.
    const auto rien = CalculRLCSerie(30.6, 0, 0, 0, 9315, OrigineSerie);
    ASSERT_TRUE(rien);
    EXPECT_FALSE(rien->I);
    EXPECT_EQ(longueur(rien->trace.resultante), 0);
}

TEST(RLC, SerieEchelleDuPlusGrand)
{
    // R and XL equal and largest: both a fifth of the width.
    const double XL = 2 * Pi() * 30.6e6 * 3e-6;
    const auto r = CalculRLCSerie(30.6, XL, 3e-6, 100e-12, 9315, OrigineSerie);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(longueur(r->trace.R), 1863);
    EXPECT_FLOAT_EQ(longueur(r->trace.Xl), 1863);
    EXPECT_LT(longueur(r->trace.Xc), 1863);
    // A negative resistance is drawn leftward, within the same scale.
    const auto negatif = CalculRLCSerie(30.6, -1e9, 3e-6, 9e-12, 9315, OrigineSerie);
    ASSERT_TRUE(negatif);
    EXPECT_FLOAT_EQ(negatif->trace.R.fin.x, 4440 - 1863);
}

TEST(RLC, SerieSansFrequenceOuHorsDePortee)
{
    EXPECT_FALSE(CalculRLCSerie(0, 40, 3e-6, 9e-12, 9315, OrigineSerie));
    EXPECT_FALSE(CalculRLCSerie(-1, 40, 3e-6, 9e-12, 9315, OrigineSerie));
    EXPECT_FALSE(CalculRLCSerie(30.6, 40, 1e300, 9e-12, 9315, OrigineSerie));
    EXPECT_FALSE(CalculRLCSerie(30.6, 1e200, 3e-6, 9e-12, 9315, OrigineSerie));
    EXPECT_FALSE(CalculRLCSerie(30.6, 40, 3e-6, 1e-320, 9315, OrigineSerie));
}

// ---- Parallel ----

TEST(RLC, ParalleleAuChargement)
{
    const auto r = CalculRLCParallele(30.6e6, 40, 3e-6, 9e-12, 8325, OrigineParallele);
    ASSERT_TRUE(r);
    EXPECT_EQ(FormatGeneral(1000 * r->I1), "1.72956004567061");
    EXPECT_EQ(FormatGeneral(1000 * r->I2), "1.73038923359726");
    EXPECT_EQ(tronque(r->Zlr, 2), "578.18");
    EXPECT_EQ(tronque(r->Zc, 2), "577.9");
    ASSERT_TRUE(r->Z);
    EXPECT_EQ(tronque(*r->Z, 3), "8350.143");
    EXPECT_EQ(tronque(r->phiDegres, 2), "-2.37");

    // I2 is the larger: its segment as long as the room above the line
    // allows (a fifth of the width would rise past the top); I1 splits into
    // its lagging part (down) and its in-phase part (right).
    const Phaseurs& t = r->trace;
    enchaines(t.Xl, t.R, t.Xc, t, OrigineParallele);
    const double k = (1560 - 60) / r->I2;
    const double w = 2 * Pi() * 30.6e6;
    EXPECT_EQ(t.Xl.fin.x, 3720);
    EXPECT_FLOAT_EQ(t.Xl.fin.y, float(1560 + k * r->I1 * (w * 3e-6) / r->Zlr));
    EXPECT_EQ(t.R.fin.y, t.R.debut.y);
    EXPECT_FLOAT_EQ(t.R.fin.x, float(3720 + k * r->I1 * 40 / r->Zlr));
    EXPECT_EQ(t.Xc.fin.x, t.Xc.debut.x);
    EXPECT_FLOAT_EQ(longueur(t.Xc), 1500);
    // Leading slightly: the resultant ends just above the line.
    EXPECT_LT(t.resultante.fin.y, 1560);
}

TEST(RLC, ParalleleAutresFrequences)
{
    struct Cas {
        double F;
        const char *I1, *I2, *Zlr, *Zc, *Z, *phi;
    };
    const Cas cas[] = {
        {30.7, "1.72395313287791", "1.73604410037372", "580.06", "576.02", "8334.82", "-7.75"},
        {40, "1.32442871469504", "2.26194671058465", "755.04", "442.09", "1061.577", "-85.72"},
        {20, "2.63777601883808", "1.13097335529233", "379.1", "884.19", "658.842", "79.43"},
        {1, "22.6147952643408", "0.0565486677646163", "44.21", "17683.88", "44.265", "25.1"},
    };
    for (const Cas& c : cas) {
        const auto r = CalculRLCParallele(c.F * 1e6, 40, 3e-6, 9e-12, 8325, OrigineParallele);
        ASSERT_TRUE(r);
        EXPECT_EQ(FormatGeneral(1000 * r->I1), c.I1) << c.F;
        EXPECT_EQ(FormatGeneral(1000 * r->I2), c.I2) << c.F;
        EXPECT_EQ(tronque(r->Zlr, 2), c.Zlr) << c.F;
        EXPECT_EQ(tronque(r->Zc, 2), c.Zc) << c.F;
        EXPECT_EQ(tronque(*r->Z, 3), c.Z) << c.F;
        EXPECT_EQ(tronque(r->phiDegres, 2), c.phi) << c.F;
    }
}

TEST(RLC, ParalleleCommeLeCircuitRLSerieCParallele)
{
    // The impedance and phase of the whole are those of the same circuit in
    // the resonant-circuit window.
    for (double F : {1e5, 3.5e6, 30.6e6, 145e6})
        for (double R : {0.5, 40.0, 1e4})
            for (double L : {1e-7, 3e-6, 1e-3})
                for (double C : {1e-12, 9e-12, 1e-9}) {
                    const auto r = CalculRLCParallele(F, R, L, C, 8325, OrigineParallele);
                    const ResultatCircuit attendu = CalculCircuit(Circuit::RLSerieCParallele, F, R, L, C);
                    ASSERT_TRUE(r);
                    ASSERT_TRUE(r->Z);
                    SCOPED_TRACE(testing::Message() << F << " " << R << " " << L << " " << C);
                    EXPECT_NEAR(*r->Z, attendu.Z, 1e-9 * attendu.Z);
                    EXPECT_NEAR(r->phiDegres, attendu.phi * 180 / Pi(), 1e-7);
                    // And the drawn resultant points the same way.
                    const PointTwips& fin = r->trace.resultante.fin;
                    EXPECT_NEAR(std::atan2(fin.y - 1560.0, fin.x - 3720.0), attendu.phi, 2e-3);
                }
}

TEST(RLC, ParalleleSansResistance)
{
    // The R-L branch lags a quarter turn: no in-phase part.
    const auto r = CalculRLCParallele(30.6e6, 0, 3e-6, 9e-12, 8325, OrigineParallele);
    ASSERT_TRUE(r);
    EXPECT_EQ(longueur(r->trace.R), 0);
    EXPECT_EQ(r->trace.resultante.fin.x, 3720);
    EXPECT_EQ(tronque(r->phiDegres, 2), "90"); // I1 above I2
    EXPECT_EQ(tronque(*r->Z, 3), "300775.087");
    EXPECT_EQ(CalculRLCParallele(40e6, 0, 3e-6, 9e-12, 8325, OrigineParallele)->phiDegres, -90);
    // At exact resonance (2 pi F is 1): the branches balance, no phase, and
    // the impedance is infinite: none.
    const auto resonance = CalculRLCParallele(1 / (2 * Pi()), 0, 1, 1, 8325, OrigineParallele);
    ASSERT_TRUE(resonance);
    EXPECT_EQ(resonance->phiDegres, 0);
    EXPECT_FALSE(resonance->Z);
}

TEST(RLC, ParalleleValeursManquantesOuHorsDePortee)
{
    for (const auto& [F, L, C] : {std::tuple{0.0, 3e-6, 9e-12}, {30.6e6, 0.0, 9e-12}, {30.6e6, 3e-6, 0.0},
                                 {30.6e6, -3e-6, 9e-12}, {30.6e6, 3e-6, -9e-12}, {-1.0, 3e-6, 9e-12}})
        EXPECT_FALSE(CalculRLCParallele(F, 40, L, C, 8325, OrigineParallele)) << F << " " << L << " " << C;
    EXPECT_FALSE(CalculRLCParallele(30.6e6, 40, 1e300, 9e-12, 8325, OrigineParallele));
    EXPECT_FALSE(CalculRLCParallele(30.6e6, 40, 3e-6, 1e300, 8325, OrigineParallele));
}
