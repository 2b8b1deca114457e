#include "components/shunts.h"

#include <cmath>

namespace shunts {

namespace {
// A value typed equal to the meter's own differs from the one computed from
// its data by rounding alone (50 times 1e-6 is not exactly 0.00005): within
// a few parts in 10^12 the two are the same, and no resistor makes them
// apart.
bool egal(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::fabs(b); }

std::optional<double> positive(double r)
{
    if (!std::isfinite(r) || r <= 0) return std::nullopt;
    return r;
}
} // namespace

std::optional<double> ResistanceShunt(double rint, double idev, double imax)
{
    if (imax <= idev || egal(imax, idev)) return std::nullopt;
    // Written as Idev Rint / (Imax (1 - Idev / Imax)), in this order: the
    // last digit of the result depends on it.
    return positive((idev * rint) / (imax * (1 - idev / imax)));
}

std::optional<double> ResistanceSerie(double rint, double idev, double umax)
{
    if (umax < idev * rint || egal(umax, idev * rint)) return std::nullopt;
    return positive((umax - idev * rint) / idev);
}

} // namespace shunts
