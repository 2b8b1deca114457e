#pragma once
// Number texts shared by every calculator. None of this goes through the C
// library's locale: the program runs under French regional settings, where
// strtod would read "1.5" as 1, yet every text here uses "." as decimal mark.

#include <QString>
#include <optional>

// Blanks anywhere are ignored, then the longest leading number is read
// (sign, digits, one ".", exponent E or D); the rest is ignored. Never fails:
// no leading number reads 0, and so does a number beyond the double range.
double LectureSouple(const QString& texte);

// The whole text, apart from surrounding blanks, must be one number.
std::optional<double> LectureStricte(const QString& texte);

// Up to 15 significant digits, "." as decimal mark, exponent form outside
// [1E-4, 1E+15). A value that is not finite gives the empty text.
QString FormatGeneral(double x);

// One blank before a value that is not negative, then the general format.
QString FormatBlanc(double x);

// Truncated toward zero to n decimals: trunc(x * 10^n) / 10^n.
double Tronque(double x, int decimales);
// Rounded down (toward minus infinity) to n decimals.
double ArrondiBas(double x, int decimales = 0);
// Nearest whole number, halves to the even neighbour (what storing into a
// whole-number control does).
double ArrondiPair(double x);

// A double stored into a whole number, as a whole-number control or
// variable does: rounded half to even, and only when it is finite and fits
// an int; otherwise the fallback. Every index, count and scroll value goes
// through here (truncate first with std::trunc where truncation is meant).
int VersEntier(double x, int siInvalide = 0);

// Engineering-prefix text: « 265.258238 mili». 0 and values that are not
// finite give the empty text; a negative value gives "-" and the text of
// its magnitude without the leading blank.
QString Multiplicateur(double x);

// The power of ten that a prefix word of Multiplicateur stands for ("mili"
// -3, "" 0, "Kilo" 3, ...); nothing for any other word.
std::optional<int> ExposantDuPrefixe(const QString& mot);
