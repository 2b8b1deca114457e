#pragma once
// A 555 oscillator whose duty cycle a potentiometer sets at constant
// frequency: from the frequency, the capacitor and the duty cycle, R1 and
// the two parts of the potentiometer, with one period of the output drawn.

#include <array>

#include "common/barreunite.h"
#include "common/feuille.h"

class QLabel;

class RapportCyclique : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "RapportCyclique";
    RapportCyclique();
    void Form_Load() override;

private:
    void HScrlFreq_Change();
    void LstFreq_Click();
    void HScrlCondo_Change();
    void LstCondo_Click();
    void HScrlRapportCyclique_Change();
    void Calculer();

    BarreDefilement* m_HScrlFreq = nullptr;
    Liste* m_LstFreq = nullptr;
    BarreDefilement* m_HScrlCondo = nullptr;
    Liste* m_LstCondo = nullptr;
    BarreDefilement* m_HScrlRapportCyclique = nullptr;
    QLabel* m_LblR1 = nullptr;
    QLabel* m_LblP1a = nullptr;
    QLabel* m_LblP1b = nullptr;
    QLabel* m_LblPotar = nullptr;
    std::array<Ligne*, 5> m_Line{};
    BarreUnite m_freq;
    BarreUnite m_condo;
    BarreUnite m_rapport;

    double m_F = 0; // hertz
    double m_C = 0; // farads
    double m_D = 0; // percent
};
