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
    // Unlike the series window, a new range end recomputes at once.
    void TxtFreqDeb_Change() override;
    void TxtFreqFin_Change() override;
    void HScroll1_Change() override;
    void Calculer() override;

    QLabel* m_Label13 = nullptr;
    QLabel* m_Label16 = nullptr;
};
