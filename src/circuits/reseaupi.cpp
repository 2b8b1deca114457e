/*
 * Pure functions for the matching network, with no shared state. CalculBases gives N, T, Pm and Qm
 * from R and r. ReleverQ raises a loaded Q until a network exists and its unconventional phase is
 * positive. CalculReactances turns N, T and a chosen phase into the Pi reactances and their T
 * duals. The remaining functions convert reactances into component values, convert between phases,
 * Q and scroll-bar positions, and format values for display.
 */
#include "circuits/reseaupi.h"

#include <cmath>

#include "common/maths.h"
#include "common/nombres.h"

namespace ReseauPi {

Bases CalculBases(double R, double r)
{
    Bases b;
    // With R = 200 and r = 50, N = 100, T = 4 and Qm = sqrt(3).
    b.N = std::sqrt(r * R);
    b.T = R / r;
    b.Pm = ArcCos(std::sqrt(1 / b.T));
    b.Qm = std::sqrt(b.T - 1);
    return b;
}

double RadiansParDegre() { return Pi() / 180; }

double EnDegres(double radians) { return radians / RadiansParDegre(); }

// A quarter turn, pi/2, gives position 9000, and PhaseDePosition(9000) returns it.
double PositionPhase(double phase) { return phase * 100 / RadiansParDegre(); }

double PhaseDePosition(int position) { return position / 100.0 * RadiansParDegre(); }

// A Q of 2.5 gives position 25.
double PositionQ(double q) { return q * 10; }

double QDePosition(int position) { return position / 10.0; }

bool QInsuffisant(double q, double T)
{
    const double q2 = std::pow(q, 2);
    // The two tested terms are the radicands of the unconventional and conventional phase
    // formulas. With T = 4 the test stays true until q² reaches 3, that is q ≈ 1.732, which is Qm.
    return q2 - T + 2 - 1 / T < 0 || q2 - T + 1 < 0;
}

double PhaseNonConventionnelle(double q, double T)
{
    return ArcCos((std::sqrt(T) + q * std::sqrt(std::pow(q, 2) - T + 1)) / (std::pow(q, 2) + 1));
}

double QNonConventionnel(double Pu, double T)
{
    return std::fabs((std::sqrt(T) - 2 * std::cos(Pu)) / std::sin(Pu));
}

double PhaseConventionnelle(double q, double T)
{
    return ArcCos((2 * (std::sqrt(1 / T) + std::sqrt(T)) - q * std::sqrt(std::pow(q, 2) - T + 2 - 1 / T))
                  / (std::pow(q, 2) + 4));
}

double QConventionnel(double Pc, double T)
{
    return std::fabs((std::sqrt(1 / T) + std::sqrt(T) - 2 * std::cos(Pc)) / std::sin(Pc));
}

std::optional<RechercheQ> ReleverQ(double q, double T)
{
    if (!std::isfinite(q) || !std::isfinite(T)) return std::nullopt;
    // Each loop has its own budget of PassesMax steps.
    int passes = 0;
    while (QInsuffisant(q, T)) {
        if (++passes > PassesMax) return std::nullopt;
        q = q + 0.01;
    }
    double Pu = PhaseNonConventionnelle(q, T);
    passes = 0;
    // Pu is recomputed before Q moves on: the phase kept is that of the Q
    // one step below the Q returned.
    while (Pu <= 0) {
        if (++passes > PassesMax) return std::nullopt;
        Pu = PhaseNonConventionnelle(q, T);
        q = q + 0.01;
    }
    if (!std::isfinite(Pu) || !std::isfinite(q)) return std::nullopt;
    return RechercheQ{q, Pu};
}

bool Reactances::finies() const
{
    return std::isfinite(Xa) && std::isfinite(Xb) && std::isfinite(Xc) && std::isfinite(X1) && std::isfinite(X2)
        && std::isfinite(X3);
}

Reactances CalculReactances(double N, double T, double P)
{
    Reactances x;
    // A denominator of 0 makes the reactance infinite; finies() lets the caller catch this.
    x.Xa = N * std::sin(P) / (std::cos(P) * std::sqrt(1 / T) - 1);
    x.Xb = N * std::sin(P);
    x.Xc = N * std::sin(P) / (std::cos(P) * std::sqrt(T) - 1);
    const double n2 = std::pow(N, 2);
    // Each T element is -N² over the Pi element at the opposite place: X1 from Xc, X3 from Xa.
    x.X1 = -n2 / x.Xc;
    x.X2 = -n2 / x.Xb;
    x.X3 = -n2 / x.Xa;
    return x;
}

// With X = 100 and w = 1e7, this gives 1000 pF; InductanceMicrohenrys gives 10 µH for the same
// values.
double CapacitePicofarads(double X, double w) { return std::pow(10.0, 12) * 1 / (std::fabs(X) * w); }

double InductanceMicrohenrys(double X, double w) { return std::pow(10.0, 6) * std::fabs(X) / w; }

QString TexteReactance(double x) { return FormatGeneral(Tronque(x, 3)); }

QString TexteComposant(double valeur)
{
    const QString brut = FormatGeneral(valeur);
    const std::optional<double> relu = LectureStricte(brut);
    // When the general-format text cannot be read back, it is shown untruncated.
    if (!relu) return brut;
    return FormatGeneral(Tronque(*relu, 3));
}

} // namespace ReseauPi
