/*
 * Each function refuses inputs that describe no line, applies a closed-form impedance formula or
 * its inverse, and passes the result through fini, so a NaN or an infinity becomes an empty
 * optional. The inverse functions check again that the computed dimension clears the conductor:
 * EcartEchelle with Z = 50 and d = 2 gives ecart = 2 × 10^(50/276) / 2 ≈ 1.52, below d, so
 * nothing.
 */
#include "antennas/lignes.h"

#include <cmath>

#include "common/maths.h"

namespace {

std::optional<double> fini(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// The outer dimension must clear the inner one: D = d would be conductors
// touching, and below it they overlap.
bool separes(double D, double d) { return d > 0 && D > d; }

} // namespace

std::optional<double> ZCoaxCylindrique(double D, double d, double epsilon)
{
    if (!separes(D, d) || !(epsilon > 0)) return std::nullopt;
    return fini(138 * Log10(D / d) / std::sqrt(epsilon));
}

std::optional<double> ZCoaxCarre(double D, double d)
{
    if (!separes(D, d)) return std::nullopt;
    return fini(138 * Log10(1.07 * D / d));
}

std::optional<double> CoteCoaxCarre(double Z, double d)
{
    if (!(Z > 0) || !(d > 0)) return std::nullopt;
    const double D = std::pow(10, Z / 138) * d / 1.07;
    if (!separes(D, d)) return std::nullopt;
    return fini(D);
}

std::optional<double> ZEchelle(double ecart, double d)
{
    if (!separes(ecart, d)) return std::nullopt;
    return fini(276 * Log10(2 * ecart / d));
}

std::optional<double> EcartEchelle(double Z, double d)
{
    if (!(Z > 0) || !(d > 0)) return std::nullopt;
    const double ecart = d * std::pow(10, Z / 276) / 2;
    if (!separes(ecart, d)) return std::nullopt;
    return fini(ecart);
}
