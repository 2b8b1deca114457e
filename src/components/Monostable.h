#pragma once
// The 555 as a monostable: from a resistor and a capacitor, the duration of
// the output pulse, written in the unit that suits it. Both inputs are
// scroll bars with a unit list, and every change recomputes.

#include "common/barreunite.h"
#include "common/feuille.h"

class QLabel;

class Monostable : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "Monostable";
    Monostable();
    void Form_Load() override;

private:
    void HscrRes_Change();
    void LstRes_Click();
    void HscrCapa_Change();
    void LstCapa_Click();
    void CalculMonostable();

    BarreDefilement* m_HscrRes = nullptr;
    Liste* m_LstRes = nullptr;
    BarreDefilement* m_HscrCapa = nullptr;
    Liste* m_LstCapa = nullptr;
    QLabel* m_LblDuree = nullptr;
    BarreUnite m_res;
    BarreUnite m_capa;

    double m_R = 0; // ohms
    double m_C = 0; // farads
};
