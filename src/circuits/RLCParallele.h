#pragma once
// A branch of R and L in series, in parallel with a capacitor C, fed with
// 1 volt at a working frequency chosen on a scroll bar: the two branch
// currents, the branch impedances, the impedance and phase of the whole, and
// the current phasors drawn to scale.

#include "circuits/graphiquerlc.h"

class QLabel;

class RLCParallele : public GraphiqueRLC {
    Q_OBJECT
public:
    static constexpr const char* Nom = "RLCParallele";
    RLCParallele();
    void Form_Load() override;

private:
    void TxtR_Change();
    void TxtL_Change();
    void TxtC_Change();
    void TxtFreqDeb_Change();
    void TxtFreqFin_Change();
    void HScroll1_Change();
    void Calculer();

    QLineEdit* m_TxtXl = nullptr;
    QLineEdit* m_TxtXc = nullptr;
    QLineEdit* m_TxtZ = nullptr;
    QLineEdit* m_TxtPhi = nullptr;
    QLabel* m_Label13 = nullptr;
    QLabel* m_Label16 = nullptr;

    double m_R = 0; // ohms
    double m_L = 0; // henries
    double m_C = 0; // farads
    double m_F = 0; // hertz
};
