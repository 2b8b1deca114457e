#pragma once
// Two-element HB9CV beam for VHF, UHF and SHF with its phasing line; the
// element diameter is the wavelength over a typed coefficient. Recomputed on
// every change of the frequency, and of the coefficient while it lies
// between 400 and 700.

#include <optional>

#include "antennas/quadhb9cv.h"
#include "common/colonne.h"

class QLineEdit;

class HB9CV_VUSHF : public FeuilleEnColonne {
    Q_OBJECT
public:
    static constexpr const char* Nom = "HB9CV_VUSHF";
    HB9CV_VUSHF();
    void Form_Load() override;

private:
    void TxtFreq_Change();
    void TxtCoeff_Change();
    void Calculer();

    QLineEdit* m_TxtFreq = nullptr;
    QLineEdit* m_TxtCoeff = nullptr;
    QLineEdit* m_TxtLambda = nullptr;
    QLineEdit* m_TxtDiam = nullptr;
    QLineEdit* m_Txt092 = nullptr;
    QLineEdit* m_Txt0125 = nullptr;
    QLineEdit* m_TxtL8 = nullptr;
    QLineEdit* m_TxtL2 = nullptr;
    QLineEdit* m_TxtL16_2 = nullptr;

    std::optional<LambdaHB9CV_VUSHF> m_lambda; // none while the frequency is unusable
    double m_coefficient = 0;
};
