#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "circuits/thomson.h"
#include "common/nombres.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
QString texte(std::optional<double> x, double echelle) { return x ? FormatGeneral(*x * echelle) : "<none>"; }
} // namespace

TEST(Thomson, Exemples)
{
    // 10 µH and 100 pF: 5032921.21... Hz, truncated to whole hertz.
    EXPECT_EQ(FrequenceThomson(10e-6, 100e-12), 5032921.0);
    EXPECT_EQ(texte(FrequenceThomson(10e-6, 100e-12), 1e-6), "5.032921");
    // 7 MHz and 100 pF: the inductance in µH, to 15 significant digits.
    EXPECT_EQ(texte(ComplementThomson(7e6, 100e-12), 1e6), "5.16944814501723");
    // And back to the capacitance in pF.
    EXPECT_EQ(texte(ComplementThomson(7e6, 5.16944814501723e-6), 1e12), "100");
}

TEST(Thomson, ValeursInutilisables)
{
    const double inf = std::numeric_limits<double>::infinity();
    // A missing value, a negative product L C, or no number at all.
    for (const auto& [L, C] : {std::pair{0.0, 1e-10}, {1e-6, 0.0}, {-1e-6, 1e-10}, {1e-6, -1e-10}, {inf, 1e-10}})
        EXPECT_FALSE(FrequenceThomson(L, C)) << L << " " << C;
    // Below one hertz the whole hertz would be 0.
    EXPECT_FALSE(FrequenceThomson(1e3, 1e3));
    // An angular frequency whose square overflows gives an inductance of 0.
    EXPECT_FALSE(ComplementThomson(1e300, 1e-10));
    EXPECT_FALSE(ComplementThomson(0, 1e-10));
    EXPECT_FALSE(ComplementThomson(7e6, 0));
    // The square of a negative frequency is positive: that computes.
    EXPECT_EQ(ComplementThomson(-7e6, 100e-12), ComplementThomson(7e6, 100e-12));
}
