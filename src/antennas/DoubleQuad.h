#pragma once
// Double quad for the microwave bands: loop side, reflector and spacing in
// millimetres from the frequency, recomputed on every change.

#include "common/colonne.h"

class QLineEdit;

class DoubleQuad : public FeuilleEnColonne {
    Q_OBJECT
public:
    static constexpr const char* Nom = "DoubleQuad";
    DoubleQuad();
    void Form_Load() override;

private:
    void TxtFreq_Change();

    QLineEdit* m_TxtFreq = nullptr;
    QLineEdit* m_TxtLambda = nullptr;
    QLineEdit* m_TxtL4 = nullptr;
    QLineEdit* m_Txt45L4 = nullptr;
    QLineEdit* m_Txt3L4 = nullptr;
    QLineEdit* m_Txt0136L = nullptr;
};
