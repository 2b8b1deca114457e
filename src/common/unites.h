#pragma once
// A unit list: the entries a list box shows, each with the factor (or the
// divisor, as the window uses it) that turns a value typed in that unit
// into the base unit.

#include <QString>
#include <QStringList>
#include <span>

class Liste;

struct Unite {
    const char* texte; // as the list shows it, UTF-8
    double facteur;
};

// The entry texts, in the list's order.
QStringList TextesUnites(std::span<const Unite> unites);

// The factor of the list's selected entry; with no entry of the table
// selected, the factor stays as it was.
void PrendreFacteur(std::span<const Unite> unites, const Liste* liste, double& facteur);

// The height in twips of a unit list that shows all its entries at once.
double HauteurListe(std::span<const Unite> unites);
