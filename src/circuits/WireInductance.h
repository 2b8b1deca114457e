#pragma once
// Inductance of a hairpin: a wire running at a height above a ground plane,
// recomputed on every change of an input.

#include "common/feuille.h"

class QLineEdit;

class WireInductance : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "WireInductance";
    WireInductance();
    void Form_Load() override;

private:
    void TxtDiam_Change();
    void TxtLong_Change();
    void TxtHaut_Change();
    void Calculer();

    QLineEdit* m_TxtDiam = nullptr;
    QLineEdit* m_TxtLong = nullptr;
    QLineEdit* m_TxtHaut = nullptr;
    QLineEdit* m_TxtInductance = nullptr;

    // mm; 0 until the load handler fills the fields.
    double m_diametre = 0;
    double m_longueur = 0;
    double m_hauteur = 0;
};
