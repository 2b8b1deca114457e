#pragma once
// A moving-coil meter made into an ammeter (a resistor across it) or a
// voltmeter (a resistor in series). Ohms, amperes, volts. No widgets here.

#include <optional>

namespace shunts {

// The resistor across a meter of internal resistance rint and full-scale
// current idev that makes imax its full scale. Nothing when imax is not
// above idev (equal up to rounding counts as equal), or when no positive,
// finite resistor comes out: no shunt can make a meter less sensitive.
std::optional<double> ResistanceShunt(double rint, double idev, double imax);

// The resistor in series that makes umax the meter's full scale. Nothing
// when umax is not above the meter's own full-scale voltage idev * rint
// (equal up to rounding needs none), or when no positive, finite resistor
// comes out.
std::optional<double> ResistanceSerie(double rint, double idev, double umax);

} // namespace shunts
