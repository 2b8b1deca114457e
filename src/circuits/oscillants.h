#pragma once
// Impedance, phase and characteristic frequency of the seven small R, L, C
// circuits of the resonant-circuit window. No widgets: the window reads its
// fields, calls CalculCircuit and writes what comes back.

#include <QString>
#include <QStringList>
#include <optional>

enum class Circuit {
    RCSerie,
    RCParallele,
    RLParallele,
    RLCSerie,
    RLCParallele,
    RLSerieCParallele,
    LCSerie,
};

// The entry texts of the circuit list, in list order (index = frame index).
QStringList TextesCircuits();
// Exact comparison with the entry texts; anything else is no circuit.
std::optional<Circuit> CircuitDeTexte(const QString& texte);
int IndexCircuit(Circuit c);

// Which of the three value fields a circuit uses.
struct ChampsCircuit {
    bool resistance;
    bool inductance;
    bool capacite;
};
ChampsCircuit ChampsUtiles(Circuit c);

struct ResultatCircuit {
    enum class Etat {
        Calcule,      // Z and phi hold the new results
        ValeurNulle,  // a value the circuit needs is 0: keep the old results
        Impossible,   // negative or not finite value, overflow: change nothing
    };
    Etat etat = Etat::ValeurNulle;
    double Z = 0;                       // ohms
    double phi = 0;                     // radians
    std::optional<double> resonance;    // hertz, for the circuits that have one
    bool puissance = false;             // the power formula applies
};

// F in hertz, R in ohms, L in henries, C in farads; F must not be 0.
ResultatCircuit CalculCircuit(Circuit c, double F, double R, double L, double C);

// The texts the window shows.
inline constexpr const char* TextePuissance = "Eeff * Ieff * cos(phi)";
// Phase in whole degrees, truncated toward zero.
QString TexteDephasage(double phi);
// Hertz truncated to 2 decimals; "" when not representable.
QString TexteResonance(double f);
