#pragma once
// Pi, T and L matching-network designer: R on the input side, r < R on the
// output side, the loaded Q and the phase shift chosen on two scroll bars.

#include <QString>
#include <initializer_list>
#include <map>
#include <vector>

#include "circuits/reseaupi.h"
#include "common/feuille.h"

class QLabel;
class QLineEdit;
class BarreDefilement;
class Liste;
class SchemaReseau;

class FiltrePasseBasEnPi : public Feuille {
    Q_OBJECT
public:
    static constexpr const char* Nom = "FiltrePasseBasEnPi";
    FiltrePasseBasEnPi();
    void Form_Load() override;

private:
    // How a recomputation ended: ran through, stopped where the design says
    // it stops (missing input, R not above r), or failed on unusable values,
    // in which case everything its chain changed has been put back.
    enum class Issue { Fini, Arrete, Echec };
    enum class Mode { Calculer, QCompute, PCompute };

    void TxtFreq_Change();
    void TxtRin_Change();
    void TxtRout_Change();
    void Pscroll_Change();
    void Qscroll_Change();
    void LstType_Click();
    void remettreType();

    void nouvellesBases(); // shared end of the R and r handlers
    Issue Calculer() { return Recalculer(Mode::Calculer); }
    Issue QCompute() { return Recalculer(Mode::QCompute); }
    Issue PCompute() { return Recalculer(Mode::PCompute); }
    Issue Recalculer(Mode mode);
    Issue corps(Mode mode);
    bool ZComplexes(double P);
    bool reseauChoisi();
    bool PiNetwork();
    bool TNetwork();
    bool LNetwork();
    struct Composant {
        QLabel* legende;
        QString texteLegende;
        QLineEdit* champ;
        double valeur;
    };
    bool ecrire(std::initializer_list<Composant> composants);
    void montrer(std::initializer_list<QWidget*> controles);

    // Scroll positions: false (and nothing moved) when the value does not
    // land inside the bar's range.
    bool poserPhase(double phase);
    bool poserQ(double q);
    void montrerSeul(SchemaReseau* schema);
    void masquerResultats();

    // Each run of a chain of recomputations hides the results and writes
    // them again, mostly to the texts they had: what the runs write reaches
    // the screen once, as the chain ends (or before a message box, which
    // shows the window as it stands). Outside a chain it goes at once.
    void poserTexte(QLineEdit* champ, const QString& texte);
    void poserTexte(QLabel* legende, const QString& texte);
    void poserVisible(QWidget* w, bool visible);
    void afficherEnAttente();
    struct EnAttente {
        std::map<QLineEdit*, QString> champs;
        std::map<QLabel*, QString> legendes;
        std::map<QWidget*, bool> visibles;
    } m_enAttente;

    // What a recomputation may change, to put back when it fails.
    struct Instantane {
        double F = 0, w = 0, Q = 0, P = 0, Pc = 0, Qc = 0, Pu = 0, Qu = 0;
        ReseauPi::Reactances X{0, 0, 0, 0, 0, 0};
        std::vector<std::pair<QLineEdit*, QString>> champs;
        std::vector<std::pair<QLabel*, QString>> etiquettes;
        std::vector<std::pair<QWidget*, bool>> masques;
        int qMin = 0, qValeur = 0, pValeur = 0;
    };
    Instantane instantane() const;
    void restaurer(const Instantane& e);

    // Window-level values.
    double m_R = 0, m_r = 0, m_F = 0, m_w = 0;
    double m_N = 0, m_T = 0, m_Pm = 0, m_Qm = 0;
    double m_Q = 0, m_P = 0, m_Pc = 0, m_Qc = 0, m_Pu = 0, m_Qu = 0;
    ReseauPi::Reactances m_X{0, 0, 0, 0, 0, 0};

    // The list entry last confirmed: the network on screen. Pi until the
    // user confirms another, as the load handler's final recomputation draws
    // the Pi network whatever the answer to its question.
    int m_type = 0;

    int m_profondeur = 0;
    bool m_echec = false;        // the chain under way has failed
    bool m_restauration = false; // putting back: the scroll handlers wait

    QLineEdit *TxtFreq, *TxtRin, *TxtRout;
    QLineEdit *TxtN, *TxtT, *TxtPm, *TxtQm, *TxtPc, *TxtPu, *TxtQc, *TxtQu, *TxtQ;
    QLineEdit *TxtXa, *TxtXb, *TxtXc, *TxtX1, *TxtX2, *TxtX3, *TxtC1, *TxtL1, *TxtC2;
    QLabel *LblXa, *LblXb, *LblXc, *LblX1, *LblX2, *LblX3, *LblC1, *LblL1, *LblC2, *LblP, *Label23;
    BarreDefilement *Qscroll, *Pscroll;
    Liste* LstType;
    SchemaReseau *ConvPi, *UnconvPi, *ConvT, *UnconvT, *Lnet;
};
