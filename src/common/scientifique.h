#pragma once
// Numbers in scientific notation, rounded on their decimal digits: the
// digits are those of the general format, so no binary fraction creeps in
// at the rounding (0.1255574 is 1.256E-01, 1.2345 is 1.235E+00).

#include <QString>

// One digit before the ".", `decimales` after it, "E", the exponent's sign
// and at least `chiffresExposant` digits; halves away from zero. 0 is
// "0.000E+00" (for 3 decimals); a value that is not finite gives the empty
// text.
QString FormatScientifique(double x, int decimales, int chiffresExposant = 2);

// The general-format text of x, rounded to as many significant digits as
// `largeur` characters hold: 3.0102999566 in 6 is "3.0103", 4.3429E-05 is
// "4E-05". A value too small for the width is "0"; one too large for it, or
// not finite, the empty text.
QString FormatDansLargeur(double x, int largeur);
