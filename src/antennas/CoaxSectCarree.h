#pragma once
// A round conductor inside a square tube, air-filled: the characteristic
// impedance from the tube's side, or the side for an impedance.

#include "antennas/feuilleligne.h"

class Option;

class CoaxSectCarree : public FeuilleLigne {
    Q_OBJECT
public:
    static constexpr const char* Nom = "CoaxSectCarree";
    CoaxSectCarree();
    void Form_Load() override;

private:
    void OptZ_Click();
    void OptD_Click();
    void TxtCote_Change();
    void TxtDiamAme_Change();
    void TxtZ_Change();
    void Calculer();
    // The pair in the upper place is the input, the one in the lower place
    // the result.
    void disposer(const Paire& entree, const Paire& resultat);

    Option* m_OptZ = nullptr;
    Option* m_OptD = nullptr;
    Paire m_PaireCote{};
    Paire m_PaireAme{};
    Paire m_PaireZ{};

    double m_Din = 0;  // mm
    double m_Dout = 0; // side, mm
    double m_Z = 0;    // ohms
};
