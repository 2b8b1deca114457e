/*
 * Small transmitting-loop arithmetic with no widgets. CalculerLoop checks the inputs and derives
 * the middle frequency and wavelength. From these it gets the polygon's side, radius, area and
 * inductance. It then calls CalculerFonctionnement once at each end of the range with that
 * inductance and area. Only when every number is finite does it format the texts, using TextesDe
 * for the two frequency blocks.
 */
#include "antennas/calculsfminfmax.h"

#include <cmath>

#include "antennas/inductancesequations.h"
#include "common/nombres.h"

double PiModule()
{
    return 4.0 * std::atan(1.0);
}

namespace {
// 3e8 m/s, so lambda comes out in metres when the frequency is in Hz.
constexpr double VitesseLumiere = 100000000.0 * 3.0;

bool perteAdmise(const Fonctionnement& f)
{
    return f.rl > 0;
}

// The efficiency counts only where it is shown.
bool fini(const Fonctionnement& f)
{
    for (double v : {f.q, f.xl, f.rr, f.rl, f.vc, f.il, f.condensateur})
        if (!std::isfinite(v)) return false;
    return !perteAdmise(f) || std::isfinite(f.efficacite);
}
} // namespace

Fonctionnement CalculerFonctionnement(double freq, double deltaF, double inductance,
                                      double nbreSpires, double surface, double puissance)
{
    const double pi = PiModule();
    Fonctionnement f;
    // 7 MHz with a deltaF of 14 kHz gives a Q of 500.
    f.q = freq / deltaF;
    f.xl = 2 * pi * freq * inductance;
    const double lambda = VitesseLumiere / freq;
    const double rapport = (nbreSpires * surface) / (lambda * lambda);
    // Radiation resistance is 31200 times (N·A / lambda²) squared, with N turns and the area A in
    // m².
    f.rr = 10000 * 3.12 * (rapport * rapport);
    // deltaF·XL/(2F) equals XL/(2Q); the loss resistance is what remains after radiation, and it
    // is zero or negative when the bandwidth asked is narrower than radiation alone gives.
    f.rl = deltaF * f.xl / (2 * freq) - f.rr;
    // All the power is spent in RR + RL = XL / (2Q): the rms loop current is
    // sqrt(2PQ / XL) and the capacitor holds XL times it, sqrt(2P XL Q).
    f.vc = std::sqrt(2 * puissance * f.xl * f.q);
    f.il = std::sqrt(2 * puissance * f.q / f.xl);
    // A percentage truncated to two decimals: a ratio of 0.123456 gives 1234.56, which truncates
    // to 1234 and is shown as 12.34.
    f.efficacite = std::trunc(f.rr / (f.rl + f.rr) * 10000) / 100;
    const double omega = 2 * pi * freq;
    // The capacitance that resonates the inductance at freq, C = 1/(ω²L).
    f.condensateur = 1 / ((omega * omega) * inductance);
    return f;
}

TextesFonctionnement TextesDe(const Fonctionnement& f, bool efficaciteMultiplicateur)
{
    TextesFonctionnement t;
    t.q = FormatGeneral(std::trunc(f.q));
    t.xl = Multiplicateur(f.xl);
    t.rr = Multiplicateur(f.rr);
    t.vc = FormatGeneral(std::trunc(f.vc));
    t.il = Multiplicateur(f.il);
    if (perteAdmise(f)) {
        t.rl = Multiplicateur(f.rl);
        t.efficacite =
            efficaciteMultiplicateur ? Multiplicateur(f.efficacite) : FormatGeneral(f.efficacite);
    }
    t.condensateur = Multiplicateur(f.condensateur);
    return t;
}

std::optional<ResultatsLoop> CalculerLoop(const EntreesLoop& e)
{
    // The test is written as a negated conjunction so that a NaN input fails the same way as a
    // value not above zero.
    if (!(e.freqMin > 0 && e.freqMax > e.freqMin && e.deltaFMin > 0 && e.deltaFMax > 0
          && e.nbreSpires > 0 && e.nbreCotes > 0 && e.puissance > 0 && e.lambdaSur > 0
          && e.diametreConducteur > 0))
        return std::nullopt;

    ResultatsLoop r;
    // Midpoint of the range: 7 and 7.3 MHz give 7.15 MHz.
    r.freqMoy = (e.freqMax - e.freqMin) / 2 + e.freqMin;
    r.lambdaMoy = VitesseLumiere / r.freqMoy;
    r.deltaFMoy = (e.deltaFMax - e.deltaFMin) / 2 + e.deltaFMin;

    r.perimetre = r.lambdaMoy / e.lambdaSur;
    // Each turn has nbreCotes sides of this length.
    r.longueurCote = r.perimetre / (e.nbreCotes * e.nbreSpires);
    r.alpha = PiModule() * e.nbreSpires / e.nbreCotes;
    r.rayon = r.longueurCote / (2 * std::sin(r.alpha));
    // The apothem R·cos(alpha) times half a side, once per side. For one turn of four sides, alpha
    // is pi/4, the radius is s/√2 and the area is s², a square's area.
    r.surface = r.longueurCote * 0.5 * r.rayon * std::cos(r.alpha) * e.nbreCotes;
    // Scaled by 1e-6 into the henries that ResultatsLoop holds; its text scales back by 1e6.
    r.inductance =
        InductancePolygone(e.nbreCotes, e.nbreSpires, r.longueurCote, e.diametreConducteur) * 1e-6;

    r.fMin = CalculerFonctionnement(e.freqMin, e.deltaFMin, r.inductance, e.nbreSpires, r.surface,
                                    e.puissance);
    r.fMax = CalculerFonctionnement(e.freqMax, e.deltaFMax, r.inductance, e.nbreSpires, r.surface,
                                    e.puissance);

    // A frequency typed as 1E300 or a conductor too thick for the side must
    // not reach the screen as a meaningless number: nothing is shown instead.
    for (double v : {r.freqMoy, r.lambdaMoy, r.deltaFMoy, r.longueurCote, r.rayon, r.surface,
                     r.inductance})
        if (!std::isfinite(v)) return std::nullopt;
    if (!fini(r.fMin) || !fini(r.fMax)) return std::nullopt;

    r.txtFreqMoy = FormatGeneral(r.freqMoy * 1e-6);
    r.txtLambdaMoy = FormatGeneral(Tronque(r.lambdaMoy, 3));
    r.txtDeltaFMoy = FormatGeneral(r.deltaFMoy * 1e-3);
    // Centimetres truncated to one decimal: 0.82567 m gives 825.67, which truncates to 825 and is
    // shown as 82.5.
    r.txtLongueurCote = FormatGeneral(std::trunc(r.longueurCote * 1000) / 10);
    r.txtRayon = FormatGeneral(std::trunc(r.rayon * 1000) / 10);
    r.txtSurface = FormatGeneral(Tronque(r.surface, 4));
    r.txtInductance = FormatGeneral(r.inductance * 1e6);
    r.txtMin = TextesDe(r.fMin, true);
    r.txtMax = TextesDe(r.fMax, false);
    return r;
}
