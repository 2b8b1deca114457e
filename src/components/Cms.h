#pragma once
// Surface-mount resistors: length and width of a case size, and the value
// printed on the part, decoded into significant figures and a power of ten.

#include "common/feuille.h"
#include "components/cms.h"

class QLineEdit;
class QPushButton;
class Liste;
class Option;

class Cms : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "Cms";
    Cms();
    void Form_Load() override;

private:
    void LstCms_Click();
    void TxtMarquage_Change();
    void BtnCmsCalculer_Click();
    cms::Marquage mode() const;
    // Replaces the marking by the error text, selected so that the next
    // key typed replaces it.
    void erreurDeSaisie();

    Liste* m_LstCms = nullptr;
    QLineEdit* m_TxtLongueur = nullptr;
    QLineEdit* m_TxtLargeur = nullptr;
    Option* m_Opt3Digits = nullptr;
    Option* m_Opt4Digits = nullptr;
    Option* m_OptE96 = nullptr;
    QLineEdit* m_TxtMarquage = nullptr;
    QPushButton* m_BtnCmsCalculer = nullptr;
    QLineEdit* m_TxtValeur = nullptr;
    QLineEdit* m_TxtExposant = nullptr;
};
