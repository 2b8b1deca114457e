/*
 * Unit tests for CalculCircuit, which gives impedance, phase and an optional characteristic
 * frequency for seven R/L/C circuit kinds. It returns a ResultatCircuit whose etat tells whether
 * it computed, found a needed value at zero, or found the calculation impossible. Results are
 * checked both as display texts, through Multiplicateur, TexteDephasage and TexteResonance, and
 * against a separate complex-impedance model over a wide grid of values. Further tests feed zero,
 * negative, infinite, NaN and underflowing inputs, and check how circuit kinds map to and from
 * their display texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "circuits/oscillants.h"
#include "common/maths.h"
#include "common/nombres.h"

using Etat = ResultatCircuit::Etat;
using cplx = std::complex<double>;

namespace {

struct CasTexte {
    Circuit circuit;
    // Inputs in Hz, ohms, henrys and farads. A kind ignores a value it does not use, which is why
    // unused values are 0 here.
    double F, R, L, C;
    const char* impedance;
    const char* dephasage;
    const char* resonance; // "" when the circuit has none
};

// Texts as the window writes them: impedance through Multiplicateur, phase in
// truncated degrees, characteristic frequency truncated to 2 decimals.
const CasTexte casTextes[] = {
    {Circuit::RCSerie, 1000, 1000, 0, 1e-6, " 1.012585 Kilo", "-9", "159.15"},
    {Circuit::RCSerie, 1e6, 1000, 0, 1e-9, " 1.012585 Kilo", "-9", "159154.94"},
    {Circuit::RCParallele, 1e6, 1000, 0, 1e-9, " 157.176725 ", "-80", ""},
    {Circuit::RLParallele, 1e6, 50, 1e-6, 0, " 6.234155 ", "82", ""},
    {Circuit::RLCSerie, 7e6, 10, 3e-6, 1e-10, " 95.939895 ", "-84", "9188814.92"},
    {Circuit::RLCParallele, 7e6, 1000, 3e-6, 1e-10, " 299.933068 ", "72", "9188814.92"},
    {Circuit::RLSerieCParallele, 7e6, 10, 3e-6, 1e-10, " 313.592524 ", "79", ""},
    {Circuit::LCSerie, 7e6, 0, 3e-6, 1e-10, " 95.417312 ", "-90", "9188814.92"},
    {Circuit::LCSerie, 1e6, 0, 3e-6, 1e-10, " 1.572699 Kilo", "-90", "9188814.92"},
};

// The same circuits built from complex impedances.
cplx impedance(Circuit c, double F, double R, double L, double C)
{
    const double w = 2 * Pi() * F;
    // zC is 1/(jωC), so its imaginary part is negative.
    const cplx zR(R, 0), zL(0, w * L), zC = 1.0 / cplx(0, w * C);
    // Two impedances in parallel, as product over sum.
    auto par = [](cplx a, cplx b) { return a * b / (a + b); };
    switch (c) {
    case Circuit::RCSerie: return zR + zC;
    case Circuit::RCParallele: return par(zR, zC);
    case Circuit::RLParallele: return par(zR, zL);
    case Circuit::RLCSerie: return zR + zL + zC;
    // Three branches are combined by summing their admittances.
    case Circuit::RLCParallele: return 1.0 / (1.0 / zR + 1.0 / zL + 1.0 / zC);
    case Circuit::RLSerieCParallele: return par(zR + zL, zC);
    case Circuit::LCSerie: return zL + zC;
    }
    // Reached only for a value outside the seven listed kinds.
    return {};
}

} // namespace

TEST(Oscillants, TextesDesExemples)
{
    // First case: Xc = 1/(2π·1000·1e-6) ≈ 159.15 Ω, so |Z| = √(1000² + 159.15²) ≈ 1012.585 and the
    // phase is atan(-0.159) ≈ -9.04°, shown as "-9". The second case keeps Xc the same with F and
    // C scaled by 1000, so Z and phase match, but the corner 1/(2πRC) becomes 159154.94. For
    // LCSerie at 7 MHz, 131.95 - 227.36 gives 95.417 Ω.
    for (const CasTexte& k : casTextes) {
        SCOPED_TRACE(TextesCircuits()[IndexCircuit(k.circuit)].toStdString() + " F=" + std::to_string(k.F));
        const ResultatCircuit r = CalculCircuit(k.circuit, k.F, k.R, k.L, k.C);
        ASSERT_EQ(r.etat, Etat::Calcule);
        EXPECT_EQ(Multiplicateur(r.Z), QString::fromUtf8(k.impedance));
        EXPECT_EQ(TexteDephasage(r.phi), QString::fromUtf8(k.dephasage));
        EXPECT_EQ(r.resonance ? TexteResonance(*r.resonance) : QString(), QString::fromUtf8(k.resonance));
        // puissance is expected for every kind in the table except LCSerie.
        EXPECT_EQ(r.puissance, k.circuit != Circuit::LCSerie);
    }
}

TEST(Oscillants, AccordAvecLesImpedancesComplexes)
{
    const double frequences[] = {50, 1e3, 145e3, 3.5e6, 7.1e6, 14.2e6, 432e6, 2.4e9};
    const double resistances[] = {0.5, 47, 1e4};
    const double inductances[] = {1e-9, 2.2e-6, 1e-3};
    const double capacites[] = {1e-12, 150e-12, 1e-6};
    // The cast assumes the seven kinds are numbered 0 to 6, as the switch in impedance covers.
    for (int k = 0; k < 7; ++k) {
        const Circuit c = static_cast<Circuit>(k);
        for (double F : frequences)
            for (double R : resistances)
                for (double L : inductances)
                    for (double C : capacites) {
                        const ResultatCircuit r = CalculCircuit(c, F, R, L, C);
                        ASSERT_EQ(r.etat, Etat::Calcule);
                        const cplx z = impedance(c, F, R, L, C);
                        SCOPED_TRACE(testing::Message() << k << " F=" << F << " R=" << R << " L=" << L
                                                        << " C=" << C);
                        // Relative tolerance on the magnitude, since Z spans many decades across
                        // the grid; the phase in radians uses an absolute one.
                        EXPECT_NEAR(r.Z, std::abs(z), 1e-9 * std::abs(z));
                        EXPECT_NEAR(r.phi, std::arg(z), 1e-9);
                    }
    }
}

TEST(Oscillants, FrequencesCaracteristiques)
{
    // RC Série: the -3 dB corner 1 / (2 pi R C), whatever the working frequency.
    for (double F : {1.0, 1e6})
        EXPECT_EQ(TexteResonance(*CalculCircuit(Circuit::RCSerie, F, 1000, 0, 1e-6).resonance), "159.15");
    // The three LC kinds share 1 / (2 pi sqrt(LC)); the others have none.
    for (Circuit c : {Circuit::RLCSerie, Circuit::RLCParallele, Circuit::LCSerie}) {
        const ResultatCircuit r = CalculCircuit(c, 1e6, 10, 1e-6, 1e-6);
        ASSERT_TRUE(r.resonance);
        // With L = C = 1e-6, √(LC) = 1e-6, so the frequency is about 159154.94 Hz.
        EXPECT_NEAR(*r.resonance, 1 / (2 * Pi() * 1e-6), 1e-6);
    }
    EXPECT_FALSE(CalculCircuit(Circuit::RCParallele, 1e6, 10, 1e-6, 1e-6).resonance);
    EXPECT_FALSE(CalculCircuit(Circuit::RLParallele, 1e6, 10, 1e-6, 1e-6).resonance);
    EXPECT_FALSE(CalculCircuit(Circuit::RLSerieCParallele, 1e6, 10, 1e-6, 1e-6).resonance);
}

TEST(Oscillants, PhaseDesCircuitsSansResistance)
{
    // 2 pi F is exactly 1 here, so L = C = 1 is exactly at resonance.
    const double F1 = 1 / (2 * Pi());
    // The product must come out exactly 1.0 in floating point, otherwise the reactances would not
    // cancel exactly.
    ASSERT_EQ(2 * Pi() * F1, 1.0);
    for (Circuit c : {Circuit::RLCSerie, Circuit::LCSerie}) {
        SCOPED_TRACE(IndexCircuit(c));
        // At 1 MHz, XL ≈ 6283 Ω far exceeds XC ≈ 159 Ω, so the circuit is inductive (+90). At 1
        // kHz the balance is reversed (-90).
        EXPECT_EQ(TexteDephasage(CalculCircuit(c, 1e6, 0, 1e-3, 1e-9).phi), "90");
        EXPECT_EQ(TexteDephasage(CalculCircuit(c, 1e3, 0, 1e-3, 1e-9).phi), "-90");
        const ResultatCircuit r = CalculCircuit(c, F1, 0, 1, 1);
        // At exact resonance with no resistance, Z is exactly 0 and the phase text is "-90".
        EXPECT_EQ(r.Z, 0);
        EXPECT_EQ(TexteDephasage(r.phi), "-90");
    }
    // With a resistance the series circuit is purely resistive at resonance.
    const ResultatCircuit r = CalculCircuit(Circuit::RLCSerie, F1, 33, 1, 1);
    EXPECT_EQ(r.phi, 0);
    EXPECT_EQ(r.Z, 33);
}

TEST(Oscillants, ValeurNecessaireNulle)
{
    struct Cas {
        Circuit c;
        double R, L, C;
    };
    const Cas manquants[] = {
        {Circuit::RCSerie, 0, 1, 1},          {Circuit::RCSerie, 1, 1, 0},
        {Circuit::RCParallele, 0, 1, 1},      {Circuit::RCParallele, 1, 1, 0},
        {Circuit::RLParallele, 0, 1, 1},      {Circuit::RLParallele, 1, 0, 1},
        {Circuit::RLCSerie, 1, 0, 1},         {Circuit::RLCSerie, 1, 1, 0},
        {Circuit::RLCParallele, 0, 1, 1},     {Circuit::RLCParallele, 1, 0, 1},
        {Circuit::RLCParallele, 1, 1, 0},     {Circuit::RLSerieCParallele, 0, 1, 1},
        {Circuit::RLSerieCParallele, 1, 0, 1}, {Circuit::RLSerieCParallele, 1, 1, 0},
        {Circuit::LCSerie, 1, 0, 1},          {Circuit::LCSerie, 1, 1, 0},
    };
    for (const Cas& k : manquants)
        EXPECT_EQ(CalculCircuit(k.c, 1e6, k.R, k.L, k.C).etat, Etat::ValeurNulle) << IndexCircuit(k.c);
    // The value a circuit does not use may be 0.
    EXPECT_EQ(CalculCircuit(Circuit::RCSerie, 1e6, 1, 0, 1).etat, Etat::Calcule);
    EXPECT_EQ(CalculCircuit(Circuit::RLParallele, 1e6, 1, 1, 0).etat, Etat::Calcule);
    EXPECT_EQ(CalculCircuit(Circuit::LCSerie, 1e6, 0, 1, 1).etat, Etat::Calcule);
    EXPECT_EQ(CalculCircuit(Circuit::RLCSerie, 1e6, 0, 1, 1).etat, Etat::Calcule);
}

TEST(Oscillants, CalculsImpossibles)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A negative L*C has no resonance and no physical meaning.
    for (Circuit c : {Circuit::RLCSerie, Circuit::RLCParallele, Circuit::RLSerieCParallele, Circuit::LCSerie}) {
        EXPECT_EQ(CalculCircuit(c, 1e6, 10, -1e-6, 1e-9).etat, Etat::Impossible);
        EXPECT_EQ(CalculCircuit(c, 1e6, 10, 1e-6, -1e-9).etat, Etat::Impossible);
    }
    for (int k = 0; k < 7; ++k) {
        const Circuit c = static_cast<Circuit>(k);
        // Names which of R, L and C this kind reads. NaN and infinity are tried only on those
        // values.
        const ChampsCircuit utiles = ChampsUtiles(c);
        EXPECT_EQ(CalculCircuit(c, inf, 10, 1e-6, 1e-9).etat, Etat::Impossible);
        if (utiles.resistance) {
            EXPECT_EQ(CalculCircuit(c, 1e6, nan, 1e-6, 1e-9).etat, Etat::Impossible);
        }
        if (utiles.inductance) {
            EXPECT_EQ(CalculCircuit(c, 1e6, 10, inf, 1e-9).etat, Etat::Impossible);
        }
        if (utiles.capacite) {
            EXPECT_EQ(CalculCircuit(c, 1e6, 10, 1e-6, -inf).etat, Etat::Impossible);
        }
        // Products that underflow on the way: nothing finite to show.
        EXPECT_EQ(CalculCircuit(c, 1e-300, 1e-300, 1e-300, 1e-300).etat, Etat::Impossible);
        // Whatever the extremes, a result said computed holds finite numbers.
        const double extremes[] = {5e-324, 1e-300, 1e-12, 1, 1e12, 1e300, 1.7e308};
        for (double F : extremes)
            for (double R : extremes)
                for (double L : extremes)
                    for (double C : extremes) {
                        const ResultatCircuit r = CalculCircuit(c, F, R, L, C);
                        if (r.etat != Etat::Calcule) continue;
                        EXPECT_TRUE(std::isfinite(r.Z) && std::isfinite(r.phi));
                        if (r.resonance) {
                            EXPECT_FALSE(TexteResonance(*r.resonance).isEmpty());
                        }
                    }
    }
    // An unusable value the circuit does not use is no obstacle.
    EXPECT_EQ(CalculCircuit(Circuit::LCSerie, 1e6, inf, 1e-6, 1e-9).etat, Etat::Calcule);
    EXPECT_EQ(CalculCircuit(Circuit::RCSerie, 1e6, 10, nan, 1e-9).etat, Etat::Calcule);
    // The RC product underflows: no characteristic frequency to write.
    EXPECT_EQ(CalculCircuit(Circuit::RCSerie, 1e6, 1e-160, 0, 1e-160).etat, Etat::Impossible);
}

TEST(Oscillants, ValeurNegativeInutilisable)
{
    // A negative R, L or C would give a negative impedance (parallel kinds), a
    // negative characteristic frequency ("RC Série") or a phase off by half a
    // turn: never a result, even when L and C are both negative.
    for (int k = 0; k < 7; ++k) {
        const Circuit c = static_cast<Circuit>(k);
        const ChampsCircuit utiles = ChampsUtiles(c);
        SCOPED_TRACE(k);
        // The expected state follows ChampsUtiles: a negative value blocks only kinds that read
        // it.
        EXPECT_EQ(CalculCircuit(c, 1e6, -10, 1e-6, 1e-9).etat, utiles.resistance ? Etat::Impossible : Etat::Calcule);
        EXPECT_EQ(CalculCircuit(c, 1e6, 10, -1e-6, 1e-9).etat, utiles.inductance ? Etat::Impossible : Etat::Calcule);
        EXPECT_EQ(CalculCircuit(c, 1e6, 10, 1e-6, -1e-9).etat, utiles.capacite ? Etat::Impossible : Etat::Calcule);
    }
    // L·C is positive here, but each value is negative, so the result is still refused.
    EXPECT_EQ(CalculCircuit(Circuit::RLSerieCParallele, 1e6, 10, -1e-6, -1e-9).etat, Etat::Impossible);
    // A needed value at 0 still counts as missing, whatever the others hold.
    EXPECT_EQ(CalculCircuit(Circuit::RLCSerie, 1e6, -10, 1e-6, 0).etat, Etat::ValeurNulle);
}

TEST(Oscillants, TextesDesCircuits)
{
    ASSERT_EQ(TextesCircuits().size(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(IndexCircuit(*CircuitDeTexte(TextesCircuits()[i])), i);
    // The match is exact: a missing accent, a leading space or an empty text all fail.
    EXPECT_FALSE(CircuitDeTexte("RC Serie"));
    EXPECT_FALSE(CircuitDeTexte(" RC Série"));
    EXPECT_FALSE(CircuitDeTexte(""));
}

TEST(Oscillants, DephasageTronque)
{
    // -0.001 rad is about -0.057°, which truncates to zero and is shown without a sign.
    EXPECT_EQ(TexteDephasage(-0.001), "0"); // never "-0"
    EXPECT_EQ(TexteDephasage(Pi() / 4), "45");
    EXPECT_EQ(TexteDephasage(-1.5), "-85"); // -85.94 toward zero
}
