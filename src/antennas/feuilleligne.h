#pragma once
// The common look of the feed-line windows: the line's cross-section on the
// left under the formula the window applies, the fields on the right, each
// under its label.

#include "common/feuille.h"

class QLabel;
class QLineEdit;

class FeuilleLigne : public Feuille {
    Q_OBJECT
protected:
    // `coupe` and `icone` are picture resources; no icon when `icone` is null.
    FeuilleLigne(const char* nom, const char* caption, double hauteurClient, const char* formule, const char* coupe,
                 const char* icone);

    // A label and its field below it, in the right-hand column; `haut` is the
    // label's top in twips.
    struct Paire {
        QLabel* libelle;
        QLineEdit* champ;
    };
    Paire paire(const char* nomLibelle, const char* texte, const char* nomChamp, double haut);
    static void placer(const Paire& p, double haut);

    // The right-hand column, in twips.
    static constexpr double Colonne = 4080;
    static constexpr double LargeurColonne = 2640;
    static constexpr double LargeurClient = Colonne + LargeurColonne + 120;
};
