#pragma once
// A loaded divider: R1, a potentiometer and R2 from the supply to ground,
// the load Rc from the wiper to ground. The wiper is moved with a scroll
// bar; every change recomputes the resistances, currents and load voltage.

#include "common/feuille.h"

class QLineEdit;
class BarreDefilement;
class ChampMasque;

class PDResitancesParalleles : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "PDResitancesParalleles";
    PDResitancesParalleles();
    void Form_Load() override;

private:
    void Init();
    void TxtAlim_Change();
    void TxtR1_Change();
    void TxtR2_Change();
    void TxtRc_Change();
    void TxtPot_Change();
    void VScrollPot_Change();
    void Calculer();
    // Reads a field strictly into `valeur` and recomputes. An empty field,
    // or a text that is not a number, sets it to 0 and recomputes nothing:
    // no later change may compute from a value the field no longer shows.
    void lire(const QLineEdit* champ, double& valeur);

    QLineEdit* m_TxtAlim = nullptr;
    QLineEdit* m_TxtR1 = nullptr;
    QLineEdit* m_TxtPot = nullptr;
    QLineEdit* m_TxtR2 = nullptr;
    QLineEdit* m_TxtRc = nullptr;
    BarreDefilement* m_VScrollPot = nullptr;
    QLineEdit* m_TxtPPot = nullptr;
    QLineEdit* m_TxtPotR2Rc = nullptr;
    QLineEdit* m_TxtRAlim = nullptr;
    ChampMasque* m_MebIp = nullptr;
    ChampMasque* m_MebUs = nullptr;
    ChampMasque* m_MebIc = nullptr;

    // 0 while its field shows nothing usable, which Calculer refuses.
    double m_Ualim = 0; // volts
    double m_R1 = 0;    // ohms, as R2, Rc and Pot
    double m_R2 = 0;
    double m_Rc = 0;
    double m_Pot = 0;
    double m_pos = 0; // wiper, percent from the bottom
};
