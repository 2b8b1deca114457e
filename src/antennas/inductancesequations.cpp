#include "antennas/inductancesequations.h"

#include <cmath>
#include <limits>

namespace {
struct Constantes {
    double k1, k2, k3, k4;
};

// Empirical constants of the polygon-loop formula, per number of sides: K1
// is 0.002 a side, the hexagon uses the triangle's K3 and K4.
bool constantes(int nbreCotes, Constantes& c)
{
    switch (nbreCotes) {
    case 3: c = {0.006, 1.1547, 0.65533, 0.1348}; return true;
    case 4: c = {0.008, 1.4142, 0.37942, 0.3333}; return true;
    case 6: c = {0.012, 2.0, 0.65533, 0.1348}; return true;
    case 8: c = {0.016, 2.613, 0.75143, 0.07153}; return true;
    default: return false;
    }
}
} // namespace

double InductancePolygone(int nbreCotes, double nbreSpires, double longueurCote,
                          double diametreConducteur)
{
    constexpr double Aucune = std::numeric_limits<double>::quiet_NaN();
    Constantes c;
    if (!constantes(nbreCotes, c)) return Aucune;
    // The constants are fitted to the side s and the conductor's diameter b
    // in centimetres, for a result in microhenries:
    //   L = K1 N² s [ln(K2 s N / ((N + 1) b)) + K3 + K4 (N + 1) b / (s N)]
    const double N = nbreSpires;
    const double s = longueurCote * 100;
    const double b = diametreConducteur * 100;

    const double argument = c.k2 * s * N / ((N + 1) * b);
    // Also refuses a NaN argument.
    if (!(argument > 1)) return Aucune;
    const double crochet = std::log(argument) + c.k3 + c.k4 * (N + 1) * b / (s * N);
    const double l = c.k1 * N * N * s * crochet;
    // A conductor of no thickness would make the loop's inductance infinite.
    return std::isfinite(l) && l > 0 ? l : Aucune;
}
