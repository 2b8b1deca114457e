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
    void HScroll1_Change() override;
    void Calculer() override;

    QLabel* m_Label19 = nullptr;
};
