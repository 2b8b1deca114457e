/*
 * Places labelled input and result fields down the column, converting UTF-8 names and labels and
 * taking each field's top from its row.
 */
#include "common/colonne.h"

FeuilleEnColonne::FeuilleEnColonne(const QString& nom, const Colonne& colonne) : Feuille(nom), m_colonne(colonne) {}

QLineEdit* FeuilleEnColonne::entree(const char* nom, const char* libelle, double rang)
{
    const Colonne& c = m_colonne;
    // Example: haut 120, pas 400 and rang 1.5 put the field's top at 720 twips.
    return champLibelle(QString::fromUtf8(nom), QString::fromUtf8(libelle), c.x, c.y(rang), c.largeurLibelle,
                        c.largeurChamp, c.hauteur);
}

QLineEdit* FeuilleEnColonne::sortie(const char* nom, const char* libelle, double rang, std::uint32_t fond)
{
    const Colonne& c = m_colonne;
    return resultatLibelle(QString::fromUtf8(nom), QString::fromUtf8(libelle), c.x, c.y(rang), c.largeurLibelle,
                           c.largeurChamp, c.hauteur, fond);
}
