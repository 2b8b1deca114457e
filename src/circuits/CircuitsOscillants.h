#pragma once
// Impedance and phase of seven small R, L, C circuits at one frequency,
// recomputed on every change of a value, a unit or the circuit kind.

#include <QString>
#include <optional>

#include "common/feuille.h"

class QLineEdit;
class QLabel;
class QGroupBox;
class Liste;

class CircuitsOscillants : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "CircuitsOscillants";
    CircuitsOscillants();
    void Form_Load() override;

private:
    void TxtFreq_Change();
    void TxtRes_Change();
    void TxtInd_Change();
    void TxtCapa_Change();
    void LstFreq_Click();
    void LstRes_Click();
    void LstInd_Click();
    void LstCapa_Click();
    void LstCalcul_Click();
    void frmControl(int index);
    void Calculer();
    void afficherResonance(bool visible);

    Liste* m_LstCalcul = nullptr;
    QLineEdit* m_TxtFreq = nullptr;
    QLineEdit* m_TxtRes = nullptr;
    QLineEdit* m_TxtInd = nullptr;
    QLineEdit* m_TxtCapa = nullptr;
    Liste* m_LstFreq = nullptr;
    Liste* m_LstRes = nullptr;
    Liste* m_LstInd = nullptr;
    Liste* m_LstCapa = nullptr;
    QLineEdit* m_TxtImp = nullptr;
    QLineEdit* m_TxtDephase = nullptr;
    QLineEdit* m_TxtPuiss = nullptr;
    QLineEdit* m_TxtResonance = nullptr;
    QLabel* m_LblResonance = nullptr;
    QGroupBox* m_frmCircuit[7] = {};

    QString m_circuit;
    double m_F = 0;      // hertz
    double m_R = 0;      // ohms
    double m_L = 0;      // henries
    double m_C = 0;      // farads
    double m_facteurFreq = 0;
    double m_facteurRes = 0;
    double m_facteurInd = 0;
    double m_facteurCapa = 0;
    double m_phi = 0;          // radians, last computed
    std::optional<double> m_Z; // ohms, none until a first result
};
