#pragma once
// A value set with a horizontal scroll bar, scaled by the unit chosen in a
// list beside it, and written back in a label above the bar: the label reads
// the prefix, the bar's position in the leading-blank format, then the unit
// («Fréquence :  50 Hz», two blanks before the number). A bar move and a
// list click give the same value and the same label.

#include <QString>
#include <span>

#include "common/unites.h"

class QLabel;
class BarreDefilement;
class Liste;

class BarreUnite {
public:
    BarreUnite() = default;
    // The list holds the texts of `unites`, in order; the label ends with a
    // blank and the selected entry's text.
    BarreUnite(BarreDefilement* barre, QLabel* etiquette, const char* prefixe, Liste* liste,
               std::span<const Unite> unites);
    // No list: the label ends with `unite` written straight after the number.
    BarreUnite(BarreDefilement* barre, QLabel* etiquette, const char* prefixe, const char* unite);

    // Writes the label and returns the bar's position times the factor of the
    // selected unit; with no unit selected, the position alone (and the label
    // ends with a blank).
    double Lire() const;

private:
    BarreDefilement* m_barre = nullptr;
    QLabel* m_etiquette = nullptr;
    Liste* m_liste = nullptr;
    std::span<const Unite> m_unites;
    QString m_prefixe;
    QString m_unite;
};
