#pragma once
// Designer of a small transmitting loop ("High Q Loop"): a single-turn
// regular polygon tuned by a capacitor over a frequency range. The fields
// only store what they accept; "Calculer" tests them all again and computes.

#include "antennas/calculsfminfmax.h"
#include "common/feuille.h"

class QLineEdit;
class QPushButton;
class Liste;

class AntennesHighQLoop : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "AntennesHighQLoop";
    AntennesHighQLoop();
    void Form_Load() override;

private:
    // The eight fields of one frequency block.
    struct ChampsFonctionnement {
        QLineEdit *q, *xl, *rr, *rl, *vc, *il, *efficacite, *condensateur;
    };

    void TxtFreqMin_Change();
    void TxtFreqMax_Change();
    void TxtDeltaFMin_Change();
    void TxtDeltaFMax_Change();
    void TxtPuissance_Change();
    void TxtDiametreConducteur_Change();
    void LstNbreCotes_Click();
    void LstLambdaSur_Click();
    void BtnCalculer_Click();
    void CalculerFminFmax(const ResultatsLoop& r);

    ChampsFonctionnement blocFonctionnement(const QString& suffixe, const QString& titre, double haut);

    QLineEdit* TxtFreqMin;
    QLineEdit* TxtFreqMax;
    QLineEdit* TxtDeltaFMin;
    QLineEdit* TxtDeltaFMax;
    QLineEdit* TxtPuissance;
    QLineEdit* TxtDiametreConducteur;
    Liste* LstLambdaSur;
    Liste* LstNbreCotes;
    QPushButton* BtnCalculer;
    QLineEdit* TxtFreqMoy;
    QLineEdit* TxtLambdaMoy;
    QLineEdit* TxtDeltaFMoy;
    QLineEdit* TxtLongueurCote;
    QLineEdit* TxtRayon;
    QLineEdit* TxtSurface;
    QLineEdit* TxtInductance;
    ChampsFonctionnement FreqMinChamps;
    ChampsFonctionnement FreqMaxChamps;

    // What the fields last accepted; 0 where a field's text is refused.
    EntreesLoop m_entrees;
};
