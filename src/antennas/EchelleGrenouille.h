#pragma once
// Open-wire ladder line, two parallel wires in air: the characteristic
// impedance from the spacing, or the spacing for an impedance. Each mode
// has its own set of fields, shown in the same places.

#include "antennas/feuilleligne.h"

class Option;

class EchelleGrenouille : public FeuilleLigne {
    Q_OBJECT
public:
    static constexpr const char* Nom = "EchelleGrenouille";
    EchelleGrenouille();
    void Form_Load() override;

private:
    void OptZ_Click();
    void OptD_Click();
    void TxtEcartBrin_Change();
    void TxtDiamBrin_Change();
    void TxtZ_Change();
    void TxtDiamAme_Change();
    void CalculImpedance();
    void CalculEcart();
    void montrer(bool impedance);

    Option* m_OptZ = nullptr;
    Option* m_OptD = nullptr;
    // "Calcul de l'impédance"
    Paire m_PaireDiamBrin{};
    Paire m_PaireEcartBrin{};
    Paire m_PaireImpedance{};
    // "Calcul de l'écartement"
    Paire m_PaireZ{};
    Paire m_PaireDiamAme{};
    Paire m_PaireCote{};

    // Each mode reads the wire diameter of its own field, mm.
    double m_DiamBrin = 0;
    double m_DiamAme = 0;
    double m_Ecart = 0; // centre to centre, mm
    double m_Z = 0;     // ohms
};
