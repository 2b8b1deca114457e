#pragma once
// Inductance of a coil wound on a toroidal core, from the core's inductance
// factor AL and the number of turns.

// Powdered-iron cores give AL in µH per 100 turns, ferrite cores in mH per
// 1000 turns.
enum class Noyau { FerPulverise, Ferrite };

struct ResultatTore {
    enum class Etat {
        Calcule,      // henries holds the inductance
        Incomplet,    // an input is 0: the result stays as it was
        SansResultat, // a negative AL: no result is shown
        Impossible,   // an overflow: the result stays as it was
    };
    Etat etat = Etat::Incomplet;
    double henries = 0;
};

// The core's thickness and diameters, in mm, enter no formula: they only
// have to be given.
ResultatTore InductanceTore(Noyau noyau, double AL, double spires, double epaisseur, double diametreInterieur,
                            double diametreExterieur);

// The turns scroll bar holds tenths of a turn, from 0 to 32767.
struct PositionSpires {
    int position = 0;         // rounded half to even, held to the range
    bool dansLaPlage = false; // false when the turns had to be held
};
PositionSpires PositionDesSpires(double spires);
