#pragma once
// Air variable capacitor: useful plate surface and maximum capacitance of
// a classic or butterfly capacitor, with a comb drawing that follows the
// plate counts. Every change recomputes at once.

#include <array>

#include "common/feuille.h"
#include "components/condensateurs.h"

class QLineEdit;
class Ligne;
class Option;

class CondensateurVariable : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "CondensateurVariable";
    CondensateurVariable();
    void Form_Load() override;

private:
    using Lames = std::array<Ligne*, 5>;

    void OptClassique_Click();
    void OptPapSer_Click();
    void OptPapPar_Click();
    void choisirConstruction(Option* choisie, const char* angle);
    condensateurs::Construction construction() const;
    void TxtRayExt_Change();
    void TxtRayInt_Change();
    void TxtEspacement_Change();
    void TxtAngle_Change();
    void TxtFixes_Change();
    void TxtMobiles_Change();
    static void dessinerLames(const Lames& lignes, double nombre);
    void Calculer();

    QLineEdit* m_TxtMobiles = nullptr;
    QLineEdit* m_TxtFixes = nullptr;
    QLineEdit* m_TxtEspacement = nullptr;
    QLineEdit* m_TxtAngle = nullptr;
    QLineEdit* m_TxtRayExt = nullptr;
    QLineEdit* m_TxtRayInt = nullptr;
    Option* m_OptClassique = nullptr;
    Option* m_OptPapSer = nullptr;
    Option* m_OptPapPar = nullptr;
    QLineEdit* m_TxtSurfUtile = nullptr;
    QLineEdit* m_TxtCapacite = nullptr;
    Lames m_LM1{};
    Lames m_LF1{};

    double m_rayonExt = 0;   // cm
    double m_rayonInt = 0;   // cm
    double m_espacement = 0; // cm
    // Degrees: as typed, then the effective angle of the last calculation.
    double m_angle = 0;
    double m_fixes = 0;
    double m_mobiles = 0;
};
