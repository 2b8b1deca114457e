#pragma once
// Inductance of a single-layer air-core coil from its inner diameter, its
// winding length and its turns. Unlike most calculators it computes only at
// load and when "Calculer" is pressed: the fields can be edited freely in
// between.

#include "common/feuille.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CalculSelf : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "CalculSelf";
    CalculSelf();
    void Form_Load() override;

private:
    void TxtD_Change();
    void TxtL_Change();
    void TxtN_Change();
    void BtnCalculer_Click();

    QLineEdit* m_TxtD = nullptr;
    QLineEdit* m_TxtL = nullptr;
    QLineEdit* m_TxtN = nullptr;
    QLineEdit* m_TxtS = nullptr;
    QPushButton* m_BtnCalculer = nullptr;
    QLabel* m_Label3 = nullptr;
    QLabel* m_Label7 = nullptr;

    // As typed, in mm and turns; only the button computes with them.
    double m_D = 0;
    double m_L = 0;
    double m_N = 0;
};
