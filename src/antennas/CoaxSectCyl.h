#pragma once
// Characteristic impedance of a coaxial line of circular section, with air,
// PTFE or polyethylene between the conductors.

#include "antennas/feuilleligne.h"

class QLineEdit;
class Liste;

class CoaxSectCyl : public FeuilleLigne {
    Q_OBJECT
public:
    static constexpr const char* Nom = "CoaxSectCyl";
    CoaxSectCyl();
    void Form_Load() override;

private:
    void LstEpsilon_Click();
    void TxtDiamCorps_Change();
    void TxtDiamAme_Change();
    void Calculer();

    Liste* m_LstEpsilon = nullptr;
    QLineEdit* m_TxtDiamCorps = nullptr;
    QLineEdit* m_TxtDiamAme = nullptr;
    QLineEdit* m_TxtZ = nullptr;

    double m_Din = 0;     // mm
    double m_Dout = 0;    // mm
    double m_Isolant = 0; // relative permittivity
};
