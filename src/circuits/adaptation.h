#pragma once
// Tap of a coil for impedance matching: the impedance seen at a tap grows
// with the square of the turns counted from the cold end, so Z1 at N1 turns
// gives N2 = √(Z2 · N1² / Z1) turns for Z2.

#include <QString>
#include <optional>

// Nothing when an input is 0, Z1 or Z2 is negative, or the result is not a
// number that can be shown.
std::optional<double> SpiresPourZ2(double z1, double spiresZ1, double z2);

// Turns truncated to 1 decimal (« 6.7»; below 0.1 turn « 0»).
QString TexteSpiresZ2(double spires);
