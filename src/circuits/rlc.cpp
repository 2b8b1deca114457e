/*
 * Computes the series and parallel RLC results at one frequency, together with four chained phasor
 * segments in twips. In both circuits each segment starts where the previous one ends, and the
 * resultant closes the figure from the first start to the last end. The helpers fini and finis
 * reject any result holding a value that is not finite, so that the caller receives nothing rather
 * than an unusable drawing.
 */
#include "circuits/rlc.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>

#include "common/maths.h"
#include "common/nombres.h"

namespace {

bool fini(const Phaseurs& t)
{
    // Both ends of all four segments are checked.
    for (const SegmentTwips& s : {t.R, t.Xl, t.Xc, t.resultante})
        for (const PointTwips& p : {s.debut, s.fin})
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

bool finis(std::initializer_list<double> valeurs)
{
    return std::all_of(valeurs.begin(), valeurs.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

int BorneDixiemesMHz(double mhz)
{
    // The value is clamped before conversion: 5000 MHz gives 50000 tenths, which is held to 32767.
    return VersEntier(std::clamp(mhz * 10, -32768.0, 32767.0));
}

std::optional<ResultatRLCSerie> CalculRLCSerie(double F, double R, double L, double C, double largeur,
                                               PointTwips origine)
{
    // Written as a negation so that NaN is rejected as well as 0 and negatives.
    if (!(F > 0)) return std::nullopt;
    ResultatRLCSerie r;
    // F is in MHz, so F = 1 gives w ≈ 6.283e6 rad/s.
    const double w = 2 * Pi() * F * 1e6;
    r.XL = L > 0 ? w * L : 0;
    if (C > 0) r.XC = 1 / (w * C);
    // Without a capacitance the capacitor counts as zero reactance.
    const double xc = r.XC.value_or(0);
    r.Z = std::sqrt(R * R + (r.XL - xc) * (r.XL - xc));
    if (r.Z != 0 && std::isfinite(1 / r.Z)) r.I = 1 / r.Z;

    // The magnitude of R: a negative one would otherwise run off the scale.
    const double plusGrand = std::max({std::fabs(R), r.XL, xc});
    // The longest segment is drawn a fifth of the width long: with largeur 5000 and a largest
    // value of 50, k = 20. When every value is 0, k is 0 and all segments collapse onto the
    // origin.
    const double k = plusGrand > 0 ? 0.2 * largeur / plusGrand : 0;
    Phaseurs& t = r.trace;
    t.R = {origine, {float(origine.x + k * R), origine.y}};
    // y grows downward, so XL is drawn downward and XC upward.
    t.Xl = {t.R.fin, {t.R.fin.x, float(t.R.fin.y + k * r.XL)}};
    t.Xc = {t.Xl.fin, {t.Xl.fin.x, float(t.Xl.fin.y - k * xc)}};
    t.resultante = {t.R.debut, t.Xc.fin};

    // Without a positive R the phase is ±90; when XL equals xc it takes -90.
    r.phiDegres = R > 0 ? std::atan((r.XL - xc) / R) * 180 / Pi() : (r.XL > xc ? 90 : -90);
    if (!finis({r.XL, xc, r.Z, k, r.phiDegres}) || !fini(t)) return std::nullopt;
    return r;
}

std::optional<ResultatRLCParallele> CalculRLCParallele(double F, double R, double L, double C, double largeur,
                                                       PointTwips origine)
{
    // The negations also reject NaN.
    if (!(L > 0) || !(C > 0) || !(F > 0)) return std::nullopt;
    ResultatRLCParallele r;
    const double w = 2 * Pi() * F;
    r.Zlr = std::sqrt(R * R + L * L * (w * w));
    r.I1 = 1 / r.Zlr;
    r.I2 = C * w;
    r.Zc = 1 / (C * w);

    // I1 lags U by the angle of the R-L branch, a right angle without R.
    // The larger current is drawn a fifth of the window's width long, or
    // shorter where that would rise above the window's top edge.
    constexpr double Marge = 60; // twips
    // With largeur 5000, origine.y 700, I1 0.02 and I2 0.01, the limit is min(1000, 640) = 640, k
    // = 32000, and I1 is drawn 640 twips long.
    const double k = std::min(0.2 * largeur, double(origine.y) - Marge) / std::max(r.I1, r.I2);
    const bool resistance = R > 0;
    // The two parts are I1 times the sine and the cosine of the branch angle, wL/Zlr and R/Zlr.
    const double retard = resistance ? k * r.I1 * (w * L) / r.Zlr : k * r.I1;
    const double enPhase = resistance ? k * r.I1 * R / r.Zlr : 0;
    Phaseurs& t = r.trace;
    t.Xl = {origine, {origine.x, float(origine.y + retard)}};
    t.R = {t.Xl.fin, {float(t.Xl.fin.x + enPhase), t.Xl.fin.y}};
    t.Xc = {t.R.fin, {t.R.fin.x, float(t.R.fin.y - k * r.I2)}};
    t.resultante = {origine, t.Xc.fin};

    const double X = w * L - 1 / (w * C);
    // With R of 0 at resonance, X is 0, Z becomes infinite and stays empty.
    const double Z = std::sqrt(R * R + w * w * (L * L)) / (w * C * std::sqrt(X * X + R * R));
    if (std::isfinite(Z)) r.Z = Z;
    if (resistance) {
        // The total admittance is 1/(R + jwL) + jwC. Its argument is negated so that a lagging
        // current gives a positive phase.
        const std::complex<double> Y = 1.0 / std::complex<double>(R, w * L) + std::complex<double>(0, w * C);
        r.phiDegres = -std::arg(Y) * 180 / Pi();
    } else {
        // A quarter turn either way, or none when the branches balance.
        r.phiDegres = r.I1 > r.I2 ? 90 : r.I1 == r.I2 ? 0 : -90;
    }
    if (!finis({r.Zlr, r.I1, r.I2, r.Zc, k, r.phiDegres}) || !fini(t)) return std::nullopt;
    return r;
}
