#pragma once
// Turns and winding length of a single-layer air-core coil for a wanted
// inductance. Other calculators (filters, shortened dipole, Thomson) open it
// beside themselves and fill its fields in; every write that changes a field
// runs that field's handler, which recomputes.

#include "circuits/spires.h"
#include "common/feuille.h"

class QLineEdit;
class QLabel;
class Option;
class BarreDefilement;

class CalculNombreSpires : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "CalculNombreSpires";
    CalculNombreSpires();
    void Form_Load() override;

    // The controls other windows write into.
    QLineEdit* TxtS() const { return m_TxtS; }
    QLineEdit* TxtF() const { return m_TxtF; }
    QLineEdit* TxtD() const { return m_TxtD; }
    QLineEdit* TxtE() const { return m_TxtE; }
    BarreDefilement* HscrlE() const { return m_HscrlE; }
    Option* OptmH() const { return m_OptmH; }
    Option* OptmmH() const { return m_OptmmH; }
    Option* OpnH() const { return m_OpnH; }
    Option* OptpH() const { return m_OptpH; }
    // Selects the option of that unit (its click handler recomputes).
    void choisirUnite(UniteSelf u);

private:
    void OptmH_Click();
    void OptmmH_Click();
    void OpnH_Click();
    void OptpH_Click();
    void TxtS_Change();
    void TxtF_Change();
    void TxtD_Change();
    void HscrlE_Change();
    void Calculer();

    QLineEdit* m_TxtS = nullptr;
    QLineEdit* m_TxtF = nullptr;
    QLineEdit* m_TxtD = nullptr;
    QLineEdit* m_TxtE = nullptr;
    QLineEdit* m_TxtN = nullptr;
    QLineEdit* m_TxtL = nullptr;
    BarreDefilement* m_HscrlE = nullptr;
    Option* m_OptmH = nullptr;
    Option* m_OptmmH = nullptr;
    Option* m_OpnH = nullptr;
    Option* m_OptpH = nullptr;
    QLabel* m_Label7 = nullptr;
    QLabel* m_Label8 = nullptr;

    double m_facteur = 1; // µH per unit of the selected option
};
