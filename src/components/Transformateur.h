#pragma once
// A small 50 Hz mains transformer, 220 V primary, one to four secondaries.
// Editing a secondary recomputes the powers and then the whole design (core,
// turns, wires), as a click on a lamination quality does.

#include <array>
#include <optional>

#include "common/feuille.h"
#include "components/transfo.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Liste;
class Image;

class Transformateur : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "Transformateur";
    Transformateur();
    void Form_Load() override;

private:
    static constexpr int Lignes = transfo::NombreMaxSecondaires;

    void TxtNbreEnrSec_Change();
    void TxtUSec_Change(int Index);
    void TxtIsec_Change(int Index);
    void LigneModifiee();
    void PuissApparente();
    void LstTole_Click();
    // Core, turns and wires from the primary power of the rows shown, for
    // the lamination quality selected; nothing while the rows give none.
    void CalculTransfo();
    void BtnReset_Click();

    // The ten controls of a winding's row, shown or hidden together.
    std::array<QWidget*, 10> controlesLigne(int i) const;
    void afficherLigne(int i, bool visible);
    void effacerPuissances();

    // One secondary winding's row of controls.
    struct Enroulement {
        QLineEdit* TxtUSec = nullptr;
        QLineEdit* TxtIsec = nullptr;
        QLineEdit* TxtPap = nullptr;
        QLineEdit* TxtSpires = nullptr;
        QLineEdit* TxtDiamFil = nullptr;
        QLabel* Label7 = nullptr;
        QLabel* Label17 = nullptr;
        QLabel* Label18 = nullptr;
        QLabel* Label19 = nullptr;
        QLabel* Label25 = nullptr;
    };
    std::array<Enroulement, Lignes> m_lignes{};

    QLineEdit* m_TxtNbreEnrSec = nullptr;
    QLineEdit* m_TxtPuissApp = nullptr;
    QLineEdit* m_TxtPuisPrim = nullptr;
    QLineEdit* m_TxtPertes = nullptr;
    QLineEdit* m_TxtSec = nullptr;
    QLineEdit* m_TxtSecBrute = nullptr;
    QLineEdit* m_Txta = nullptr;
    QLineEdit* m_TxtSpiresPrimaire = nullptr;
    QLineEdit* m_TxtDiamFilPrim = nullptr;
    Liste* m_LstTole = nullptr;
    QPushButton* m_BtnReset = nullptr;

    int m_N = 0; // secondaries shown
    std::array<double, Lignes> m_U{};
    std::array<double, Lignes> m_I{};
    // Apparent power of each row, as long as the row shows it.
    std::array<double, Lignes> m_Papp{};
    // VA drawn by the primary of the rows shown; nothing while they give no
    // total (no power, a row half typed), so that no design comes from rows
    // that are gone.
    std::optional<double> m_P1;
    double m_B = 0;  // T
};
