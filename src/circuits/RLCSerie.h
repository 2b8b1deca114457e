#pragma once
// A series R, L, C circuit at a working frequency chosen on a scroll bar:
// reactances, impedance, phase and current, and the impedance triangle
// drawn to scale.

#include "circuits/graphiquerlc.h"

class QLabel;

class RLCSerie : public GraphiqueRLC {
    Q_OBJECT
public:
    static constexpr const char* Nom = "RLCSerie";
    RLCSerie();
    void Form_Load() override;

private:
    void TxtR_Change();
    void TxtL_Change();
    void TxtC_Change();
    void HScroll1_Change();
    void Calculer();

    QLineEdit* m_TxtXl = nullptr;
    QLineEdit* m_TxtXc = nullptr;
    QLineEdit* m_TxtZ = nullptr;
    QLineEdit* m_TxtPhi = nullptr;
    QLabel* m_Label19 = nullptr;

    double m_R = 0; // ohms
    double m_L = 0; // henries
    double m_C = 0; // farads
    double m_F = 0; // MHz
};
