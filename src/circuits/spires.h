#pragma once
// Number of turns of a single-layer air-core coil, from the handbook formula
// L (µH) = D² n² / (18 D + 40 l), D and l in inches, solved for n by a
// fixed-point iteration that starts from one turn and one pitch of length.

#include <QString>

struct ResultatSpires {
    enum class Etat {
        Calcule,     // turns and length are valid
        Incomplet,   // an input is 0: one turn shown, the length stays
        Impossible,  // a negative dimension or an overflow: everything stays
    };
    Etat etat = Etat::Incomplet;
    double spires = 1;      // N
    double longueurMm = 0;  // winding length, mm
    int passes = 0;
};

// s in µH, the dimensions in mm. The iteration stops when the inductance of
// the current turns and length reaches s, or after 10000 passes.
ResultatSpires CalculerSpires(double sMicroHenry, double diametreMm, double filMm, double espacementMm);

// The units the window offers for the wanted inductance.
enum class UniteSelf { MilliHenry, MicroHenry, NanoHenry, PicoHenry };
// µH in one unit: 1000, 1, 0.001, 0.000001.
double FacteurUnite(UniteSelf u);

// An inductance written with its prefix word (« 265.258238 mili», henries),
// turned into the number and unit to give the window, so that it winds the
// real inductance: the unit of the prefix word when the window has it, else
// the value in mH.
struct SelfEnUnite {
    UniteSelf unite = UniteSelf::MilliHenry;
    QString valeur;
};
SelfEnUnite SelfPourSpires(const QString& texteAvecPrefixe);

// The texts the window shows: turns rounded down to 1 decimal, length
// rounded down to 1 decimal with a leading blank.
QString TexteSpires(const ResultatSpires& r);
QString TexteLongueur(const ResultatSpires& r);
