#pragma once
// Band-pass filter of two Pi sections in cascade, from its centre
// frequency, its bandwidth and the source and load impedances. Hands its
// first inductance to the coil-turns window.

#include "common/feuille.h"

class QLineEdit;

class FiltreEnDoublePi : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "FiltreEnDoublePi";
    FiltreEnDoublePi();
    void Form_Load() override;

private:
    void TxtF0_Change() { Calculer(); }
    void TxtBP_Change() { Calculer(); }
    void TxtZin_Change() { Calculer(); }
    void TxtZout_Change() { Calculer(); }
    void Calculer();

    QLineEdit* m_TxtF0 = nullptr;
    QLineEdit* m_TxtBP = nullptr;
    QLineEdit* m_TxtZin = nullptr;
    QLineEdit* m_TxtZout = nullptr;
    QLineEdit* m_TxtC1 = nullptr;
    QLineEdit* m_TxtC2 = nullptr;
    QLineEdit* m_TxtL1 = nullptr;
    QLineEdit* m_TxtC3 = nullptr;
    QLineEdit* m_TxtL2 = nullptr;
    QLineEdit* m_TxtC4 = nullptr;
};
