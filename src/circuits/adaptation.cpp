/*
 * Solves the turns for a coil tap and formats them.
 */
#include "circuits/adaptation.h"

#include <cmath>

#include "common/nombres.h"

std::optional<double> SpiresPourZ2(double z1, double spiresZ1, double z2)
{
    if (z1 == 0 || z2 == 0 || spiresZ1 == 0) return std::nullopt;
    // An impedance below 0 has no tap.
    if (z1 < 0 || z2 < 0) return std::nullopt;
    // A negative N1 is squared, so it gives the same turns as its absolute value.
    const double n2 = std::sqrt(z2 * std::pow(spiresZ1, 2) / z1);
    if (!std::isfinite(Tronque(n2, 1))) return std::nullopt;
    return n2;
}

QString TexteSpiresZ2(double spires) { return FormatGeneral(Tronque(spires, 1)); }
