#pragma once
// The diameter of a round wire from its cross-section, in the length unit
// whose square is the section's (mm² gives mm). No widgets here.

#include <optional>

// 2 sqrt(S / pi). Nothing for a negative section, which no wire has.
std::optional<double> DiametreDeSection(double section);
