/*
 * Solves the resonance formula; utilisable turns a zero or non-finite result into nothing.
 */
#include "circuits/thomson.h"

#include <cmath>

#include "common/maths.h"

namespace {
std::optional<double> utilisable(double x)
{
    if (x == 0 || !std::isfinite(x)) return std::nullopt;
    return x;
}
} // namespace

std::optional<double> FrequenceThomson(double L, double C)
{
    if (L == 0 || C == 0 || !(L * C > 0)) return std::nullopt;
    // Truncation comes first, so a result below 1 Hz becomes 0 and is dropped.
    return utilisable(std::trunc(1 / (2 * Pi() * std::sqrt(L * C))));
}

std::optional<double> ComplementThomson(double F, double X)
{
    if (F == 0 || X == 0) return std::nullopt;
    const double w = 2 * Pi() * F;
    return utilisable(1 / (std::pow(w, 2) * X));
}
