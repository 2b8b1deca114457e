#pragma once
// Loading coils of a shortened dipole: the reactance and inductance of the
// coil placed in each arm, recomputed on every change of an input. Opened
// beside the coil-turns window, which it sets up to wind its coil.

#include "common/feuille.h"

class QLineEdit;

class AntennesDipolesRaccourcis : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "AntennesDipolesRaccourcis";
    AntennesDipolesRaccourcis();
    void Form_Load() override;

private:
    void TxtA_Change();
    void TxtB_Change();
    void TxtDiam_Change();
    void TxtF_Change();
    void Calculer();

    QLineEdit* m_TxtA = nullptr;
    QLineEdit* m_TxtB = nullptr;
    QLineEdit* m_TxtDiam = nullptr;
    QLineEdit* m_TxtF = nullptr;
    QLineEdit* m_TxtXL = nullptr;
    QLineEdit* m_TxtValSelf = nullptr;

    double m_A = 0; // feet
    double m_B = 0; // feet
    double m_d = 0; // inches
    double m_F = 0; // MHz
};
