#pragma once
// The unit lists of the 555 windows, in list order.

#include "common/barreunite.h"

namespace timer555 {
inline constexpr Unite UnitesFrequence[] = {{"Hz", 1}, {"KHz", 1000}};
inline constexpr Unite UnitesCapacite[] = {{"µF", 1e-6}, {"nF", 1e-9}, {"pF", 1e-12}};
inline constexpr Unite UnitesResistance[] = {{"Ohms", 1}, {"KOhms", 1000}, {"MOhms", 1000000}};
} // namespace timer555
