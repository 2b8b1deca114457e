#pragma once
// Energy stored in a capacitor: the voltage it reaches, the charge it
// holds and the charging time at a constant current, then the current of
// a discharge of that charge. Reads as a set of French sentences.

#include <optional>

#include "common/feuille.h"

class QLineEdit;

class CondensateurEnergie : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "CondensateurEnergie";
    CondensateurEnergie();
    void Form_Load() override;

private:
    void TxtJoules_Change();
    void TxtCapa_Change();
    void TxtCourant_Change();
    void TxtDecharge_Change();
    void Calculer();
    void CalculerDecharge();

    QLineEdit* m_TxtJoules = nullptr;
    QLineEdit* m_TxtCapa = nullptr;
    QLineEdit* m_TxtCourant = nullptr;
    QLineEdit* m_TxtTemps = nullptr;
    QLineEdit* m_TxtTension = nullptr;
    QLineEdit* m_TxtCoulombs = nullptr;
    QLineEdit* m_TxtDecharge = nullptr;
    QLineEdit* m_TxTCD = nullptr;

    double m_W = 0;  // J
    double m_C = 0;  // F
    double m_I = 0;  // A
    // C, of the energy, capacitance and current the fields show; none while
    // one of them leaves the charge uncomputed, for the charge shown then
    // belongs to earlier values.
    std::optional<double> m_Q;
    double m_tD = 0; // s, discharge time
};
