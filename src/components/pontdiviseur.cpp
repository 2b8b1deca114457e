/*
 * Splits the potentiometer at the wiper, puts the lower branch in parallel with the load, then
 * derives current, load voltage and load current in that order.
 */
#include "components/pontdiviseur.h"

#include <cmath>

namespace pont {

std::optional<Pont> CalculPont(double ualim, double r1, double r2, double rc, double pot, double pos)
{
    Pont p{};
    // For example, pos 25 on 10 kΩ gives Pa 7500 and Pb 2500.
    p.pa = (100 - pos) * pot / 100;
    p.pb = pos * pot / 100;
    const double bas = r2 + p.pb;
    if (bas + rc == 0 || rc == 0) return std::nullopt;
    p.req = bas * rc / (bas + rc);
    p.rtot = p.req + (r1 + p.pa);
    if (p.rtot == 0) return std::nullopt;
    p.courant = ualim / p.rtot;
    p.tension = p.courant * p.req;
    p.courantCharge = p.tension / rc;
    for (double x : {p.pa, p.pb, p.req, p.rtot, p.courant, p.tension, p.courantCharge})
        if (!std::isfinite(x)) return std::nullopt;
    return p;
}

} // namespace pont
