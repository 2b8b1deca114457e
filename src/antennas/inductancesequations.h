#pragma once
// Inductance of a small single- or multi-turn loop shaped as a regular
// polygon. Pure function, no Qt.

// Inductance in microhenries of a loop of `nbreCotes` sides (3, 4, 6 or 8)
// and `nbreSpires` turns, each side `longueurCote` metres long. Any other
// number of sides has no constants and gives NaN, which callers treat as
// "no result".
double InductancePolygone(int nbreCotes, double nbreSpires, double longueurCote);
