#pragma once
// The computations of the small transmitting loop: geometry and inductance
// from the frequency range, then the working values at the lowest and the
// highest frequency. No widgets: the window reads its fields, calls
// CalculerLoop and writes the texts back.

#include <QString>
#include <optional>

// pi as four times the arc tangent of 1.
double PiModule();

// What the window has accepted from its fields (frequencies in Hz, power in W,
// conductor diameter in m).
struct EntreesLoop {
    double freqMin = 0;
    double freqMax = 0;
    double deltaFMin = 0;
    double deltaFMax = 0;
    double nbreSpires = 0;
    int nbreCotes = 0;
    double puissance = 0;
    int lambdaSur = 0; // the perimeter is the middle wavelength over this
    double diametreConducteur = 0;
};

// Working values at one frequency (ohms, volts, amperes, percent, farads).
struct Fonctionnement {
    double q = 0;          // untruncated F / deltaF
    double xl = 0;
    double rr = 0;
    double rl = 0;         // not positive when the bandwidth asked is narrower than
                           // radiation alone allows
    double vc = 0;
    double il = 0;
    double efficacite = 0; // already truncated to 2 decimals; meaningless when rl <= 0
    double condensateur = 0;
};

// The eight field texts of one frequency block.
struct TextesFonctionnement {
    QString q, xl, rr, rl, vc, il, efficacite, condensateur;
};

Fonctionnement CalculerFonctionnement(double freq, double deltaF, double inductance,
                                      double nbreSpires, double surface, double puissance);
// The lowest-frequency block writes its efficiency with Multiplicateur, the
// highest-frequency block in the general format. Where rl <= 0 no loss
// resistance can give that bandwidth: rl and the efficiency are left empty.
TextesFonctionnement TextesDe(const Fonctionnement& f, bool efficaciteMultiplicateur);

struct ResultatsLoop {
    double freqMoy = 0;       // Hz
    double lambdaMoy = 0;     // m
    double deltaFMoy = 0;     // Hz
    double perimetre = 0;     // m
    double longueurCote = 0;  // m
    double alpha = 0;         // rad
    double rayon = 0;         // m
    double surface = 0;       // m²
    double inductance = 0;    // H
    Fonctionnement fMin, fMax;

    // Texts of the geometry fields.
    QString txtFreqMoy, txtLambdaMoy, txtDeltaFMoy, txtLongueurCote, txtRayon, txtSurface,
        txtInductance;
    TextesFonctionnement txtMin, txtMax;
};

// Nothing when the inputs are not usable (empty range, a value not above
// zero) or when the arithmetic leaves the finite numbers: the window then
// keeps the results it shows.
std::optional<ResultatsLoop> CalculerLoop(const EntreesLoop& e);
