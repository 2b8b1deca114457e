#pragma once
// A window laid out as one column of fields, each beside its label, at a
// fixed pitch: inputs white, results locked on their pale background. Rows
// are counted from 0 and may be fractional, to leave a gap between groups.

#include <cstdint>

#include "common/feuille.h"
#include "common/twips.h"

class QLineEdit;

// Geometry of the column, in client twips.
struct Colonne {
    double x;              // left of the labels
    double haut;           // top of row 0
    double pas;            // from one row to the next
    double largeurLibelle; // the field starts at x + largeurLibelle
    double largeurChamp;
    double hauteur = 330; // of a field
    double y(double rang) const { return haut + rang * pas; }
    double xChamp() const { return x + largeurLibelle; }
};

class FeuilleEnColonne : public Feuille {
    Q_OBJECT
protected:
    FeuilleEnColonne(const QString& nom, const Colonne& colonne);
    // Names and labels in UTF-8; the label is "Lbl" + the name without "Txt".
    QLineEdit* entree(const char* nom, const char* libelle, double rang);
    QLineEdit* sortie(const char* nom, const char* libelle, double rang,
                      std::uint32_t fond = Couleurs::JaunePale);
    const Colonne m_colonne;
};
