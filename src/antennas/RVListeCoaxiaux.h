#pragma once
// Look-up table of common feed lines: choose a characteristic and one of its
// values, get the references that have it, click one to see all seven of
// its characteristics.

#include <array>

#include "antennas/coaxiaux.h"
#include "common/feuille.h"

class QLabel;
class QLineEdit;
class Liste;
class Option;

class RVListeCoaxiaux : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "RVListeCoaxiaux";
    RVListeCoaxiaux();
    void Form_Load() override;

private:
    void Opt_Click(coaxiaux::Critere critere);
    void LstCritere_Click();
    void LstResultat_Click();

    std::array<Option*, 6> m_Opt{};
    QLabel* m_LblCriteres = nullptr;
    Liste* m_LstCritere = nullptr;
    Liste* m_LstResultat = nullptr;
    // TxtRef, TxtZ, TxtVF, TxtpF, TxtDiam, TxtDiel, TxtRMS: the cable's
    // texts in column order.
    std::array<QLineEdit*, coaxiaux::ColonnesCoaxial> m_details{};
    // Label8, Label9, Label10: the legends of "PE", "Foam PE" and "PTFE".
    std::array<QLabel*, 3> m_legendes{};

    coaxiaux::Critere m_Critere = coaxiaux::Critere::Impedance;
};
