#include "circuits/filtresbande.h"

#include <cmath>
#include <initializer_list>

#include "common/maths.h"

namespace {

// Zero would write an empty result, and nothing infinite may be shown.
bool utilisables(std::initializer_list<double> valeurs)
{
    for (double v : valeurs)
        if (!std::isfinite(v) || v == 0) return false;
    return true;
}

bool bandeValide(double z, double f1, double f2) { return z > 0 && f1 > 0 && f1 < f2; }

std::optional<SectionBande> siUtilisable(const SectionBande& s)
{
    if (!utilisables({s.self1, s.capa1, s.self2, s.capa2})) return std::nullopt;
    return s;
}

} // namespace

std::optional<SectionBande> PasseBande(double z, double f1, double f2)
{
    if (!bandeValide(z, f1, f2)) return std::nullopt;
    const double pi = Pi();
    SectionBande s;
    s.self1 = (f2 - f1) * z / (((4 * pi) * f2) * f1);
    s.self2 = z / ((f2 - f1) * pi);
    s.capa1 = 1 / ((pi * z) * (f2 - f1));
    s.capa2 = (f2 - f1) / ((((4 * pi) * z) * f2) * f1);
    return siUtilisable(s);
}

std::optional<SectionBande> EliminationBande(double z, double f1, double f2)
{
    if (!bandeValide(z, f1, f2)) return std::nullopt;
    const double pi = Pi();
    SectionBande s;
    s.self1 = z / ((f2 - f1) * (4 * pi));
    s.self2 = (f2 - f1) * z / ((pi * f2) * f1);
    s.capa1 = (f2 - f1) / (((pi * z) * f2) * f1);
    s.capa2 = 1 / (((4 * pi) * z) * (f2 - f1));
    return siUtilisable(s);
}

std::optional<DoublePi> CalculDoublePi(double f0, double bp, double zin, double zout)
{
    if (!(f0 > 0) || !(bp > 0) || !(zin > 0) || !(zout > 0)) return std::nullopt;
    const double f1 = f0 - bp / 2;
    const double f2 = f0 + bp / 2;
    if (!(f1 > 0)) return std::nullopt;

    const double deuxPi = Pi() + Pi();
    const double w1 = f1 * deuxPi;
    const double w2 = f2 * deuxPi;
    const double w0 = f0 * deuxPi;
    // The output side is designed at √2·F0 rather than F0, as this filter
    // always has been; kept so that its values do not change.
    const double wSortie = (std::sqrt(2.0) * f0) * deuxPi;

    const double la = zin / (w2 - w1);
    const double ca = 1 / ((w1 + w2) * zin);
    const double zm = std::sqrt(zout * zin);
    const double lb = zm / (w2 - w1);
    const double cc = 1 / (std::pow(w1, 2) * lb);
    // C2 and L1 form one series resonator in the line: tuned to F0 with the
    // whole of L1, it lets the band through. Tuned to F2 with La alone, it
    // would resonate at F2·√(La/(La + Lb)), well below the band.
    const double cb = 1 / (std::pow(w0, 2) * (la + lb));
    const double le = zm / wSortie;
    const double cf = 1 / (zm * wSortie);
    const double lg = zout / wSortie;
    const double ch = 1 / (zout * wSortie);

    const DoublePi d{ca, cb, la + lb, cc + cf, le + lg, ch};
    if (!utilisables({d.c1, d.c2, d.l1, d.c3, d.l2, d.c4})) return std::nullopt;
    return d;
}
