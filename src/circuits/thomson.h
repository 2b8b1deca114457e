#pragma once
// Resonance of an inductance and a capacitance, F = 1 / (2 pi sqrt(L C)),
// solved for whichever of the three is wanted. F in hertz, L in henries, C in
// farads. Nothing comes back when the inputs give no usable value (one of
// them 0, a negative product L C, an overflow): the fields then stay as
// they are.

#include <optional>

// Whole hertz, truncated toward zero.
std::optional<double> FrequenceThomson(double L, double C);
// The inductance for F and C, or, the formula being symmetric, the
// capacitance for F and L: 1 / ((2 pi F)^2 X).
std::optional<double> ComplementThomson(double F, double X);
