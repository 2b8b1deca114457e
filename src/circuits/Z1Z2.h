#pragma once
// Where to tap a coil for an impedance Z2, knowing that Z1 is found at N1
// turns from the cold end; recomputed on every change of an input.

#include "common/feuille.h"

class QLineEdit;

class Z1Z2 : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "Z1Z2";
    Z1Z2();
    void Form_Load() override;

private:
    void TxtZ1_Change();
    void TxtNbSpZ1_Change();
    void TxtZ2_Change();
    void Calculer();

    QLineEdit* m_TxtZ1 = nullptr;
    QLineEdit* m_TxtNbSpZ1 = nullptr;
    QLineEdit* m_TxtZ2 = nullptr;
    QLineEdit* m_TxtNbSpZ2 = nullptr;

    // Ohms and turns; 0 until the load handler fills the fields.
    double m_Z1 = 0;
    double m_N1 = 0;
    double m_Z2 = 0;
};
