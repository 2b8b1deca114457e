#include "components/condensateurs.h"

#include <algorithm>
#include <cmath>

#include "common/maths.h"
#include "common/nombres.h"

namespace condensateurs {

double CapacitePlane(double permittivite, double surface, double epaisseur)
{
    return ((permittivite * surface) / epaisseur) * Epsilon0;
}

double AngleMaximal(Construction c) { return c == Construction::Classique ? 180 : 90; }

std::optional<double> AngleEffectif(Construction c, double angle)
{
    if (angle > AngleMaximal(c)) return std::nullopt;
    switch (c) {
    case Construction::Classique: return angle;
    case Construction::PapillonSerie: return angle / 2;
    case Construction::PapillonParallele: break;
    }
    return angle * 2;
}

std::optional<Variable> CapaciteVariable(double mobiles, double fixes, double rayonExt, double rayonInt,
                                         double angle, double espacement)
{
    const double n = mobiles + fixes - 1;
    // One plate sector, in cm².
    const double s = (angle / 360) * (Pi() * (rayonExt * rayonExt - rayonInt * rayonInt));
    const double surface = n * s;
    // 0.0885 pF/cm: the permittivity of air for surfaces in cm² and spacings in cm.
    const double c = ((n * s * 0.0885) / espacement) / 1e12;
    if (!std::isfinite(surface) || !std::isfinite(c)) return std::nullopt;
    return Variable{surface, c};
}

int LignesDeLames(double lames)
{
    if (std::isnan(lames)) return 0;
    // Five lines stand for any larger set.
    const double r = std::clamp(lames, 0.0, 5.0);
    // Lines 0 to r - 1 are shown, that bound rounded half to even; short of
    // a full comb, the lines from r on, rounded the same way, are hidden
    // after them, which drops the last line of a count ending in a half.
    const int montrees = VersEntier(r - 1) + 1;
    return r < 5 ? std::min(montrees, VersEntier(r)) : montrees;
}

std::optional<Charge> ChargeCondensateur(double energie, double capacite, double courant)
{
    if (energie == 0 || capacite == 0 || courant == 0) return std::nullopt;
    // A negative energy or capacitance has no voltage.
    if (energie < 0 || capacite < 0) return std::nullopt;
    const double u = Tronque(std::sqrt((energie * 2) / capacite), 2);
    const double q = capacite * u;
    const double t = q / courant;
    if (!std::isfinite(u) || !std::isfinite(q) || !std::isfinite(t)) return std::nullopt;
    return Charge{u, q, t};
}

std::optional<double> CourantDecharge(double charge, double duree)
{
    if (duree == 0) return std::nullopt;
    const double i = charge / duree;
    if (!std::isfinite(i)) return std::nullopt;
    return i;
}

} // namespace condensateurs
