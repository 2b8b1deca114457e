#pragma once
// Constant-k band filters between two band edges F1 < F2, and the double-Pi
// band-pass filter. Plain numbers in ohms, hertz, henries and farads.

#include <optional>

// One full constant-k section: arm 1 across the line, arm 2 in the line,
// each inductance resonating with the capacitance of its arm at √(F1·F2).
//   band-pass: L2 and C2 in series in the line, L1 parallel to C1 across it;
//   band-stop: L2 parallel to C2 in the line, L1 in series with C1 across it.
struct SectionBande {
    double self1, capa1, self2, capa2;
};

// Nothing when Z is not positive, when the edges are not 0 < F1 < F2, or
// when a value is beyond what a double holds: no negative, infinite or
// empty result may reach the screen.
std::optional<SectionBande> PasseBande(double z, double f1, double f2);
std::optional<SectionBande> EliminationBande(double z, double f1, double f2);

// From the source Zin: C1 across, C2 and L1 in series, C3 across, L2 in
// series, C4 across the load Zout.
struct DoublePi {
    double c1, c2, l1, c3, l2, c4;
};

// F0 and the bandwidth in hertz. Nothing when an input is not positive,
// when the bandwidth reaches 2·F0 (the lower band edge F0 − BP/2 would be 0
// or below) or when a value is beyond what a double holds.
std::optional<DoublePi> CalculDoublePi(double f0, double bp, double zin, double zout);
