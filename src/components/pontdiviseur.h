#pragma once
// A divider R1, potentiometer, R2 from the supply to ground, loaded by Rc
// from the wiper to ground. Ohms, volts, amperes; the wiper position in
// percent from the bottom. No widgets here.

#include <optional>

namespace pont {

struct Pont {
    double pa;           // potentiometer above the wiper
    double pb;           // below it
    double req;          // (R2 + Pb) in parallel with Rc
    double rtot;         // seen by the supply: R1 + Pa + Req
    double courant;      // drawn from the supply
    double tension;      // across the load
    double courantCharge;
};

// Nothing when a denominator is 0 (possible with negative values only) or
// a result is not finite.
std::optional<Pont> CalculPont(double ualim, double r1, double r2, double rc, double pot, double pos);

} // namespace pont
