#pragma once
// Decibels in two independent columns: a power ratio (10 log) and a voltage
// ratio (20 log). Each column turns its two values into a gain in dB, and
// the dB value, computed or typed, into a plain gain factor.

#include "common/feuille.h"

class QLineEdit;

class Decibels : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "Decibels";
    Decibels();
    void Form_Load() override;

private:
    void TxtPe_Change();
    void TxtPs_Change();
    void TxtUe_Change();
    void TxtUs_Change();
    void CalculerdBP();
    void CalculerdBU();
    void TxtGdBp_Change();
    void TxtGdBU_Change();

    QLineEdit* m_TxtPe = nullptr;
    QLineEdit* m_TxtPs = nullptr;
    QLineEdit* m_TxtGdBp = nullptr;
    QLineEdit* m_TxtGainP = nullptr;
    QLineEdit* m_TxtUe = nullptr;
    QLineEdit* m_TxtUs = nullptr;
    QLineEdit* m_TxtGdBU = nullptr;
    QLineEdit* m_TxtGainU = nullptr;

    double m_Pe = 0;
    double m_Ps = 0;
    double m_Ue = 0;
    double m_Us = 0;
};
