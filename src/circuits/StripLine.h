#pragma once
// Inductance of a flat copper strip on a board, recomputed on every change
// of an input.

#include "common/feuille.h"

class QLineEdit;

class StripLine : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "StripLine";
    StripLine();
    void Form_Load() override;

private:
    void TxtW_Change();
    void TxtB_Change();
    void TxtH_Change();
    void Calculer();

    QLineEdit* m_TxtW = nullptr;
    QLineEdit* m_TxtB = nullptr;
    QLineEdit* m_TxtH = nullptr;
    QLineEdit* m_TxtL = nullptr;

    // mm; 0 until the load handler fills the fields.
    double m_largeur = 0;
    double m_longueur = 0;
    double m_epaisseur = 0;
};
