#pragma once
// Loading coil of a dipole shorter than a half wave, one coil in each arm.
// The design equation works in feet for lengths and inches for the wire
// diameter, the frequency in MHz. No widgets here.

#include <QString>
#include <optional>

struct SelfDeCharge {
    double XL; // coil reactance, ohms, truncated to 2 decimals
    double L;  // coil inductance, henries, from the truncated XL
    QString txtXL;
    QString txtL;
};

// A total length A and a coil distance B from the centre (feet), a wire
// diameter d (inches), a frequency F (MHz). Nothing when an input is 0 or
// negative, when the coils would not lie inside the arms (2 B >= A) or
// beyond the quarter wave (234 / F <= B), or when the dipole needs no
// loading (XL <= 0): the window then empties its results.
std::optional<SelfDeCharge> CalculSelfDeCharge(double A, double B, double d, double F);
