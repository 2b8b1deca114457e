#pragma once
// Pressure units, converted with fixed factors. No widgets here.

#include <optional>

namespace pression {

// In the order of the lists: hPa, mm H2O, mm Hg, Kg/cm², N/m².
inline constexpr int NombreUnites = 5;

// The unit of entry `index` of the target list of `source`: the four other
// units, in list order. Nothing for an index outside 0 to 3.
std::optional<int> UniteCible(int source, int index);

// v from `source` to `cible`, truncated to 3 decimals, except hPa to mm H2O
// which stays as computed. Nothing for the same unit, a unit outside the
// list, or a result that is not finite.
std::optional<double> Convertir(int source, int cible, double v);

} // namespace pression
