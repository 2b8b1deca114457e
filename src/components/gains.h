#pragma once
// Ratios to decibels and back: 10 log for powers, 20 log for voltages.
// No widgets here.

#include <optional>

namespace gains {

inline constexpr double Puissance = 10;
inline constexpr double Tension = 20;

// facteur * log10(sortie / entree). Nothing for a ratio of 0 or below, or
// one that is not finite: it has no logarithm.
std::optional<double> Decibels(double sortie, double entree, double facteur);

// 10 ^ (db / facteur). Nothing when it overflows.
std::optional<double> GainDeDecibels(double db, double facteur);

} // namespace gains
