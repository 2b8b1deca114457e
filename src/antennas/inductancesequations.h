#pragma once
// Inductance of a small single- or multi-turn loop shaped as a regular
// polygon. Pure function, no Qt.

// Inductance in microhenries of a loop of `nbreCotes` sides (3, 4, 6 or 8)
// and `nbreSpires` turns, each side `longueurCote` metres long, wound with a
// conductor `diametreConducteur` metres across. NaN, which callers treat as
// "no result", for any other number of sides and where the conductor is too
// thick for the side (the logarithm's argument at most 1) or the result is
// not a positive finite number.
double InductancePolygone(int nbreCotes, double nbreSpires, double longueurCote,
                          double diametreConducteur);
