#pragma once
// Capacitors: the plane capacitor with its dielectric data, the air
// variable capacitor and the energy stored by charging one at a constant
// current. No widgets here.

#include <optional>

namespace condensateurs {

// ---- Plane capacitor --------------------------------------------------

struct Dielectrique {
    const char* nom;
    double min;                 // relative permittivity
    std::optional<double> max;  // none for a single value
    const char* domaine;        // frequency domain
    const char* angle;          // loss angle (tan delta)
    const char* utilisation;
};

// In the order of the window's list.
constexpr Dielectrique TableDielectriques[] = {
    {"Air", 1, std::nullopt, "CC à 10GHz", "0.0001", "Accord de circuits HF, Condensateurs variables"},
    {"Céramique I", 5.4, 20, "100Hz à 10GHz", "0.001", "Circuits HF de puissance, Accord et dérive HF"},
    {"Céramique II", 500, 15000, "1KHz à 200MHz", "0.01", "Découplage HF"},
    {"Electrolytique", 9, std::nullopt, "CC à 1KHz", "0.1", "Découplage, Filtrage, Liaison transistor"},
    {"Mica", 6.5, 7, "1KHz à 10GHz", "0.0005", "Accord de circuits HF, Ligne à retard"},
    // Polyester film.
    {"Mylar", 3.2, 3.3, "CC à 10GHz", "0.005", "Tous usages, Accord de circuit"},
    {"Papier", 4.5, std::nullopt, "CC à 1KHz", "0.01 à 0.03", "Industriel filtres, Facteur de puissance"},
    {"Polycarbonate", 2.8, 3, "CC à 10GHz", "0.001", "Tous usages"},
    {"Polystyrène", 2, 3, "CC à 10GHz", "0.0005", "Tous usages"},
    {"Tantale", 26, std::nullopt, "CC à 100KHz", "0.05", "Découplage, Filtrage, Circuits transistorisés"},
    {"Téflon", 2, 2.1, "1KHz à 10GHz", "0.0005", "Accord de circuits HF, Ligne à retard"},
    {"Verre", 4, 6.5, "1KHz à 10GHz", "0.001", "Remplace le mica dans toutes les applications HF"},
};

// The permittivity of vacuum in F/m as the calculation has always held it,
// one unit in the last place below the double nearest 8.85e-12.
constexpr double Epsilon0 = 8.849999999999999e-12;

// Farads, for a surface in m² and a thickness in m.
double CapacitePlane(double permittivite, double surface, double epaisseur);

// ---- Air variable capacitor -------------------------------------------

enum class Construction { Classique, PapillonSerie, PapillonParallele };

// Largest plate angle in degrees: 180 for the classic capacitor, 90 for a
// butterfly.
double AngleMaximal(Construction c);

// The angle over which the plates face each other, from the plate angle
// typed: a butterfly in series halves it, in parallel doubles it. Nothing
// above the construction's maximum.
std::optional<double> AngleEffectif(Construction c, double angle);

struct Variable {
    double surfaceUtile; // cm², every gap counted
    double capacite;     // F, plates fully meshed
};
// Radii and spacing in cm, angle in degrees; N = moving + fixed - 1 gaps.
// Nothing when a result is not finite.
std::optional<Variable> CapaciteVariable(double mobiles, double fixes, double rayonExt, double rayonInt,
                                         double angle, double espacement);

// Number of plate lines a comb drawing of five lines shows for a plate
// count: the count itself, at most 5. Any count, fractional, negative or
// not a number, gives 0 to 5.
int LignesDeLames(double lames);

// ---- Energy in a capacitor --------------------------------------------

struct Charge {
    double tension; // V, truncated to 2 decimals
    double charge;  // C
    double temps;   // s, at the charging current
};
// Energy in J, capacitance in F, current in A. Nothing when one of them is
// 0, when the energy or the capacitance is negative, or when a result is
// not finite.
std::optional<Charge> ChargeCondensateur(double energie, double capacite, double courant);

// A; nothing for a discharge time of 0 or a result that is not finite.
std::optional<double> CourantDecharge(double charge, double duree);

} // namespace condensateurs
