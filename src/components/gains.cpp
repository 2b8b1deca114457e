/*
 * Converts an output-to-input ratio into decibels with the caller's factor, and decibels back into
 * a ratio.
 */
#include "components/gains.h"

#include <cmath>

#include "common/maths.h"

namespace gains {

std::optional<double> Decibels(double sortie, double entree, double facteur)
{
    const double rapport = sortie / entree;
    // A zero input makes the ratio infinite or NaN; both are refused here.
    if (!std::isfinite(rapport) || rapport <= 0) return std::nullopt;
    return facteur * Log10(rapport);
}

std::optional<double> GainDeDecibels(double db, double facteur)
{
    const double g = std::pow(10.0, db / facteur);
    if (!std::isfinite(g)) return std::nullopt;
    return g;
}

} // namespace gains
