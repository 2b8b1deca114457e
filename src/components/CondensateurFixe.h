#pragma once
// Plane capacitor: capacitance from the plate surface, the dielectric
// thickness and its permittivity, with a data sheet for twelve common
// dielectrics. Every change recomputes at once.

#include "common/feuille.h"

class QLabel;
class QLineEdit;
class Liste;

class CondensateurFixe : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "CondensateurFixe";
    CondensateurFixe();
    void Form_Load() override;

private:
    void LstDielectrique_Click();
    void LstUnites_Click();
    void LstUniteE_Click();
    void TxtSurface_Change();
    void TxtEpaisseur_Change();
    void TxtCstDiel_Change();
    void Calculer();

    Liste* m_LstDielectrique = nullptr;
    QLineEdit* m_TxtCstDielMin = nullptr;
    QLineEdit* m_TxtCstDielMax = nullptr;
    QLabel* m_LblCstDielMax = nullptr;
    QLineEdit* m_TxtCstDiel = nullptr;
    QLineEdit* m_TxtDomFreq = nullptr;
    QLineEdit* m_TxtPhi = nullptr;
    QLabel* m_TxtUtil = nullptr;
    QLineEdit* m_TxtSurface = nullptr;
    Liste* m_LstUnites = nullptr;
    QLineEdit* m_TxtEpaisseur = nullptr;
    Liste* m_LstUniteE = nullptr;
    QLineEdit* m_TxtCapacite = nullptr;
    QLabel* m_LblCapacite = nullptr;

    double m_surface = 0;          // in the chosen surface unit
    double m_diviseurSurface = 0;  // to square metres
    double m_epaisseur = 0;        // in the chosen thickness unit
    double m_diviseurEpaisseur = 0; // to metres
    double m_er = 0;               // relative permittivity of the calculation
};
