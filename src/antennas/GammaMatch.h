#pragma once
// Gamma match for a driven element, monopole (one rod, coaxial feed) or
// dipole (two rods, open-wire feed). Each field is checked as it changes and
// emptied when refused; "Calculer" computes from what the fields show.

#include <optional>

#include "common/colonne.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Image;
class Option;

class GammaMatch : public FeuilleEnColonne {
    Q_OBJECT
public:
    static constexpr const char* Nom = "GammaMatch";
    GammaMatch();
    void Form_Load() override;

private:
    void OptMonopole_Click();
    void OptDipôle_Click();
    void TxtFreq_Change();
    void TxtRA_Change();
    void TxtXa_Change();
    void TxtR0_Change();
    void TxtDE_Change();
    void TxtDR_Change();
    void TxtS_Change();
    void BtnCalculer_Click();

    // The variant's picture, the colours of its option and its default
    // inputs.
    void variante(bool monopole);
    // Shows the field's own message and empties it; emptying it raises no
    // second message.
    void refuser(QLineEdit* champ, const char* message);
    // The positive value of a field, or nothing after its message.
    std::optional<double> positif(QLineEdit* champ, const char* message);
    // The message of the first input "Calculer" cannot use, in the order of
    // the fields; nullptr when every one is usable.
    const char* entreeInutilisable() const;

    Image* m_Image1 = nullptr;
    Image* m_Image2 = nullptr;
    QLineEdit* m_TxtFreq = nullptr;
    QLineEdit* m_TxtRA = nullptr;
    QLineEdit* m_TxtXa = nullptr;
    Option* m_OptMonopole = nullptr;
    Option* m_OptDipole = nullptr;
    QLineEdit* m_TxtR0 = nullptr;
    QLineEdit* m_TxtDE = nullptr;
    QLineEdit* m_TxtDR = nullptr;
    QLineEdit* m_TxtS = nullptr;
    QLabel* m_Label4 = nullptr;
    QPushButton* m_BtnCalculer = nullptr;
    QLineEdit* m_TxtGamma = nullptr;
    QLineEdit* m_TxtCapa = nullptr;
    QLineEdit* m_TxtLongPilote = nullptr;

    // The values the fields show; none while a field stands emptied after
    // its message, so that "Calculer" never takes a value typed over.
    std::optional<double> m_F;  // MHz
    std::optional<double> m_R0; // ohms
    std::optional<double> m_DE; // inches
    std::optional<double> m_DR; // inches
    std::optional<double> m_S;  // inches
};
