#pragma once
// Design of a log-periodic dipole array in three steps, free of any window.
// The design equations work in feet for lengths and spacings and in inches
// for diameters; the metric tables of step 3 are what the user reads.

#include <QString>
#include <vector>

namespace Lpda {

// Beyond this the array is no longer a design anybody builds, and the
// element tables would only eat memory: step 1 refuses it.
constexpr int MaxElements = 1000;

enum class Erreur {
    Aucune,
    FreqMaxPasSuperieure, // the max field is emptied before the message
    SaisieNonNumerique,
    FreqMinNulle,
    ThetaManquant,
    RhoManquant,
    TropDElements,
    DiametreElementNul,
    RZeroNul,
    DiametreBoomNul,
    CalculImpossible,
};

// The message box text of an error; empty for Erreur::Aucune.
QString Message(Erreur e);

// Optimum relative spacing for a scale factor.
double RhoOptimum(double tau);
// Scale factors the window accepts.
bool ThetaAcceptable(double t);
// Relative spacings the window accepts for a given optimum.
bool RhoAcceptable(double r, double rhoOpt);

// Whole number of elements: a fractional part of 0.3 or less is dropped,
// anything above it adds an element.
double ArrondiElements(double n);

struct Etape1 {
    Erreur erreur = Erreur::Aucune;
    double fmin = 0, fmax = 0;
    double cotAlpha = 0;
    double boomPieds = 0;
    double n = 0; // whole number, held as a double
    QString lonBoom;     // metres
    QString zt;          // "Epingle HF" or « 74.98 cm»
    QString nbrElements;
};
// Boom length, number of elements and stub from the two frequency texts,
// the scale factor tau and the relative spacing sigma. A tau or sigma of 0
// is a missing one, in this step as in the next.
Etape1 CalculEtape1(const QString& texteFmin, const QString& texteFmax, double tau, double sigma);

// Element tables, index 0 the longest element. Spacing i lies between
// elements i and i + 1 counted from 1; spacing 0 is 0.
struct Elements {
    std::vector<double> longueur;
    std::vector<double> espacement;
    std::vector<double> diametre;
    int nombre() const { return static_cast<int>(longueur.size()); }
};

struct Etape2 {
    Erreur erreur = Erreur::Aucune;
    Elements elements; // feet, feet, inches
    double rhoPrime = 0;
    double z0 = 0;
    QString txtRhoPrime;
    QString txtZ0;
    QString balun;
};
// Every element from the number of elements and cot alpha of step 1, the
// lowest frequency, tau, sigma, the feeder resistance R0 (ohms) and the
// diameter d of the shortest element (inches).
Etape2 CalculEtape2(double fmin, double tau, double sigma, double r0, double d, int n, double cotAlpha);

struct Etape3 {
    Erreur erreur = Erreur::Aucune;
    double s = 0; // boom centre spacing, inches
    QString txtS; // millimetres
    bool ecartementInsuffisant = false;
    Elements metriques; // metres, millimetres, millimetres
};
// Spacing of the two booms that gives Z0, from the boom diameter text in
// millimetres, and the metric version of the step-2 tables.
Etape3 CalculEtape3(const QString& texteDiamBoom, double z0, const Elements& elements);

// Captions of the element browser for element index i.
QString LegendeLongueur(int i);
QString LegendeEspacement(int i);
QString LegendeDiametre(int i);

} // namespace Lpda
