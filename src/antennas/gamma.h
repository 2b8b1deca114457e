#pragma once
// Gamma match: the rod length, the series capacitor and the driven-element
// length for a feed point RA + jXA and a line of impedance R0. The design
// equations take diameters and spacings in inches, the frequency in MHz.
// No widgets here.

#include <QString>
#include <optional>

namespace Gamma {

// Inverse hyperbolic cosine, ln(x + sqrt(x^2 - 1)).
double FNCSH(double x);
// Millimetres to inches.
double Inches(double mm);

// Messages of the window, one per refused value.
inline constexpr const char* MessageFrequence = "La valeur de frequence doit être positive et supérieure à zéro";
inline constexpr const char* MessageResistance = "La résistance doit être positive et supérieure à zéro";
inline constexpr const char* MessageImpedance = "L'impédance doit être positive et supérieure à zéro";
inline constexpr const char* MessageReactance = "La réactance doit être négative et inférieure à zéro";
inline constexpr const char* MessageDiametre = "Le diamètre extérieur doit être positif et supérieure à zéro";
inline constexpr const char* MessageEntreAxes = "L'entre-axes doit être positif et supérieur à zéro";
inline constexpr const char* MessageEntreAxesTropFaible =
    "Entre-axes trop faible : les tubes se touchent ou se chevauchent";
inline constexpr const char* MessagePasDeSolution = "Pas de solution pour ces valeurs";

// The caption of the suggested spacing, a hundredth of the wavelength in
// millimetres, truncated: "Entre-axes conseillé :  20" at 145 MHz. Nothing
// when the wavelength does not fit a double.
std::optional<QString> LegendeEntreAxes(double F);

struct Entrees {
    double F = 0;          // MHz
    double RA = 0, XA = 0; // ohms, the dipole's already halved
    double R0 = 0;         // ohms
    double DE = 0, DR = 0, S = 0; // inches
};

enum class Erreur {
    Aucune,
    Resistance,  // RA of 0 or below
    EntreAxes,   // the rod and the element touch or overlap
    PasDeSolution, // K RA = R0, A^2 + B < 0, Xc <= 0, or nothing finite
};
// The message box text of an error; empty for Erreur::Aucune.
QString Message(Erreur e);

struct Resultat {
    Erreur erreur = Erreur::Aucune;
    double longPilote = 0; // driven element, mm
    double gamma = 0;      // rod length, mm
    double capa = 0;       // pF
    // Each truncated to 2 decimals.
    QString txtLongPilote, txtGamma, txtCapa;
};
Resultat Calculer(const Entrees& e);

} // namespace Gamma
