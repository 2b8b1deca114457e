#include "common/maths.h"

#include <cmath>

double Pi() { return 4 * std::atan(1.0); }

double Log10(double x) { return std::log(x) / std::log(10.0); }

double ArcTan2(double y, double x)
{
    const double p = 4 * std::atan(1.0);
    // Below 1e-7 the quotient y / x is treated as infinite, whatever x's sign.
    double r = std::fabs(x) < 1e-7 ? p / 2 : std::fabs(std::atan(y / x));
    if (x < 0) r = p - r;
    if (y < 0) r = -r;
    return r;
}

double ArcCos(double x) { return ArcTan2(std::sqrt(1 - std::pow(x, 2)), x); }
