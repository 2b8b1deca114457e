#pragma once
// Surface-mount resistors: case size codes and the three value markings
// (three digits, four digits, EIA-96). The value is never multiplied out:
// a marking decodes to its significant figures and its power of ten, both
// as texts. No widgets here.

#include <QChar>
#include <QString>
#include <optional>

namespace cms {

// Case size codes, in hundredths of an inch: length then width.
constexpr const char* TaillesCms[] = {"402", "603", "805", "1206", "2010"};

struct Taille {
    double longueur; // mm
    double largeur;  // mm
};
// The hundreds give the length, the last two digits the width; nothing
// for a code that is not a number.
std::optional<Taille> TailleCms(const QString& code);

enum class Marquage { TroisChiffres, QuatreChiffres, SerieE96 };

// The check made at each keystroke: only the last character typed, so that
// a marking can pass through its partial forms (4R on the way to 4R7).
bool CaractereAdmis(Marquage mode, QChar c);

// The whole marking, in either case: three digits ddd, Rdd or dRd; four
// digits dddd; EIA-96 two digits and a multiplier letter A-F, R, S, X or Y.
bool MarquageValide(Marquage mode, const QString& marquage);

// The E96 value of the code number in the marking's first two characters
// (1 to 96); nothing for any other number.
std::optional<int> E96(const QString& marquage);

struct Valeur {
    QString chiffres; // significant figures, empty for an E96 code out of the series
    QString exposant; // power of ten
};
// Nothing for a marking that is not valid in its mode.
std::optional<Valeur> Decoder(Marquage mode, const QString& marquage);

} // namespace cms
