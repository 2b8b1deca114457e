#pragma once
// Lossless Pi, T and L matching networks between a resistance R on the input
// side and a smaller resistance r on the output side. Pure functions: the
// window FiltrePasseBasEnPi strings them together in its recomputations.
// Angles are in radians; reactances in ohms; every formula keeps the order
// of operations of the original design, since displayed digits depend on it.

#include <QString>
#include <optional>

namespace ReseauPi {

// The values that depend on R and r alone.
struct Bases {
    double N;  // geometric mean sqrt(r.R), ohms
    double T;  // ratio R / r
    double Pm; // phase of the plain L network, radians
    double Qm; // Q of the plain L network
};
// Not checked: the caller verifies that every member is finite.
Bases CalculBases(double R, double r);

// Pi / 180, with Pi() = 4 atan(1).
double RadiansParDegre();
double EnDegres(double radians);

// Scroll-bar positions before rounding: a phase in hundredths of a degree,
// a Q in tenths; and back.
double PositionPhase(double phase);
double PhaseDePosition(int position);
double PositionQ(double q);
double QDePosition(int position);

// True while Q is too small for a conventional or unconventional network.
bool QInsuffisant(double q, double T);
// Phase of the unconventional network (below Pm) for the loaded Q.
double PhaseNonConventionnelle(double q, double T);
// The Q implied by the unconventional phase. Twice cos Pu, not once: kept
// as the design has it, since the Q unconv shown and the choice between the
// two phases follow from it.
double QNonConventionnel(double Pu, double T);
// Phase of the conventional network (above Pm) for the loaded Q.
double PhaseConventionnelle(double q, double T);
double QConventionnel(double Pc, double T);

// Raises Q by steps of 0.01 until a network exists, then until the
// unconventional phase is above 0. With R equal to r (or rounding to it)
// the phase never leaves 0, so the search gives up after PassesMax passes
// in either loop, or when a value stops being finite.
struct RechercheQ {
    double Q;  // raised Q
    double Pu; // unconventional phase, computed from the Q before the last step
};
constexpr int PassesMax = 10000;
std::optional<RechercheQ> ReleverQ(double q, double T);

// Reactances of the Pi network (input shunt Xa, series Xb, output shunt Xc)
// and of its T dual (input series X1, shunt X2, output series X3).
struct Reactances {
    double Xa, Xb, Xc, X1, X2, X3;
    bool finies() const;
};
Reactances CalculReactances(double N, double T, double P);

// Component values from a reactance at the angular frequency w (rad/s).
double CapacitePicofarads(double X, double w);
double InductanceMicrohenrys(double X, double w);

// A reactance as shown: truncated to 3 decimals, general format.
QString TexteReactance(double x);
// A component as shown: written in the general format, read back from that
// text and truncated to 3 decimals.
QString TexteComposant(double valeur);

} // namespace ReseauPi
