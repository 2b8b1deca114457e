/*
 * Sizes a small transformer. The windings' powers add up to a total, and the efficiency table
 * turns that total into the primary power. The primary power then sizes the core and its turns per
 * volt. Each winding's current picks a density and a wire diameter. One interpolation helper reads
 * both piecewise-linear tables.
 */
#include "components/transfo.h"

#include <array>
#include <cmath>

#include "common/maths.h"

namespace transfo {
namespace {

struct Point {
    double puissance; // VA
    double pourcent;
};

// Efficiency by apparent power. The 1000 VA row continues the rise of the
// rows below it.
constexpr std::array<Point, 8> TableRendement{{
    {5, 60}, {10, 70}, {25, 80}, {50, 85}, {100, 90}, {250, 91}, {500, 92}, {1000, 94}}};

constexpr std::array<Point, 8> TablePerteFil{{
    {25, 12}, {50, 10}, {100, 8}, {200, 6}, {400, 5}, {500, 4.5}, {750, 4}, {1000, 3.5}}};

// A straight line between two rows: 30 VA between 25 and 50 VA gives 80 + 5·5/25 = 81 %.
double Interpole(const Point& bas, const Point& haut, double p)
{
    return bas.pourcent + (haut.pourcent - bas.pourcent) * (p - bas.puissance) / (haut.puissance - bas.puissance);
}

} // namespace

double NetaTransfo(double puissance)
{
    // The negated test sends NaN and anything up to 5 VA to the first row.
    if (!(puissance > TableRendement.front().puissance)) return TableRendement.front().pourcent / 100;
    for (std::size_t k = 0; k + 1 < TableRendement.size(); ++k) {
        // Intervals are open below and closed above, so 10 VA exactly reads 70 %.
        if (TableRendement[k].puissance < puissance && puissance <= TableRendement[k + 1].puissance)
            return Interpole(TableRendement[k], TableRendement[k + 1], puissance) / 100;
    }
    return TableRendement.back().pourcent / 100;
}

double PerteFil(double puissance)
{
    for (std::size_t k = 0; k + 1 < TablePerteFil.size(); ++k) {
        // Both ends are closed, so a row's own power gives the row's value: 100 VA gives 8 %.
        if (TablePerteFil[k].puissance <= puissance && puissance <= TablePerteFil[k + 1].puissance)
            return Interpole(TablePerteFil[k], TablePerteFil[k + 1], puissance) / 100;
    }
    // Below 25 VA, above 1000 VA or NaN, there is no allowance.
    return 0;
}

double DensiteCourant(double puissance)
{
    if (puissance <= 50) return 4;
    if (puissance <= 100) return 3.5;
    if (puissance <= 200) return 3;
    if (puissance <= 500) return 2.5;
    return 2;
}

std::optional<double> DiametreFil(double section)
{
    if (!std::isfinite(section) || section < 0) return std::nullopt;
    if (section == 0) return 0.0; // also for -0, which would be written "-0"
    return 2 * std::sqrt(section / Pi());
}

std::optional<double> DiametreEnroulement(double puissanceAffichee, double tension, double puissanceStockee)
{
    if (tension == 0) return std::nullopt;
    const double courant = puissanceAffichee / tension;
    // The stored power picks the density, not the shown one: 60 VA stored gives 3.5 A/mm².
    const double section = courant / DensiteCourant(puissanceStockee);
    return DiametreFil(section);
}

std::optional<Puissances> PuissancesTransfo(std::span<const double> puissancesEnroulements)
{
    double totale = 0;
    bool trouve = false;
    for (double p : puissancesEnroulements) {
        // Windings left at 0 add nothing and do not count as found.
        if (p != 0) {
            totale += p;
            trouve = true;
        }
    }
    if (!trouve || !std::isfinite(totale)) return std::nullopt;
    // For example, 100 VA at 90 % efficiency draws 111.1 VA.
    return Puissances{totale, totale / NetaTransfo(totale)};
}

std::optional<Tole> QualiteTole(int index)
{
    switch (index) {
    case 0: return Tole{QStringLiteral("3.6 W/Kg"), 1.2};
    case 1: return Tole{QString::fromUtf8("1.1 à 1.6 W/Kg"), 1};
    case 2: return Tole{QStringLiteral("0.6 W/Kg"), 0.8};
    default: return std::nullopt;
    }
}

std::optional<Noyau> CalculNoyau(double puissancePrimaire, double coefficient, double induction)
{
    if (!std::isfinite(puissancePrimaire) || puissancePrimaire <= 0) return std::nullopt;
    Noyau n{};
    // Example: 100 VA gives 11 cm² raw; with a coefficient of 1, a is about 1.66 cm and the
    // primary takes about 4.1 turns per volt at 1 T.
    n.sectionBrute = 1.1 * std::sqrt(puissancePrimaire);
    n.sectionCorrigee = coefficient * n.sectionBrute;
    n.a = std::sqrt(n.sectionCorrigee) / 2;
    // Faraday at 50 Hz: N / U = 10^4 / (4.44 f B S), S in cm^2.
    n.spiresParVolt = 1e4 / (4.44 * 50.0 * induction * n.sectionCorrigee);
    // At 100 VA the allowance is 8 %, so the secondaries get about 4.42 turns per volt.
    n.spiresParVoltSecondaire = n.spiresParVolt * (1 + PerteFil(puissancePrimaire));
    // Catches a zero induction, which gives infinite turns, and a zero or negative coefficient,
    // which gives no section.
    if (!std::isfinite(n.spiresParVoltSecondaire) || n.sectionCorrigee <= 0) return std::nullopt;
    return n;
}

std::optional<double> Spires(double tension, double spiresParVolt)
{
    if (tension == 0) return std::nullopt;
    const double n = tension * spiresParVolt;
    if (!std::isfinite(n)) return std::nullopt;
    return n;
}

} // namespace transfo
