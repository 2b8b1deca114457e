#pragma once
// Inductance of coils wound on toroidal cores, powdered iron in the upper
// half, ferrite in the lower half: two independent groups, each with its
// number of turns also set on a scroll bar in tenths of a turn.

#include <array>

#include "circuits/tores.h"
#include "common/feuille.h"

class QLineEdit;
class BarreDefilement;

class CalculSurTores : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "CalculSurTores";
    CalculSurTores();
    void Form_Load() override;

private:
    // One group's controls and values.
    struct Groupe {
        Noyau noyau = Noyau::FerPulverise;
        QLineEdit* TxtAl = nullptr;
        QLineEdit* TxtEp = nullptr;
        QLineEdit* TxtDiamInt = nullptr;
        QLineEdit* TxtDiamExt = nullptr;
        QLineEdit* TxtSpires = nullptr;
        QLineEdit* TxtInductance = nullptr;
        BarreDefilement* VScrollSpires = nullptr;
        double AL = 0, epaisseur = 0, diametreInterieur = 0, diametreExterieur = 0, spires = 0;
        // The scroll bar is being held at an end: it does not write back.
        bool barreTenue = false;
    };
    static constexpr int FerPulverise = 0, Ferrite = 1;

    void TxtValeur_Change(QLineEdit* champ, double& valeur);
    void TxtSpires_Change(Groupe& g);
    void VScrollSpires_Change(Groupe& g);
    void Calculer();

    std::array<Groupe, 2> m_groupes{};
};
