#pragma once
// Constant-k filter section between two band edges, band-pass or band-stop:
// two inductances and two capacitances for a load impedance Z and the band
// edges F1 and F2. The two windows differ only by their data.

#include <optional>

#include "circuits/filtresbande.h"
#include "common/feuille.h"

class QLineEdit;

struct ModeleFiltreBande {
    const char* nom;
    const char* caption;
    double largeurClient, hauteurClient; // twips
    const char* libelleFreq1;
    const char* libelleFreq2;
    const char* freq1Defaut;
    const char* freq2Defaut;
    const char* schema;
    const char* icone;
    std::optional<SectionBande> (*calcul)(double z, double f1, double f2);
};

class FiltreBandeK : public Feuille {
    Q_OBJECT
public:
    explicit FiltreBandeK(const ModeleFiltreBande& modele);
    void Form_Load() override;

private:
    void TxtZCharge_Change();
    void TxtFreq1_Change();
    void TxtFreq2_Change();
    void Calculer();

    const ModeleFiltreBande& m_modele;
    QLineEdit* m_TxtZCharge = nullptr;
    QLineEdit* m_TxtFreq1 = nullptr;
    QLineEdit* m_TxtFreq2 = nullptr;
    QLineEdit* m_TxtSelf1 = nullptr;
    QLineEdit* m_TxtCapa1 = nullptr;
    QLineEdit* m_TxtSelf2 = nullptr;
    QLineEdit* m_TxtCapa2 = nullptr;
    double m_z = 0;
    double m_f1 = 0;
    double m_f2 = 0;
};
