#pragma once
// The 555 as an astable oscillator: from a frequency and a capacitor, the
// two resistors R1 and R2 = 3 x R1. Both inputs are scroll bars with a unit
// list, and every change recomputes.

#include "common/barreunite.h"
#include "common/feuille.h"

class QLabel;

class Astable : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "Astable";
    Astable();
    void Form_Load() override;

private:
    void HscrFreq_Change();
    void LstFreq_Click();
    void HscrCapa_Change();
    void LstCapa_Click();
    void CalculResistances();

    BarreDefilement* m_HscrFreq = nullptr;
    Liste* m_LstFreq = nullptr;
    BarreDefilement* m_HscrCapa = nullptr;
    Liste* m_LstCapa = nullptr;
    QLabel* m_LblR1 = nullptr;
    QLabel* m_LblR2 = nullptr;
    BarreUnite m_freq;
    BarreUnite m_capa;

    double m_F = 0; // hertz
    double m_C = 0; // farads
};
