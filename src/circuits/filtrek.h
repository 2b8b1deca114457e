#pragma once
// Constant-k filter section, low-pass or high-pass: inductance and
// capacitance for a load impedance Z and a cut-off frequency F. The two
// windows differ only by their data; both hand their inductance to the
// coil-turns window so that the coil can be wound at once.

#include "common/feuille.h"

class QLineEdit;

struct ModeleFiltreK {
    const char* nom;
    const char* caption;
    double largeurClient, hauteurClient; // twips
    double facteurPi;                    // L = Z / ((k·π)·F), C = 1 / (((k·π)·Z)·F)
    const char* formuleL;
    const char* formuleC;
    const char* schema;
    const char* icone;
    const char* frequenceDefaut;
    // Fixed coil dimensions (mm) written into the coil-turns window after
    // the inductance, in this order.
    const char* filSpires;
    const char* diametreSpires;
};

class FiltreK : public Feuille {
    Q_OBJECT
public:
    explicit FiltreK(const ModeleFiltreK& modele);
    void Form_Load() override;

private:
    void TxtZCharge_Change();
    void TxtFreq_Change();
    void Calculer();

    const ModeleFiltreK& m_modele;
    QLineEdit* m_TxtZCharge = nullptr;
    QLineEdit* m_TxtFreq = nullptr;
    QLineEdit* m_TxtSelf = nullptr;
    QLineEdit* m_TxtCapa = nullptr;
    double m_z = 0;
    double m_f = 0;
};
