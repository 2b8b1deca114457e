#pragma once
// Dimensions of the double quad and of the two-element HB9CV beams, as
// fixed fractions of the wavelength. The frequency is in MHz; a frequency
// of 0 or below, or one whose wavelength does not fit a double, gives
// nothing, and the window keeps what it shows. No widgets here.

#include <QString>
#include <optional>

// Double quad, millimetres, each truncated to 2 decimals but the wavelength.
struct CotesDoubleQuad {
    QString lambda;    // wavelength
    QString cote;      // side of a loop, lambda / 4
    QString hauteur;   // reflector height, 4.5 lambda / 4
    QString largeur;   // reflector width, 3 lambda / 4
    QString ecartement; // loops to reflector, 0.136 lambda
};
std::optional<CotesDoubleQuad> CalculDoubleQuad(double F);

// HB9CV for the HF bands, metres truncated to 3 decimals. The T-match is a
// quarter of a half wave for a 150-ohm feed, 0.30 of it for 300 ohms; the
// tube diameter is the wavelength divided by the coefficient (400 to 700).
struct CotesHB9CV_HF {
    QString tmatch;
    QString element;   // 0.92 lambda / 2
    QString tige;      // T-match rod spacing, lambda / 200
    QString espacement; // lambda / 8
    QString reflecteur; // lambda / 2
    QString diametre;
};
std::optional<CotesHB9CV_HF> CalculHB9CV_HF(double F, bool zc150, double coefficient);
// The caption over the tube diameter: "Lambda/ 400 (m)".
QString LegendeDiametreHB9CV(double coefficient);

// HB9CV for VHF, UHF and SHF. The wavelength is shown as soon as the
// frequency is known; the rest needs a coefficient above 0 too.
struct LambdaHB9CV_VUSHF {
    double metres;
    QString texte; // truncated to 3 decimals
};
std::optional<LambdaHB9CV_VUSHF> LambdaVUSHF(double F);
struct CotesHB9CV_VUSHF {
    QString diametre;  // millimetres, 3 decimals
    QString element;   // metres, 3 decimals from here on
    QString section;   // phasing-line section on either element, lambda / 16
    QString espacement; // lambda / 8
    QString reflecteur; // lambda / 2
};
std::optional<CotesHB9CV_VUSHF> CalculHB9CV_VUSHF(double lambda, double coefficient);
