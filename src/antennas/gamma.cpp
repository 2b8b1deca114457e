#include "antennas/gamma.h"

#include <cmath>

#include "common/maths.h"
#include "common/nombres.h"

namespace Gamma {

double FNCSH(double x) { return std::log(x + std::sqrt(x * x - 1)); }

double Inches(double mm) { return mm / 25.4; }

std::optional<QString> LegendeEntreAxes(double F)
{
    const double entreAxes = std::trunc(300000 / F * 0.01);
    if (!std::isfinite(entreAxes)) return std::nullopt;
    return QStringLiteral("Entre-axes conseillé : ") + FormatBlanc(entreAxes);
}

QString Message(Erreur e)
{
    switch (e) {
    case Erreur::Aucune: return QString();
    case Erreur::Resistance: return QString::fromUtf8(MessageResistance);
    case Erreur::EntreAxes: return QString::fromUtf8(MessageEntreAxesTropFaible);
    case Erreur::PasDeSolution: return QString::fromUtf8(MessagePasDeSolution);
    }
    return QString();
}

Resultat Calculer(const Entrees& e)
{
    Resultat r;
    if (!(e.RA > 0)) {
        r.erreur = Erreur::Resistance;
        return r;
    }
    // Rod and element touching or overlapping: the line formulas below
    // would take the inverse cosh of a value under 1.
    if (!(e.S > (e.DE + e.DR) / 2)) {
        r.erreur = Erreur::EntreAxes;
        return r;
    }
    const double F = e.F, RA = e.RA, XA = e.XA, R0 = e.R0, DE = e.DE, DR = e.DR, S = e.S;
    r.longPilote = (300000 / F) * 0.97 / 2;

    // Step-up ratio of the rod and element seen as a folded pair.
    const double Z1 = FNCSH((4 * S * S - DE * DE + DR * DR) / (4 * S * DR));
    const double Z2 = FNCSH((4 * S * S + DE * DE - DR * DR) / (4 * S * DE));
    const double K = std::pow(1 + Z1 / Z2, 2);
    // Impedance of the rod and element as a line.
    const double Zg = 60 * FNCSH((4 * S * S - DE * DE - DR * DR) / (2 * DE * DR));

    const double denominateur = K * RA - R0;
    const double A = R0 * XA / denominateur;
    const double B = R0 * (RA * RA + XA * XA) / denominateur;
    const double discriminant = A * A + B;
    if (denominateur == 0 || discriminant < 0) {
        r.erreur = Erreur::PasDeSolution;
        return r;
    }
    const double X = A + std::sqrt(discriminant);
    const double theta = std::atan(X * K / Zg) * 180 / Pi();
    // 948 and 305, not 984 and 304.8: the published constants, kept; the
    // shorting strap is set on the antenna in any case.
    r.gamma = (948 / F) * (theta / 360) * 305;
    const double Xc = (R0 / RA) * (RA * RA + XA * XA) / X + (R0 / RA) * XA;
    if (!(Xc > 0)) {
        r.erreur = Erreur::PasDeSolution;
        return r;
    }
    r.capa = 1e6 / (2 * Pi() * Xc * F);
    if (!std::isfinite(r.longPilote) || !std::isfinite(r.gamma) || !std::isfinite(r.capa)) {
        r.erreur = Erreur::PasDeSolution;
        return r;
    }
    r.txtLongPilote = FormatGeneral(Tronque(r.longPilote, 2));
    r.txtGamma = FormatGeneral(Tronque(r.gamma, 2));
    r.txtCapa = FormatGeneral(Tronque(r.capa, 2));
    return r;
}

} // namespace Gamma
