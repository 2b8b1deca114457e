/*
 * Checks the feed-line formulas directly, with no window involved. Each case runs a deferred
 * calculation and turns its optional result into the text a window would show, so a value and an
 * empty result are both compared as strings. The cases cover cylindrical coax, square coax and
 * ladder line, with square coax and ladder line checked in both directions. They also include the
 * inputs that must give no result: touching or overlapping conductors, zeros, negatives, huge
 * values, infinity and NaN.
 */
#include "antennas/lignes.h"
#include "common/nombres.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// The text a window writes for a result, or "-" when nothing is computed.
QString texte(std::optional<double> r) { return r ? FormatGeneral(*r) : QStringLiteral("-"); }

// One table row. quoi names the row in a failure message, calcul runs only inside the loop, and
// attendu is the exact FormatGeneral text or "-".
struct Cas {
    const char* quoi;
    std::function<std::optional<double>()> calcul;
    const char* attendu;
};

// Non-finite inputs, used to check that an infinite spacing or a NaN impedance yields no result
// rather than a number.
const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(Lignes, ResultatsEtEntreesSansLigne)
{
    // Air case worked through: 138 log10(5.6 / 2) = 138 × 0.44716 = 61.708. The air result divided
    // by the PTFE one is 1.41421, the square root of 2, and divided by the polyethylene one is
    // 1.51658, the square root of 2.3. Ladder: 276 log10(2 × 16 / 1.2) = 393.567, and 84 ohms
    // gives 1.2 / 2 × 10^(84/276) = 1.2092, just above d.
    const Cas cas[] = {
        // Round coax, D 5.6 and d 2: air, PTFE and solid polyethylene (the
        // permittivity's square root divides).
        {"air", [] { return ZCoaxCylindrique(5.6, 2, Permittivite::Air); }, "61.7078083252262"},
        {"PTFE", [] { return ZCoaxCylindrique(5.6, 2, Permittivite::PTFE); }, "43.6340097189272"},
        {"PE", [] { return ZCoaxCylindrique(5.6, 2, Permittivite::Polyethylene); }, "40.6889238657042"},
        {"RG-58 sizes", [] { return ZCoaxCylindrique(2.95, 0.9, Permittivite::Polyethylene); }, "46.9149021550749"},
        {"D = d", [] { return ZCoaxCylindrique(2, 2, 1); }, "-"},
        {"D < d", [] { return ZCoaxCylindrique(1, 2, 1); }, "-"},
        {"d = 0", [] { return ZCoaxCylindrique(5.6, 0, 1); }, "-"},
        {"D = 0", [] { return ZCoaxCylindrique(0, 2, 1); }, "-"},
        {"no dielectric", [] { return ZCoaxCylindrique(5.6, 2, 0); }, "-"},
        {"d denormal", [] { return ZCoaxCylindrique(1e300, 1e-320, 1); }, "-"},

        // Square coax, both ways.
        {"square Z", [] { return ZCoaxCarre(5.38114966987616, 2.5); }, "50"},
        {"square D", [] { return CoteCoaxCarre(50, 2.5); }, "5.38114966987616"},
        {"square D = d", [] { return ZCoaxCarre(2.5, 2.5); }, "-"},
        // Below 138 log10(1.07) = 4.05 ohms the tube would be narrower than
        // the conductor.
        {"square Z too low", [] { return CoteCoaxCarre(4, 2.5); }, "-"},
        {"square Z 0", [] { return CoteCoaxCarre(0, 2.5); }, "-"},
        {"square d 0", [] { return CoteCoaxCarre(50, 0); }, "-"},
        {"square Z huge", [] { return CoteCoaxCarre(1e6, 2.5); }, "-"},

        // Ladder line, both ways.
        {"ladder Z", [] { return ZEchelle(16, 1.2); }, "393.56737010715"},
        {"ladder D", [] { return EcartEchelle(400, 1.2); }, "16.8821056072241"},
        {"ladder wires touching", [] { return ZEchelle(1.2, 1.2); }, "-"},
        {"ladder wires overlapping", [] { return ZEchelle(1, 1.2); }, "-"},
        // Below 276 log10(2) = 83.08 ohms the wires would overlap.
        {"ladder Z too low", [] { return EcartEchelle(83, 1.2); }, "-"},
        {"ladder Z just enough", [] { return EcartEchelle(84, 1.2); }, "1.20920261156504"},
        {"ladder negative d", [] { return ZEchelle(16, -1.2); }, "-"},
        {"ladder Z huge", [] { return EcartEchelle(1e6, 1.2); }, "-"},
        {"ladder infinite spacing", [] { return ZEchelle(Inf, 1.2); }, "-"},
        {"ladder NaN", [] { return EcartEchelle(NaN, 1.2); }, "-"},
    };
    // Text comparison means each value must match to FormatGeneral's printed digits, and the quoi
    // label names the failing row.
    for (const Cas& c : cas) EXPECT_EQ(texte(c.calcul()), QString::fromUtf8(c.attendu)) << c.quoi;
}
