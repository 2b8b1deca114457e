#pragma once
// The 555 timer circuits: resistors of the astable oscillator, duration of
// the monostable pulse, and the oscillator whose duty cycle a potentiometer
// sets at constant frequency. Seconds, farads, ohms, hertz; no widgets here.

#include <QString>
#include <array>
#include <optional>

namespace timer555 {

// ln 2 as the 555 windows write it: one charge or discharge between 1/3
// and 2/3 of the supply lasts 0.693 R C.
constexpr double Ln2 = 0.693;
// A monostable charges from 0 to 2/3 of the supply: 1.1 R C (ln 3).
constexpr double ConstanteMonostable = 1.1;

struct Resistances {
    double R1; // ohms
    double R2; // ohms, 3 x R1
};
// Astable oscillator at F with the capacitor C: the period of a 555 is
// 0.693 (R1 + 2 R2) C, so with R2 = 3 R1 the total Rt = T / (0.693 C)
// is 7 R1. Nothing when F or C is 0.
std::optional<Resistances> ResistancesAstable(double F, double C);

// Pulse duration 1.1 R C; nothing when R or C is 0.
std::optional<double> DureeMonostable(double R, double C);
// «Durée  4.77 s»: in s, ms, µs, ns or ps by size, truncated to 2 decimals.
QString TexteDuree(double T);

// A line of a drawing, end points in twips.
struct Segment {
    double x1, y1, x2, y2;
};

struct RapportCyclique {
    // Ohms, each truncated to 2 decimals; Potar is the sum of P1a and P1b.
    double R1, P1a, P1b, Potar;
    // One period of the output, five lines: an edge, the low part, an edge,
    // the high part (D percent of the period), an edge.
    std::array<Segment, 5> onde;
};
// F in hertz, C in farads, D the duty cycle in percent; nothing when one of
// them is 0.
std::optional<RapportCyclique> CalculRapportCyclique(double F, double C, double D);

} // namespace timer555
