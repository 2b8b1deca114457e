/*
 * Converts a core's AL and turn count into henries, and a turn count into a scroll bar position in
 * tenths held to the bar's range.
 */
#include "circuits/tores.h"

#include <algorithm>
#include <cmath>

#include "common/nombres.h"

ResultatTore InductanceTore(Noyau noyau, double AL, double spires, double epaisseur, double diametreInterieur,
                            double diametreExterieur)
{
    using Etat = ResultatTore::Etat;
    ResultatTore r;
    // Any zero input returns the default Incomplet result, checked before the sign of AL.
    if (AL == 0 || spires == 0 || epaisseur == 0 || diametreInterieur == 0 || diametreExterieur == 0) return r;
    if (AL < 0) {
        r.etat = Etat::SansResultat;
        return r;
    }
    // µH for powdered iron, mH for ferrite, then henries.
    const double henries = noyau == Noyau::FerPulverise ? AL * std::pow(spires, 2) / 10000 * 1e-6
                                                        : AL * std::pow(spires, 2) / 1e6 * 1e-3;
    r.etat = std::isfinite(henries) ? Etat::Calcule : Etat::Impossible;
    r.henries = henries;
    return r;
}

PositionSpires PositionDesSpires(double spires)
{
    constexpr int Haut = 32767;
    const double dixiemes = ArrondiPair(spires * 10);
    if (dixiemes >= 0 && dixiemes <= Haut) return {VersEntier(dixiemes), true};
    // Example: 4000 turns give 40000 tenths, held at 32767 with dansLaPlage false; a negative
    // count gives 0.
    return {dixiemes > Haut ? Haut : 0, false};
}
