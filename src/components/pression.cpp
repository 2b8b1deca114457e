#include "components/pression.h"

#include <cmath>

#include "common/nombres.h"

namespace pression {

namespace {

// Row: from; column: to (hPa, mm H2O, mm Hg, Kg/cm², N/m²). Each factor is
// a constant of its own: a pair and its reverse are not always exact
// inverses (0.098039216 against 10.2).
constexpr double Facteurs[NombreUnites][NombreUnites] = {
    {0, 10.2, 0.750061683, 0.00102, 100},
    {0.098039216, 0, 0.073535459, 0.0001, 9.803921569},
    {1.333223684, 13.59888157, 0, 0.001359888157, 133.3223684},
    {980.3921569, 10000, 735.3545912, 0, 98039.21569},
    {0.01, 0.102, 0.00750061683, 0.0000102, 0},
};

constexpr int hPa = 0;
constexpr int mmH2O = 1;

bool estUnite(int u) { return u >= 0 && u < NombreUnites; }

} // namespace

std::optional<int> UniteCible(int source, int index)
{
    if (!estUnite(source) || index < 0 || index >= NombreUnites - 1) return std::nullopt;
    return index < source ? index : index + 1;
}

std::optional<double> Convertir(int source, int cible, double v)
{
    if (!estUnite(source) || !estUnite(cible) || source == cible) return std::nullopt;
    const double brut = v * Facteurs[source][cible];
    const double r = source == hPa && cible == mmH2O ? brut : Tronque(brut, 3);
    if (!std::isfinite(r)) return std::nullopt;
    return r;
}

} // namespace pression
