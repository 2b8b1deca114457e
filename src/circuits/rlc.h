#pragma once
// Series and parallel R, L, C circuits at one working frequency, with the
// phasor drawing each window makes of them. No widgets: the windows read
// their fields, call these and write what comes back.
//
// The drawings are in twips of the window's client area, single precision,
// the vertical coordinate growing downward; the longest segment is a fifth
// of the window's outer width.

#include <optional>

struct PointTwips {
    float x = 0, y = 0;
};
struct SegmentTwips {
    PointTwips debut, fin;
};
struct Phaseurs {
    SegmentTwips R, Xl, Xc, resultante;
};

// The ends of the working-frequency scroll bar hold tenths of a megahertz,
// in the bar's 16-bit range: a frequency beyond it is held to its end.
int BorneDixiemesMHz(double mhz);

struct ResultatRLCSerie {
    double XL = 0;              // ohms, 0 without an inductance
    std::optional<double> XC;   // ohms, none without a capacitance
    double Z = 0;               // ohms
    std::optional<double> I;    // amperes for 1 volt, none when Z is 0
    double phiDegres = 0;
    Phaseurs trace;             // R, then XL down, then XC up
};

// F in MHz, R in ohms, L in henries, C in farads; `largeur` is the window's
// outer width in twips, `origine` the start of the R segment. Nothing when
// F is not above 0 or a value overflows.
std::optional<ResultatRLCSerie> CalculRLCSerie(double F, double R, double L, double C, double largeur,
                                               PointTwips origine);

struct ResultatRLCParallele {
    double I1 = 0;              // amperes in the R-L branch for 1 volt
    double I2 = 0;              // amperes in the capacitor for 1 volt
    double Zlr = 0;             // ohms, R-L branch
    double Zc = 0;              // ohms, capacitor
    std::optional<double> Z;    // ohms, none when infinite (R 0 at resonance)
    double phiDegres = 0;       // positive when the total current lags U
    Phaseurs trace;             // lagging part of I1 down, in-phase part right, I2 up
};

// R and L in series, in parallel with C, fed with 1 volt. F in hertz, the
// rest as above. Nothing unless L, C and F are above 0, nor on an overflow.
std::optional<ResultatRLCParallele> CalculRLCParallele(double F, double R, double L, double C, double largeur,
                                                       PointTwips origine);
