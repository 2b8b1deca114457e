/*
 * Designs a log-periodic dipole array in three steps, each returning a struct whose erreur, when
 * set, is the only meaningful field. CalculEtape1 checks the frequency texts, Theta (tau) and Rho
 * (sigma) and derives the boom length, the element count and the feed text. CalculEtape2 takes
 * fmin, n and cotAlpha from step 1, with R0 and the last element's diameter, and fills element
 * lengths and spacings in feet and diameters in inches, plus the feed impedance. CalculEtape3
 * turns the boom tube diameter into a feed spacing and converts the elements to metres and
 * millimetres.
 */
#include "antennas/lpda.h"

#include "common/nombres.h"

#include <cmath>

namespace Lpda {

namespace {

bool toutFini(const std::vector<double>& v)
{
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

} // namespace

QString Message(Erreur e)
{
    switch (e) {
    case Erreur::Aucune: return {};
    case Erreur::FreqMaxPasSuperieure:
        return QStringLiteral("La fréquence max doit être supérieure à la fréquence min !!!");
    case Erreur::SaisieNonNumerique: return QStringLiteral("La saisie doit être exclusivement numérique");
    case Erreur::FreqMinNulle: return QStringLiteral("La fréquence min doit être supérieure à 0 !!!");
    case Erreur::ThetaManquant: return QStringLiteral("Vous devez renseigner le Theta");
    case Erreur::RhoManquant: return QStringLiteral("Vous devez renseigner Rho");
    case Erreur::TropDElements:
        // The count comes from MaxElements, so the text follows the limit that CalculEtape1 and
        // CalculEtape2 apply.
        return QStringLiteral("Plus de ") + FormatGeneral(MaxElements) +
               QStringLiteral(" éléments : réduire l'écart entre les fréquences ou Theta");
    case Erreur::DiametreElementNul:
        return QStringLiteral("Le diamètre du dernier élément doit être supérieur à 0");
    case Erreur::RZeroNul: return QStringLiteral("R0 doit être supérieur à 0");
    case Erreur::DiametreBoomNul: return QStringLiteral("Le diamètre des booms doit être supérieur à 0");
    case Erreur::CalculImpossible: return QStringLiteral("Calcul impossible avec ces valeurs");
    }
    return {};
}

// The upper bound of an acceptable Rho at a given Theta: tau 0.9 gives 0.9 × 0.243 − 0.051 =
// 0.1677.
double RhoOptimum(double tau) { return tau * 0.243 - 0.051; }

bool ThetaAcceptable(double t) { return t >= 0.8 && t <= 0.98; }

bool RhoAcceptable(double r, double rhoOpt) { return r >= 0.05 && r <= rhoOpt; }

// Rounds up only when the fraction exceeds 0.3: 12.25 gives 12, 12.65 gives 13.
double ArrondiElements(double n)
{
    const double entier = std::trunc(n);
    return (n - entier <= 0.3) ? entier : entier + 1;
}

Etape1 CalculEtape1(const QString& texteFmin, const QString& texteFmax, double tau, double sigma)
{
    Etape1 r;
    // The order check runs first, on the lenient reading, so it decides before the strict reading
    // can refuse a text.
    if (!(LectureSouple(texteFmin) < LectureSouple(texteFmax))) {
        r.erreur = Erreur::FreqMaxPasSuperieure;
        return r;
    }
    const auto fmin = LectureStricte(texteFmin);
    const auto fmax = LectureStricte(texteFmax);
    if (!fmin || !fmax || !std::isfinite(*fmin) || !std::isfinite(*fmax)) {
        r.erreur = Erreur::SaisieNonNumerique;
        return r;
    }
    if (*fmin <= 0) {
        r.erreur = Erreur::FreqMinNulle;
        return r;
    }
    // Only an exact zero is refused here; ThetaAcceptable and RhoAcceptable are not applied in
    // this function.
    if (tau == 0) {
        r.erreur = Erreur::ThetaManquant;
        return r;
    }
    if (sigma == 0) {
        r.erreur = Erreur::RhoManquant;
        return r;
    }
    r.fmin = *fmin;
    r.fmax = *fmax;

    // Worked case fmin 14, fmax 30, tau 0.9, sigma 0.16: b = 2.143, cotAlpha = 0.64 / 0.1 = 6.4,
    // bar = 1.1 + 7.71 × 0.01 × 6.4 = 1.593, bs = 3.414.
    const double b = r.fmax / r.fmin;
    r.cotAlpha = 4 * sigma / (1 - tau);
    const double bar = 1.1 + 7.71 * ((1 - tau) * (1 - tau)) * r.cotAlpha;
    const double bs = bar * b;

    // Longest wavelength in feet; with the case above 984 / 14 = 70.29, so the boom is (1 −
    // 1/3.414) × 6.4 × 70.29 / 4 = 79.5 ft, shown as 24.237 m.
    const double lambdaMax = 984 / r.fmin;
    r.boomPieds = std::fabs((1 - 1 / bs) * r.cotAlpha * lambdaMax / 4);

    // Same case: 1 + ln 3.414 / ln(1/0.9) = 12.65, rounded to 13 elements.
    const double n = ArrondiElements(1 + std::log(bs) / std::log(1 / tau));
    if (!std::isfinite(r.boomPieds) || !std::isfinite(n) || n < 1) {
        r.erreur = Erreur::CalculImpossible;
        return r;
    }
    if (n > MaxElements) {
        r.erreur = Erreur::TropDElements;
        return r;
    }
    r.n = n;
    r.lonBoom = FormatBlanc(Tronque(r.boomPieds * 0.3048, 3));
    r.nbrElements = FormatBlanc(r.n);
    // Up to 30 MHz the feed is a hairpin; above, an eighth of the longest wavelength in cm: fmin
    // 50 gives 984 / 50 / 8 × 30.48 = 74.98 cm.
    if (r.fmax <= 30) {
        r.zt = QStringLiteral("Epingle HF");
    } else {
        const QString zt = FormatBlanc(Tronque(lambdaMax / 8 * 30.48, 2));
        r.zt = zt.isEmpty() ? QString() : zt + QStringLiteral(" cm");
    }
    // Truncation of a value near the double limit overflows: nothing to show.
    if (r.lonBoom.isEmpty() || r.zt.isEmpty()) {
        Etape1 echec;
        echec.erreur = Erreur::CalculImpossible;
        return echec;
    }
    return r;
}

Etape2 CalculEtape2(double fmin, double tau, double sigma, double r0, double d, int n, double cotAlpha)
{
    Etape2 r;
    // Theta and Rho as they stand now: either may have gone missing since
    // step 1.
    if (!(tau > 0)) {
        r.erreur = Erreur::ThetaManquant;
        return r;
    }
    if (!(sigma > 0)) {
        r.erreur = Erreur::RhoManquant;
        return r;
    }
    if (!(fmin > 0) || !std::isfinite(fmin)) {
        r.erreur = Erreur::FreqMinNulle;
        return r;
    }
    if (!(d > 0)) {
        r.erreur = Erreur::DiametreElementNul;
        return r;
    }
    if (!(r0 > 0)) {
        r.erreur = Erreur::RZeroNul;
        return r;
    }
    if (n < 1 || n > MaxElements) {
        r.erreur = Erreur::CalculImpossible;
        return r;
    }

    Elements& e = r.elements;
    e.longueur.assign(n, 0.0);
    e.espacement.assign(n, 0.0);
    e.diametre.assign(n, 0.0);

    // The first element is a half wave at fmin in feet and each further one is tau times the
    // previous; spacings start between elements 0 and 1, so espacement[0] stays 0.
    e.longueur[0] = 492 / fmin;
    for (int i = 1; i < n; ++i) e.longueur[i] = e.longueur[i - 1] * tau;
    if (n > 1) {
        e.espacement[1] = (e.longueur[0] - e.longueur[1]) * cotAlpha / 2;
        for (int i = 2; i < n; ++i) e.espacement[i] = e.espacement[i - 1] * tau;
    }
    // Every element keeps the length-to-diameter ratio of the last one, so
    // the last element gets the typed diameter.
    const double q = e.longueur[n - 1] * 12 / d;
    for (int i = 0; i < n; ++i) e.diametre[i] = e.longueur[i] * 12 / q;

    r.rhoPrime = sigma / std::sqrt(tau);
    const double za = 120 * (std::log(q) - 2.25);
    const double k = 8 * r.rhoPrime * za;
    // Solves for the feed line's impedance from R0, the mean element impedance Za and the
    // corrected spacing rhoPrime = sigma / sqrt(tau).
    r.z0 = r0 * r0 / k + r0 * std::sqrt((r0 / k) * (r0 / k) + 1);

    // A zero Za (ln q = 2.25) or an overflow leaves nothing worth showing.
    if (!std::isfinite(r.rhoPrime) || !std::isfinite(r.z0) || !toutFini(e.longueur) ||
        !toutFini(e.espacement) || !toutFini(e.diametre)) {
        Etape2 echec;
        echec.erreur = Erreur::CalculImpossible;
        return echec;
    }

    r.txtRhoPrime = FormatBlanc(Tronque(r.rhoPrime, 5));
    r.txtZ0 = FormatBlanc(Tronque(r.z0, 2));
    // Below 0.5 ohm two decimals would read 1/0: the ratio is then shown whole.
    double rapport = Tronque(r0 / 50, 2);
    if (rapport == 0) rapport = r0 / 50;
    r.balun = QStringLiteral("Balun 1/") + FormatBlanc(rapport);
    return r;
}

Etape3 CalculEtape3(const QString& texteDiamBoom, double z0, const Elements& elements)
{
    Etape3 r;
    // The boom diameter is typed in millimetres and worked in inches; S comes out in inches and is
    // shown in millimetres.
    const double db = LectureSouple(texteDiamBoom) / 25.4;
    if (!(db > 0)) {
        r.erreur = Erreur::DiametreBoomNul;
        return r;
    }
    // Two parallel tubes of diameter Db, centres S apart, make a line of
    // impedance Z0.
    r.s = (db / 2) * std::pow(10.0, z0 / 276);
    const QString txtS = FormatBlanc(r.s * 25.4);
    if (!std::isfinite(r.s) || txtS.isEmpty()) {
        r.erreur = Erreur::CalculImpossible;
        return r;
    }
    r.txtS = txtS;
    // Flags the spacing without refusing it: Z0 = 100 gives S = Db/2 × 10^(100/276) ≈ 1.15 Db,
    // which is flagged.
    r.ecartementInsuffisant = r.s <= 2 * db;

    // The count is taken from the step-2 elements passed in; lengths go from feet to metres (3
    // decimals), spacings from feet to mm and diameters from inches to mm (2 decimals).
    const int n = elements.nombre();
    Elements& m = r.metriques;
    m.longueur.resize(n);
    m.espacement.resize(n);
    m.diametre.resize(n);
    for (int i = 0; i < n; ++i) {
        m.longueur[i] = Tronque(elements.longueur[i] * 0.3048, 3);
        m.espacement[i] = Tronque(elements.espacement[i] * 304.8, 2);
        m.diametre[i] = Tronque(elements.diametre[i] * 25.4, 2);
    }
    if (!toutFini(m.longueur) || !toutFini(m.espacement) || !toutFini(m.diametre)) {
        Etape3 echec;
        echec.erreur = Erreur::CalculImpossible;
        return echec;
    }
    return r;
}

QString LegendeLongueur(int i)
{
    return QStringLiteral("Longueur du brin ") + FormatBlanc(i + 1) + QStringLiteral(" en m");
}

// espacement[i] is measured from element i − 1, so with elements counted from 1 it lies between
// elements i and i + 1: i = 1 reads "Espacement des brins 1 et 2".
QString LegendeEspacement(int i)
{
    return QStringLiteral("Espacement des brins ") + FormatBlanc(i) + QStringLiteral(" et ") + FormatBlanc(i + 1) +
           QStringLiteral(" en mm");
}

QString LegendeDiametre(int i)
{
    return QStringLiteral("Diamètre du brin ") + FormatBlanc(i + 1) + QStringLiteral(" en mm");
}

} // namespace Lpda
