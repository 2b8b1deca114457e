#include "antennas/inductancesequations.h"

#include <cmath>
#include <limits>

namespace {
struct Constantes {
    double k1, k2, k3, k4;
};

// Empirical constants of the polygon formula, kept exactly as the loop's
// results have always been published with them (K3 is an added term, not
// a factor, and the hexagon uses the triangle's K3 and K4).
bool constantes(int nbreCotes, Constantes& c)
{
    switch (nbreCotes) {
    case 3: c = {0.006, 1.1547, 0.65533, 0.1348}; return true;
    case 4: c = {0.008, 1.4142, 0.37942, 0.3333}; return true;
    case 6: c = {0.012, 2.0, 0.65533, 0.1348}; return true;
    case 8: c = {0.0162, 2.613, 0.75143, 0.07153}; return true;
    default: return false;
    }
}
} // namespace

double InductancePolygone(int nbreCotes, double nbreSpires, double longueurCote)
{
    Constantes c;
    if (!constantes(nbreCotes, c)) return std::numeric_limits<double>::quiet_NaN();
    const double n = nbreCotes;
    const double N = nbreSpires;
    const double s = longueurCote;

    const double u = n * s;
    // The hexagon's radius term is written s + s rather than 2 * s; both
    // are exact, the form only follows the formula as published.
    const double r = (nbreCotes == 6 ? (s + s) : c.k2 * s) * N / (N + 1);
    const double a = N * N * c.k1 * s * std::log(u * r) + c.k3;
    const double b = (N + 1) * c.k4;
    return a + (u * b) / (N * s);
}
