#pragma once
// A moving-coil meter made into an ammeter or a voltmeter: the shunt for a
// full-scale current, or the series resistor for a full-scale voltage,
// recomputed as the values are typed.

#include <array>

#include "common/feuille.h"

class QLabel;
class QLineEdit;
class Option;

class PDShunts : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "PDShunts";
    PDShunts();
    void Form_Load() override;

private:
    void TxtResInt_Change();
    void TxtDevTot_Change();
    void TxtImax_Change();
    void TxtUmax_Change();
    void OptCourant_Click();
    void OptTension_Click();
    void CalculerCourant();
    void CalculerTension();
    void calculerMode();
    // Shows one side's value and result, hides the other's.
    void montrerCote(bool courant);

    QLineEdit* m_TxtResInt = nullptr;
    QLineEdit* m_TxtDevTot = nullptr;
    Option* m_OptCourant = nullptr;
    Option* m_OptTension = nullptr;
    QLineEdit* m_TxtImax = nullptr;
    QLineEdit* m_TxTShuntI = nullptr;
    QLineEdit* m_TxtUmax = nullptr;
    QLineEdit* m_TxtShuntU = nullptr;
    // Value field, result field and their labels, by side.
    std::array<QWidget*, 4> m_coteCourant{};
    std::array<QWidget*, 4> m_coteTension{};

    double m_Rint = 0; // ohms
    double m_Idev = 0; // amperes
    double m_Imax = 0; // amperes
    double m_Umax = 0; // volts
};
