#pragma once
// The diameter of a round wire from its cross-section, as it is typed.

#include "common/feuille.h"

class QLineEdit;

class SectionDiametre : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "SectionDiametre";
    SectionDiametre();
    void Form_Load() override;

private:
    void TxtS_Change();

    QLineEdit* m_TxtS = nullptr;
    QLineEdit* m_TxtD = nullptr;
};
