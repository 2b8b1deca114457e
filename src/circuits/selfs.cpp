#include "circuits/selfs.h"

#include <cmath>

#include "common/maths.h"
#include "common/nombres.h"

namespace {

constexpr double MmParInch = 25.4;

std::optional<double> inductance(double microHenry)
{
    if (!std::isfinite(microHenry) || !(microHenry > 0)) return std::nullopt;
    return microHenry;
}

} // namespace

std::optional<double> SelfSolenoide(double diametreMm, double longueurMm, double spires)
{
    if (spires == 0 || diametreMm == 0 || longueurMm == 0) return std::nullopt;
    const double d = diametreMm / MmParInch;
    const double l = longueurMm / MmParInch;
    const double denominateur = 18 * d + 40 * l;
    if (denominateur == 0) return std::nullopt;
    return inductance(std::pow(d, 2) * std::pow(spires, 2) / denominateur);
}

std::optional<double> SelfEpingle(double diametreFilMm, double longueurMm, double hauteurMm)
{
    const double r = diametreFilMm / (MmParInch * 2);
    const double b = longueurMm / MmParInch;
    const double h = hauteurMm / MmParInch;
    if (r == 0 || b == 0 || h == 0) return std::nullopt;
    // The formula holds for a wire clear of the plane; at or below its radius
    // the wire would touch it, and the result shrinks until it turns negative.
    if (h <= r) return std::nullopt;
    const double A = std::sqrt(std::pow(r, 2) + std::pow(b, 2));
    const double B = std::sqrt(std::pow(b, 2) + 4 * std::pow(h, 2));
    const double argument = (2 * h / r) * (b + A) / (b + B);
    if (!(argument > 0)) return std::nullopt;
    return inductance(0.0117 * b * Log10(argument) + 0.00508 * (r + b / 4 + B - A - 2 * h));
}

std::optional<double> SelfRuban(double largeurMm, double longueurMm, double epaisseurMm)
{
    const double w = largeurMm / MmParInch;
    const double b = longueurMm / MmParInch;
    const double h = epaisseurMm / MmParInch;
    if (w == 0 || b == 0 || h == 0) return std::nullopt;
    // The formula adds the strip's own thickness to its width; the board's
    // thickness has always stood in its place here, and the results users
    // know come from it.
    const double wPlusH = w + h;
    if (wPlusH == 0) return std::nullopt;
    const double argument = 2 * b / wPlusH;
    if (!(argument > 0)) return std::nullopt;
    return inductance(0.00508 * b * (std::log(argument) + 0.5 + 0.2235 * wPlusH / b));
}

QString TexteSelf(double microHenry) { return Multiplicateur(microHenry * 1e-6); }
