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
    // R, L and C, each field under its label, at the three places given.
    void valeursRLC(const PointTwips (&places)[3]);

    struct LibellesFrequence {
        const char* nomDebut; // "Fréq de début en MHz"
        const char* nomFin;   // "Fréq de fin en MHz"
        const char* nomActive;
        const char* active;
    };
    // The start field on the left, the end field on the right, the scroll bar
    // between them and the locked working frequency under it.
    void bandeFrequence(const LibellesFrequence& libelles, double y, double largeurClient);

    // The dashed line from `origine` to `xFin`, never moved, and the four
    // segments that start from it.
    void phaseurs(const char* nomOrigine, PointTwips origine, double xFin, const char* nomResultante,
                  std::uint32_t couleurResultante);
    void tracer(const Phaseurs& t);

    // The scroll bar's ends in tenths of MHz, from a range field.
    void poserDebut();
    void poserFin();
    // The working frequency the scroll bar stands at, in MHz.
    double frequenceMHz() const;

    QLineEdit* m_TxtR = nullptr;
    QLineEdit* m_TxtL = nullptr;
    QLineEdit* m_TxtC = nullptr;
    QLineEdit* m_TxtFreqDeb = nullptr;
    QLineEdit* m_TxtFreqFin = nullptr;
    QLineEdit* m_TxtFreq = nullptr;
    BarreDefilement* m_HScroll1 = nullptr;
    PointTwips m_origine;

private:
    Ligne* m_LR = nullptr;
    Ligne* m_LXl = nullptr;
    Ligne* m_LXc = nullptr;
    Ligne* m_LResultante = nullptr;
};
