#pragma once
// Two-element HB9CV beam for the HF bands, fed through a T-match of 150 or
// 300 ohms; the tube diameter is the wavelength over a coefficient chosen
// with a scroll bar. Recomputed on every change.

#include "common/colonne.h"

class QLabel;
class QLineEdit;
class Option;
class BarreDefilement;

class HB9CV_HF : public FeuilleEnColonne {
    Q_OBJECT
public:
    static constexpr const char* Nom = "HB9CV_HF";
    HB9CV_HF();
    void Form_Load() override;

private:
    void TxtFreq_Change();
    void Option1_Click();
    void Option2_Click();
    void HScroll1_Change();
    void Calculer();

    QLineEdit* m_TxtFreq = nullptr;
    Option* m_Option1 = nullptr;
    Option* m_Option2 = nullptr;
    QLineEdit* m_TxtBalun = nullptr;
    BarreDefilement* m_HScroll1 = nullptr;
    QLineEdit* m_TxtCoeff = nullptr;
    QLineEdit* m_Txt092 = nullptr;
    QLineEdit* m_TxtTmatch = nullptr;
    QLabel* m_Lbl025 = nullptr;
    QLabel* m_Lbl030 = nullptr;
    QLineEdit* m_Txt200 = nullptr;
    QLineEdit* m_Txt8 = nullptr;
    QLineEdit* m_Txt2 = nullptr;
    QLineEdit* m_TxtDiam = nullptr;
    QLabel* m_Label5 = nullptr;

    double m_F = 0;           // MHz
    double m_coefficient = 0; // tube-diameter divisor
};
