#include "circuits/oscillants.h"

#include <cmath>

#include "common/maths.h"
#include "common/nombres.h"

namespace {

const QStringList& textes()
{
    static const QStringList t = {
        QStringLiteral("RC Série"),
        QStringLiteral("RC Parallèle"),
        QStringLiteral("RL Parallèle"),
        QStringLiteral("RLC Série"),
        QStringLiteral("RLC Parallèle"),
        QStringLiteral("RL Série C Parallèle"),
        QStringLiteral("LC Série"),
    };
    return t;
}

// Series L and C alone: the current leads or lags by a quarter period. At
// resonance the sign is undefined; the capacitive side is shown.
double phaseLC(double omega, double L, double C)
{
    return 1 / (omega * C) < omega * L ? Pi() / 2 : -Pi() / 2;
}

double resonanceLC(double L, double C)
{
    return 1 / (2 * Pi() * std::sqrt(L * C));
}

// Back into (-pi, pi] after a difference of two angles.
double angleprincipal(double a)
{
    if (a > Pi()) return a - 2 * Pi();
    if (a <= -Pi()) return a + 2 * Pi();
    return a;
}

} // namespace

QStringList TextesCircuits()
{
    return textes();
}

std::optional<Circuit> CircuitDeTexte(const QString& texte)
{
    const int i = textes().indexOf(texte);
    if (i < 0) return std::nullopt;
    return static_cast<Circuit>(i);
}

int IndexCircuit(Circuit c)
{
    return static_cast<int>(c);
}

ChampsCircuit ChampsUtiles(Circuit c)
{
    switch (c) {
    case Circuit::RCSerie:
    case Circuit::RCParallele: return {true, false, true};
    case Circuit::RLParallele: return {true, true, false};
    case Circuit::LCSerie: return {false, true, true};
    default: return {true, true, true};
    }
}

ResultatCircuit CalculCircuit(Circuit c, double F, double R, double L, double C)
{
    using Etat = ResultatCircuit::Etat;
    ResultatCircuit r;
    // A value the circuit does not use (the resistance kept in its locked
    // field for "LC Série") does not stop it.
    const ChampsCircuit champs = ChampsUtiles(c);
    if (!std::isfinite(F) || (champs.resistance && !std::isfinite(R)) ||
        (champs.inductance && !std::isfinite(L)) || (champs.capacite && !std::isfinite(C))) {
        r.etat = Etat::Impossible;
        return r;
    }

    // R is optional for the series RLC: without it, it is the LC circuit.
    bool manque = false;
    switch (c) {
    case Circuit::RCSerie:
    case Circuit::RCParallele: manque = R == 0 || C == 0; break;
    case Circuit::RLParallele: manque = L == 0 || R == 0; break;
    case Circuit::RLCSerie:
    case Circuit::LCSerie: manque = L == 0 || C == 0; break;
    case Circuit::RLCParallele:
    case Circuit::RLSerieCParallele: manque = L == 0 || C == 0 || R == 0; break;
    }
    if (manque) return r; // ValeurNulle

    // No resistor, coil or capacitor has a negative value: the formulas would
    // give a negative impedance or frequency, or the root of a negative L*C,
    // and a magnitude taken from them would go with a phase off by half a
    // turn. Such an input is unusable, like a value that is not finite.
    if ((champs.resistance && R < 0) || (champs.inductance && L < 0) || (champs.capacite && C < 0)) {
        r.etat = Etat::Impossible;
        return r;
    }

    const double w = 2 * Pi() * F;
    const double X = w * L - 1 / (w * C);
    r.puissance = c != Circuit::LCSerie;

    switch (c) {
    case Circuit::RCSerie: {
        r.Z = std::sqrt(R * R + 1 / (w * w * (C * C)));
        r.phi = std::atan(-1 / (w * R * C));
        // An RC circuit has no resonance: its characteristic frequency is
        // the -3 dB corner, where the reactance equals R.
        r.resonance = 1 / (2 * Pi() * R * C);
        break;
    }
    case Circuit::RCParallele:
        r.Z = R / (w * C * std::sqrt(R * R + 1 / (w * w * (C * C))));
        r.phi = std::atan(-w * R * C);
        break;
    case Circuit::RLParallele:
        r.Z = w * L * R / std::sqrt(w * w * (L * L) + R * R);
        r.phi = std::atan(R / (w * L));
        break;
    case Circuit::RLCSerie:
        r.Z = std::sqrt(R * R + X * X);
        r.phi = R == 0 ? phaseLC(w, L, C) : std::atan(X / R);
        r.resonance = resonanceLC(L, C);
        break;
    case Circuit::RLCParallele: {
        // Admittance 1/R + jB, B = wC - 1/(wL); Z is its inverse.
        const double B = w * C - 1 / (w * L);
        r.Z = 1 / std::sqrt(1 / (R * R) + B * B);
        r.phi = -std::atan2(B, 1 / R);
        r.resonance = resonanceLC(L, C);
        break;
    }
    case Circuit::RLSerieCParallele:
        // (R + jwL) / (1 - w^2 LC + jwRC): the branch over the capacitor.
        r.Z = std::sqrt((w * w * (L * L) + R * R) / (X * X + R * R)) / (w * C);
        r.phi = angleprincipal(std::atan2(w * L, R) - std::atan2(w * R * C, 1 - w * w * L * C));
        break;
    case Circuit::LCSerie:
        r.Z = std::abs(X);
        r.phi = phaseLC(w, L, C);
        r.resonance = resonanceLC(L, C);
        break;
    }

    const bool fini = std::isfinite(r.Z) && std::isfinite(r.phi) &&
                      (!r.resonance || std::isfinite(*r.resonance * 100));
    r.etat = fini ? Etat::Calcule : Etat::Impossible;
    return r;
}

QString TexteDephasage(double phi)
{
    const double degres = std::trunc(phi * 180 / Pi());
    return FormatGeneral(degres == 0 ? 0.0 : degres); // no "-0"
}

QString TexteResonance(double f)
{
    return FormatGeneral(Tronque(f, 2));
}
