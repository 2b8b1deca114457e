#pragma once
// Trap for a multiband wire antenna, made of coaxial cable wound on a
// former. The fields only store their values; "Calculer" runs the search
// for the number of turns and shows the reactances converging as it goes.

#include "common/feuille.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Liste;

class AntennesTrappesCoaxiales : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "AntennesTrappesCoaxiales";
    AntennesTrappesCoaxiales();
    void Form_Load() override;

    // True while the iteration lets the event loop run.
    bool calculEnCours() const { return m_enCours; }

private:
    void TxtFrequence_Change();
    void TxtDiamCoax_Change();
    void TxtCapacitParMetre_Change();
    void TxtDiamMandrin_Change();
    void LstCoax_Click();
    void BtnCalculer_Click();
    void Calculer();

    Liste* LstCoax;
    QLineEdit* TxtFrequence;
    QLineEdit* TxtDiamCoax;
    QLineEdit* TxtCapacitParMetre;
    QLineEdit* TxtDiamMandrin;
    QPushButton* BtnCalculer;
    QLineEdit* TxtReactanceInductive;
    QLineEdit* TxtReactanceCapacitive;
    QLineEdit* TxtInductance;
    QLineEdit* TxtCapacitance;
    QLineEdit* TxtNombreTours;
    QLineEdit* TxtLongueurBobinage;
    QLineEdit* TxtLongueurCoaxial;
    QLineEdit* TxtLongueurEffective;
    QLineEdit* TxtZ;
    QLineEdit* TxtVF;
    QLabel* LblReference;

    double Frequence = 0; // MHz
    double CapaParFt = 0; // pF per foot
    double DiamCoax = 0;  // inches
    double DiamNoyau = 0; // inches
    double Zcoax = 0;
    double VF = 0;

    bool m_enCours = false;
    bool m_chargement = false;
};
