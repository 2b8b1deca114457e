#pragma once
// A value set with a horizontal scroll bar, scaled by the unit chosen in a
// list beside it, and written back in a label above the bar: the label reads
// the prefix, the bar's position in the leading-blank format, then the unit
// («Fréquence :  50 Hz», two blanks before the number). A bar move and a
// list click give the same value and the same label.

#include <QString>
#include <QStringList>
#include <span>

class QLabel;
class BarreDefilement;
class Liste;

// One entry of a unit list and the factor it stands for.
struct Unite {
    const char* texte;
    double facteur;
};

// The entry texts of a unit list, in its order.
QStringList TextesUnites(std::span<const Unite> unites);
// The height in twips of a unit list that shows all its entries at once.
double HauteurListe(std::span<const Unite> unites);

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
