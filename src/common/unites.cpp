/*
 * Unit-list helpers over spans. PrendreFacteur checks every entry, so with duplicate texts the
 * last match gives the factor.
 */
#include "common/unites.h"

#include "common/controles.h"

QStringList TextesUnites(std::span<const Unite> unites)
{
    QStringList l;
    for (const Unite& u : unites) l << QString::fromUtf8(u.texte);
    return l;
}

void PrendreFacteur(std::span<const Unite> unites, const Liste* liste, double& facteur)
{
    for (const Unite& u : unites)
        if (liste->Text() == QString::fromUtf8(u.texte)) facteur = u.facteur;
}

// 105 twips plus 210 an entry: three entries give 735.
double HauteurListe(std::span<const Unite> unites) { return 105 + 210 * double(unites.size()); }
