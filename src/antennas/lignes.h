#pragma once
// Characteristic impedance of a feed line from its cross-section, and the
// cross-section from the impedance. Lengths in any one unit (the windows
// type millimetres): only their ratios enter the formulas. Every function
// gives nothing when the inputs describe no line (a length not above zero,
// conductors that overlap) or when the result is not a finite number.

#include <optional>

// Relative permittivities offered for the round coaxial line.
namespace Permittivite {
constexpr double Air = 1;
constexpr double PTFE = 2;
// Solid polyethylene, velocity factor 1 / sqrt(2.3) = 0.66.
constexpr double Polyethylene = 2.3;
} // namespace Permittivite

// Round coaxial line: outer conductor's inner diameter D, inner conductor's
// diameter d, dielectric of relative permittivity epsilon.
// Z = 138 log10(D / d) / sqrt(epsilon).
std::optional<double> ZCoaxCylindrique(double D, double d, double epsilon);

// Round conductor of diameter d inside a square tube of inner side D, air.
// Z = 138 log10(1.07 D / d), and its inverse for D.
std::optional<double> ZCoaxCarre(double D, double d);
std::optional<double> CoteCoaxCarre(double Z, double d);

// Two parallel wires of diameter d, spaced D centre to centre, air.
// Z = 276 log10(2 D / d), and its inverse for D.
std::optional<double> ZEchelle(double ecart, double d);
std::optional<double> EcartEchelle(double Z, double d);
