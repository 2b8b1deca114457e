#pragma once
// A unit list: the entries a list box shows, each with the factor or the
// divisor that turns a typed value into the base unit.

#include <QString>
#include <QStringList>
#include <cstddef>

#include "common/controles.h"

struct UniteListe {
    const char* texte; // as the list shows it, UTF-8
    double facteur;
};

template <std::size_t N> QStringList TextesUnites(const UniteListe (&unites)[N])
{
    QStringList l;
    for (const UniteListe& u : unites) l << QString::fromUtf8(u.texte);
    return l;
}

// The factor of the list's selected entry; with no entry of the table
// selected, the factor stays as it was.
template <std::size_t N> void PrendreFacteur(const UniteListe (&unites)[N], const Liste* liste, double& facteur)
{
    for (const UniteListe& u : unites)
        if (liste->Text() == QString::fromUtf8(u.texte)) facteur = u.facteur;
}
