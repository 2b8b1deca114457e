#pragma once
// Design rules of a small 50 Hz mains transformer (220 V primary, flux
// density 1 T): efficiency and copper-loss tables, current-density steps,
// core section and wire diameter. No widgets here.

#include <QString>
#include <optional>
#include <span>

namespace transfo {

constexpr double TensionPrimaire = 220.0; // V
constexpr int NombreMaxSecondaires = 4;

// Efficiency (fraction) for an apparent power in VA, interpolated between
// the table rows. The table ends stand for everything beyond them: 60 % at
// 5 VA and below, 94 % at 1000 VA and above.
double NetaTransfo(double puissance);

// Copper-loss allowance (fraction) for a power in VA; none below 25 VA or
// above 1000 VA.
double PerteFil(double puissance);

// Current density in A/mm^2 by power step, each threshold (50, 100, 200,
// 500, 1000 VA) belonging to the lower step; 2 A/mm^2 above 500 VA.
double DensiteCourant(double puissance);

// Diameter (mm) of the round copper wire of a section in mm^2 (0 for no
// current); nothing for a negative or infinite section.
std::optional<double> DiametreFil(double section);

// Wire diameter of a winding: the current is the power shown for it
// divided by its voltage, the density is chosen by its stored power.
// Nothing for a voltage of 0, or a current that gives a negative section.
std::optional<double> DiametreEnroulement(double puissanceAffichee, double tension,
                                          double puissanceStockee);

struct Puissances {
    double totale;   // VA, sum of the windings' apparent powers
    double primaire; // VA, drawn by the primary through the efficiency
};
// Nothing when no winding has a power, or when the sum overflows.
std::optional<Puissances> PuissancesTransfo(std::span<const double> puissancesEnroulements);

// Lamination quality, by the index of its list entry.
struct Tole {
    QString pertes;     // iron loss, as shown
    double coefficient; // section correction
};
// Index outside the list: nothing.
std::optional<Tole> QualiteTole(int index);

struct Noyau {
    double sectionBrute;    // cm^2
    double sectionCorrigee; // cm^2
    double a;               // lamination dimension, cm
    double spiresParVolt;   // primary, from the core alone
    // Secondaries: the copper-loss allowance makes up for their voltage
    // drop under load, so they alone get the extra turns.
    double spiresParVoltSecondaire;
};
// Nothing for a primary power of 0 or below (or not finite): no core.
std::optional<Noyau> CalculNoyau(double puissancePrimaire, double coefficient, double induction = 1.0);

// Turns of a winding of voltage u; nothing for 0 V.
std::optional<double> Spires(double tension, double spiresParVolt);

} // namespace transfo
