#include "antennas/dipole.h"

#include <cmath>

#include "common/maths.h"
#include "common/nombres.h"

std::optional<SelfDeCharge> CalculSelfDeCharge(double A, double B, double d, double F)
{
    if (!(A > 0) || !(B > 0) || !(d > 0) || !(F > 0) || 2 * B >= A) return std::nullopt;
    // Inner part, from the coil to where a quarter wave would end: a coil at
    // or past that point has no inner part to load.
    const double u = 234 / F - B;
    if (!(u > 0)) return std::nullopt;
    const double T1 = (std::pow(1 - F * B / 234, 2) - 1) * (std::log(24 * u / d) - 1) / u;
    // Outer part, from the coil to the tip.
    const double h = A / 2 - B;
    const double T2 = (std::pow(F * h / 234, 2) - 1) * (std::log(24 * h / d) - 1) / h;
    const double XL = Tronque((T1 - T2) * 1e6 / (34 * Pi() * F), 2);
    // A dipole as long as a half wave or longer needs no coil (XL <= 0).
    if (!std::isfinite(XL) || !(XL > 0)) return std::nullopt;
    const double L = XL / (2 * Pi() * F * 1e6);
    if (!std::isfinite(L) || !(L > 0)) return std::nullopt;
    return SelfDeCharge{XL, L, Multiplicateur(XL), Multiplicateur(L)};
}
