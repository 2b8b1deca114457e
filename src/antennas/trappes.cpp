#include "antennas/trappes.h"

#include "common/maths.h"
#include "common/nombres.h"

#include <cmath>

const std::array<CoaxTrappe, 46>& ListeCoaxTrappes()
{
    static const std::array<CoaxTrappe, 46> liste{{
        {"KX3B", 30.48, 0.1, 50, 0.659},
        {"RG 6", 18.6, 0.266, 75, 0.75},
        {"RG 8X", 26, 0.242, 52, 0.75},
        {"RG 8", 29.5, 0.405, 52, 0.66},
        {"RG 8 foam", 25.4, 0.405, 50, 0.8},
        {"RG 8A", 29.5, 0.405, 52, 0.66},
        {"RG 9", 30, 0.42, 51, 0.66},
        {"RG 9A", 30, 0.42, 51, 0.66},
        {"RG 9B", 30.8, 0.42, 50, 0.66},
        {"RG 11", 20.6, 0.405, 75, 0.66},
        {"RG 11 foam", 16.9, 0.405, 75, 0.8},
        {"RG 11A", 20.6, 0.405, 75, 0.66},
        {"RG 12", 20.6, 0.475, 75, 0.66},
        {"RG 12A", 20.6, 0.475, 75, 0.66},
        {"RG 17", 29.5, 0.87, 52, 0.66},
        {"RG 17A", 29.5, 0.87, 52, 0.66},
        {"RG 55", 29.5, 0.216, 53.5, 0.66},
        {"RG 55A", 30.8, 0.216, 50, 0.66},
        {"RG 55B", 29.5, 0.216, 53.5, 0.66},
        {"RG 58", 28.5, 0.195, 53.5, 0.66},
        {"RG 58 foam", 28.5, 0.195, 53.5, 0.79},
        {"RG 58A", 28.5, 0.195, 53.5, 0.66},
        {"RG 58B", 28.5, 0.195, 53.5, 0.66},
        {"RG 58C", 30.8, 0.195, 50, 0.66},
        {"RG 58U", 26.5, 0.194, 53.5, 0.73},
        {"RG 59", 21, 0.242, 73, 0.66},
        {"RG 59 foam", 16.9, 0.242, 75, 0.79},
        {"RG 59A", 21, 0.242, 73, 0.66},
        {"RG 62", 13.5, 0.242, 93, 0.86},
        {"RG 62 foam", 13.4, 0.242, 95, 0.79},
        {"RG 62A", 13.5, 0.242, 93, 0.86},
        {"RG 62B", 13.5, 0.242, 93, 0.86},
        {"RG 133", 16.2, 0.405, 95, 0.66},
        {"RG 141", 29.4, 0.19, 50, 0.7},
        {"RG 141A", 29.4, 0.19, 50, 0.7},
        {"RG 142", 29.4, 0.206, 50, 0.7},
        {"RG 142A", 29.4, 0.206, 50, 0.7},
        {"RG 142B", 29.4, 0.195, 50, 0.7},
        {"RG 174", 30.8, 0.1, 50, 0.66},
        {"RG 213", 30.8, 0.405, 50, 0.66},
        {"RG 214", 30.8, 0.425, 50, 0.66},
        {"RG 215", 30.8, 0.475, 50, 0.66},
        {"RG 216", 20.6, 0.425, 75, 0.66},
        {"RG 223", 30.8, 0.212, 50, 0.66},
        {"9913", 24, 0.405, 50, 0.84},
        {"9914", 26, 0.405, 50, 0.78},
    }};
    return liste;
}

namespace {

bool positifFini(double x) { return std::isfinite(x) && x > 0; }

// Single-layer coil formula on the winding's centre line, in µH.
double Inductance(double D, double N, double longueur)
{
    return (std::pow(D, 2) * std::pow(N, 2)) / (18 * D + 40 * longueur);
}

// The wound length plus a one-inch tail at each end, in inches.
double LongueurCable(double pi, double D, double N) { return pi * D * N + 2; }

double ArrondiA(double x, double k) { return std::trunc(x * k + 0.5) / k; }

} // namespace

bool EntreesTrappeValides(const EntreesTrappe& e)
{
    return positifFini(e.frequence) && positifFini(e.capaParFt) && positifFini(e.diamCoax)
        && positifFini(e.diamNoyau);
}

QString MessageMandrinMinimum(double diamCoax)
{
    return QStringLiteral("Diamètre de mandrin minimum : ") + FormatBlanc(Tronque(diamCoax * 7 * 25.4, 2));
}

BilanTrappe CalculerTrappe(const EntreesTrappe& e, const std::function<bool()>& avantPas,
                           const std::function<void(double, double)>& apresPas)
{
    BilanTrappe bilan;
    if (!EntreesTrappeValides(e)) return bilan;

    const double pi = Pi();
    const double cin = e.capaParFt / 12; // pF per inch
    const double omega = 2 * pi * e.frequence;
    const double d = e.diamCoax;
    const double D = e.diamNoyau + e.diamCoax; // winding's centre line

    double N = std::trunc(570 / e.frequence * std::sqrt(d / (std::pow(D, 3) * cin))) + 0.5;
    if (!std::isfinite(N)) return bilan;

    double xl = 0, xc = 0, L = 0, C = 0, pas = 0, longueur = 0;
    while (std::abs(xc - xl) >= 1e-8 || L == 0 || C == 0) {
        if (avantPas && !avantPas()) {
            bilan.fin = FinTrappe::Interrompu;
            return bilan;
        }
        ++bilan.passes;
        // The step shrinks with the gap between the reactances, so a start
        // far from the solution may never get there: after this many passes
        // the former is deemed too small for the cable.
        if (bilan.passes > PassesMaxTrappe) {
            bilan.passes = PassesMaxTrappe;
            bilan.fin = FinTrappe::Limite;
            bilan.message = MessageMandrinMinimum(d);
            return bilan;
        }
        longueur = N * d;
        L = Inductance(D, N, longueur);
        C = LongueurCable(pi, D, N) * cin;
        xl = omega * L;
        xc = 1e6 / (C * omega);
        // An overshoot far past the solution can send N through the point
        // where a denominator vanishes: nothing sensible is left to show.
        if (!std::isfinite(xl) || !std::isfinite(xc)) return bilan;
        pas = std::abs(xc - xl) / 1000;
        N = N + (xc > xl ? 1 : xc < xl ? -1 : 0) * pas; // grows while XC is the larger
        bilan.xl = xl;
        bilan.xc = xc;
        if (apresPas) apresPas(xl, xc);
    }

    N = N - pas;
    L = Inductance(D, N, longueur);
    C = LongueurCable(pi, D, N) * cin;
    const double cable = LongueurCable(pi, D, N);
    // It can settle where the coil formula no longer describes a coil
    // (negative turns or reactances): that is no trap to build.
    if (!positifFini(N) || !positifFini(L) || !positifFini(C) || !positifFini(cable)) return bilan;

    const double inductance = ArrondiA(L, L < 1 ? 1000 : 100);
    const double capacitance = ArrondiA(C, C < 10 ? 100 : 10);
    const double tours = Tronque(N, 2);
    const double bobinage = Tronque(N * d, 2) * 25.4;
    const double coaxial = Tronque(cable * 25.4, 2);
    const double effective = std::trunc(cable * 8.8 + 0.5) / 10; // 0.88 × cable length, inches
    const double effectiveMm = Tronque(effective * 25.4, 2);
    // Absurd inputs can settle on values that overflow once scaled for
    // display: an empty field would pass for a result.
    for (double x : {inductance, capacitance, tours, bobinage, coaxial, effectiveMm})
        if (!std::isfinite(x)) return bilan;

    SortiesTrappe& s = bilan.sorties;
    s.inductance = FormatGeneral(inductance);
    s.capacitance = FormatGeneral(capacitance);
    s.nombreTours = FormatGeneral(tours);
    s.longueurBobinage = FormatGeneral(bobinage);
    s.longueurCoaxial = FormatGeneral(coaxial);
    s.longueurEffective = FormatGeneral(effectiveMm);
    bilan.fin = FinTrappe::Converge;
    return bilan;
}
