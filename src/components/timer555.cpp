#include "components/timer555.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/nombres.h"

namespace timer555 {

std::optional<Resistances> ResistancesAstable(double F, double C)
{
    if (F == 0 || C == 0) return std::nullopt;
    const double T = 1 / F;
    const double Rt = T / (C * Ln2);
    return Resistances{Rt / 7, 3 * Rt / 7};
}

std::optional<double> DureeMonostable(double R, double C)
{
    if (R == 0 || C == 0) return std::nullopt;
    return ConstanteMonostable * R * C;
}

QString TexteDuree(double T)
{
    struct Echelle {
        double seuil;
        double k; // T x k is the value in the unit, times 100
        const char* unite;
    };
    static constexpr Echelle echelles[] = {
        {1, 100, " s"}, {0.001, 1e5, " ms"}, {0.000001, 1e8, " µs"}, {1e-9, 1e11, " ns"}, {0, 1e14, " ps"},
    };
    // The first unit that T reaches; below a nanosecond, picoseconds.
    const Echelle* e = std::begin(echelles);
    while (T < e->seuil && e + 1 != std::end(echelles)) ++e;
    return QString::fromUtf8("Durée ") + FormatBlanc(std::trunc(T * e->k) / 100) + QString::fromUtf8(e->unite);
}

std::optional<RapportCyclique> CalculRapportCyclique(double F, double C, double D)
{
    if (F == 0 || C == 0 || D == 0) return std::nullopt;
    const double T = 1 / F;
    const double tR1 = T / 100; // R1 takes one hundredth of the period
    // C charges through R1 and P1a for tR1 + tA: 1 % of the period at D = 1,
    // 98 % at D = 99, a little below D in between. D sizes the potentiometer
    // by its travel from its end a.
    const double tA = (T - tR1) * (D - 1) / 100;
    const double tB = (T - tR1) - tA;
    const auto ohms = [C](double t) { return std::trunc(100 * t / (Ln2 * C)) / 100; };
    RapportCyclique r{};
    r.R1 = ohms(tR1);
    r.P1a = ohms(tA);
    r.P1b = ohms(tB);
    r.Potar = r.P1a + r.P1b;

    // One period of the output, 2000 twips wide: low, then high for the
    // duty cycle the window shows, D percent of the period. The low part
    // takes the rest, so the period keeps its width whatever the rounding
    // of the high part to whole twips.
    const int n = VersEntier(2000 * std::clamp(D, 0.0, 100.0) / 100);
    const float x = float(2000 - n);
    constexpr float X0 = 3960, Bas = 6240, Haut = 5640;
    const float xa = X0 + x, xb = X0 + x + float(n);
    r.onde = {{
        {X0, Bas, X0, Haut},
        {X0, Bas, xa, Bas},
        {xa, Bas, xa, Haut},
        {xa, Haut, xb, Haut},
        {xb, Haut, xb, Bas},
    }};
    return r;
}

} // namespace timer555
