#pragma once
// Log-periodic dipole array designer: three design steps, each run by its
// own "Calculer" button, the buttons that walk between them, and a browser
// that shows the elements one at a time.

#include "antennas/lpda.h"
#include "common/feuille.h"

#include <QString>
#include <optional>
#include <vector>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Option;

class AntennesLPDA1 : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "AntennesLPDA1";
    AntennesLPDA1();
    void Form_Load() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Key handlers of the frequency fields: true when the key was handled
    // here and must not reach the field.
    bool TxtFreqMin_KeyPress(QKeyEvent* touche);
    bool TxtFreqMax_KeyPress(QKeyEvent* touche);
    bool ToucheFrequence(QLineEdit* champ, QKeyEvent* touche, double& valeur);

    void TxtTheta_Change();
    void TxtRho_Change();
    void OptRho_Click();
    void OptRhoOpt_Click();
    void TxtRZero_Change();
    void TxtDiamElement1_Change();

    void BtnCalculer1_Click();
    void BtnCalculer2_Click();
    void BtnCalculer3_Click();

    void BtnSuite1_Click();
    void BtnSuite2_Click();
    void BtnSuite3_Click();
    void BtnRetour1_Click();
    void BtnRetour2_Click();
    void BtnRetour3_Click();
    void BtnRetour4_Click();
    void BtnAfficher_Click();
    void BtnPrecedent_Click();
    void BtnSuivant_Click();

    void AfficherElement(int i);
    // The browser's band is the window's bottom strip: it exists only while
    // the browser is reachable, so the window does not carry an empty strip
    // through the three design steps.
    void BandeNavigateur(bool visible);
    // The message of a step's error; a missing Theta or Rho also takes the
    // focus to its field.
    void Erreur(Lpda::Erreur e);
    // A labelled input field of the left column, a labelled result of the
    // middle one; y is the field's top, in client twips.
    QLineEdit* saisie(const QString& nom, const QString& libelle, double y, bool verrouille = false);
    QLineEdit* sortie(const QString& nom, const QString& libelle, double y);
    void construireEtape1();
    void construireEtape2();
    void construireEtape3();
    void construireNavigateur();

    // Step 1
    QLineEdit* TxtFreqMin;
    QLineEdit* TxtFreqMax;
    QLineEdit* TxtTheta;
    QLineEdit* TxtRhoOpt;
    QLineEdit* TxtRho;
    Option* OptRho;
    Option* OptRhoOpt;
    QLineEdit* TxtLonBoom;
    QLineEdit* TxtNbrElements;
    QLineEdit* TxtZt;
    QGroupBox* Frame1;
    QPlainTextEdit* Text1;
    QPlainTextEdit* Text2;
    QPushButton* BtnCalculer1;
    QPushButton* BtnSuite1;
    QPushButton* BtnRetour1;
    // Step 2
    QLineEdit* TxtRZero;
    QLineEdit* TxtDiamElement1;
    QLineEdit* TxtRhoPrime;
    QLineEdit* TxtZ0;
    QLabel* LblBalun;
    QPushButton* BtnCalculer2;
    QPushButton* BtnSuite2;
    QPushButton* BtnRetour2;
    // Step 3
    QLineEdit* TxtDiamExtBoom;
    QLineEdit* TxtS;
    QPushButton* BtnCalculer3;
    QPushButton* BtnSuite3;
    QPushButton* BtnRetour3;
    // Element browser
    QLabel* LblDimBrin;
    QLabel* LblEspacement;
    QLabel* LblDiametre;
    QLineEdit* TxtLongBrin;
    QLineEdit* TxtEspacement;
    QLineEdit* TxtDiametre;
    QPushButton* BtnAfficher;
    QPushButton* BtnPrecedent;
    QPushButton* BtnSuivant;
    QPushButton* BtnRetour4;
    QLabel* LblAideNavigateur;
    QWidget* Line3;
    bool m_bandeNavigateur = false;

    double m_fmin = 0, m_fmax = 0;
    // Theta and Rho as their fields show them: none while the text shown is
    // outside its range, so that no step runs on a value typed over.
    std::optional<double> m_tau, m_sigma;
    double m_rhoOpt = 0; // of the last Theta accepted; Rho is tested against it
    double m_r0 = 0, m_d = 0;
    double m_cotAlpha = 0, m_n = 0, m_z0 = 0;
    Lpda::Elements m_elements;  // step 2: feet, feet, inches
    Lpda::Elements m_metriques; // step 3: metres, millimetres, millimetres
    int m_index = 0;
};
