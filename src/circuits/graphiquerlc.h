#pragma once
// What the series and parallel RLC windows share: the R, L and C fields, the
// working frequency chosen on a scroll bar between a start and an end
// frequency, the locked result fields, and the four coloured phasor lines
// drawn from a dashed reference line.

#include <cstdint>

#include "circuits/rlc.h"
#include "common/feuille.h"

class QLabel;
class QLineEdit;
class BarreDefilement;
class Ligne;

class GraphiqueRLC : public Feuille {
    Q_OBJECT
protected:
    explicit GraphiqueRLC(const char* nom);

    // A field under its label, its value centred; a result field is locked.
    QLineEdit* sousLibelle(const char* nom, const char* nomLibelle, const char* libelle, double x, double y,
                           double largeur, bool resultat = false);
    // R, L and C, each field under its label, at the three places given;
    // each change stores its value and recomputes.
    void valeursRLC(const PointTwips (&places)[3]);
    void TxtR_Change();
    void TxtL_Change();
    void TxtC_Change();
    virtual void Calculer() = 0;

    struct LibellesFrequence {
        const char* nomDebut; // "Fréq de début en MHz"
        const char* nomFin;   // "Fréq de fin en MHz"
        const char* nomActive;
        const char* active;
    };
    // The start field on the left, the end field on the right, the scroll bar
    // between them and the locked working frequency under it.
    void bandeFrequence(const LibellesFrequence& libelles, double y, double largeurClient);
    // The range fields set the scroll bar's ends, in tenths of MHz.
    virtual void TxtFreqDeb_Change();
    virtual void TxtFreqFin_Change();
    virtual void HScroll1_Change() = 0;
    // The working frequency the scroll bar stands at, in MHz.
    double frequenceMHz() const;

    // The dashed line from `origine` to `xFin`, never moved, and the four
    // segments that start from it.
    void phaseurs(const char* nomOrigine, PointTwips origine, double xFin, const char* nomResultante,
                  std::uint32_t couleurResultante);
    void tracer(const Phaseurs& t);

    QLineEdit* m_TxtR = nullptr;
    QLineEdit* m_TxtL = nullptr;
    QLineEdit* m_TxtC = nullptr;
    QLineEdit* m_TxtFreqDeb = nullptr;
    QLineEdit* m_TxtFreqFin = nullptr;
    QLineEdit* m_TxtFreq = nullptr;
    BarreDefilement* m_HScroll1 = nullptr;
    QLineEdit* m_TxtXl = nullptr;
    QLineEdit* m_TxtXc = nullptr;
    QLineEdit* m_TxtZ = nullptr;
    QLineEdit* m_TxtPhi = nullptr;

    double m_R = 0; // ohms
    double m_L = 0; // henries
    double m_C = 0; // farads

private:
    Ligne* m_LR = nullptr;
    Ligne* m_LXl = nullptr;
    Ligne* m_LXc = nullptr;
    Ligne* m_LResultante = nullptr;
};
