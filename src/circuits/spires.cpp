#include "circuits/spires.h"

#include <QStringList>
#include <cmath>

#include "common/nombres.h"

namespace {
constexpr double MmParInch = 25.4;
constexpr int PassesMax = 10000;

double Inductance(double d, double n, double longueur)
{
    return std::pow(d, 2) * std::pow(n, 2) / (18 * d + 40 * longueur);
}
} // namespace

ResultatSpires CalculerSpires(double s, double diametreMm, double filMm, double espacementMm)
{
    ResultatSpires r;
    if (s == 0 || diametreMm == 0 || filMm == 0 || espacementMm == 0)
        return r;
    // A negative diameter or wire can make the square root's argument
    // negative or the mean diameter zero: nothing sensible to show then.
    r.etat = ResultatSpires::Etat::Impossible;
    if (!std::isfinite(s) || !(diametreMm > 0) || !(filMm > 0) || !(espacementMm > 0)
        || !std::isfinite(diametreMm) || !std::isfinite(filMm) || !std::isfinite(espacementMm))
        return r;

    const double f = filMm / MmParInch;
    const double e = espacementMm / MmParInch;
    // The formula wants the mean diameter: inner diameter plus the spacing.
    const double d = diametreMm / MmParInch + e;
    double longueur = e + f;
    double n = 1;
    int passes = 0;
    while (passes < PassesMax && Inductance(d, n, longueur) < s) {
        n = std::sqrt(s * (18 * d + 40 * longueur)) / d;
        longueur = (f + e) * n;
        ++passes;
    }
    const double longueurMm = longueur * MmParInch;
    // Rounding multiplies by 10: keep a margin so that the texts stay numbers.
    if (!std::isfinite(ArrondiBas(n, 1)) || !std::isfinite(ArrondiBas(longueurMm, 1)))
        return r;
    r.etat = ResultatSpires::Etat::Calcule;
    r.spires = n;
    r.longueurMm = longueurMm;
    r.passes = passes;
    return r;
}

QString TexteSpires(const ResultatSpires& r)
{
    return FormatGeneral(ArrondiBas(r.spires, 1));
}

QString TexteLongueur(const ResultatSpires& r)
{
    return FormatBlanc(ArrondiBas(r.longueurMm, 1));
}

double FacteurUnite(UniteSelf u)
{
    switch (u) {
    case UniteSelf::MilliHenry: return 1000;
    case UniteSelf::MicroHenry: return 1;
    case UniteSelf::NanoHenry: return 0.001;
    case UniteSelf::PicoHenry: return 0.000001;
    }
    return 1;
}

SelfEnUnite SelfPourSpires(const QString& texte)
{
    const double valeur = LectureSouple(texte);
    const QStringList mots = texte.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int exposant = ExposantDuPrefixe(mots.size() > 1 ? mots.last() : QString()).value_or(0);
    switch (exposant) {
    case -3: return {UniteSelf::MilliHenry, FormatGeneral(valeur)};
    case -6: return {UniteSelf::MicroHenry, FormatGeneral(valeur)};
    case -9: return {UniteSelf::NanoHenry, FormatGeneral(valeur)};
    case -12: return {UniteSelf::PicoHenry, FormatGeneral(valeur)};
    }
    // No prefix word (henries) or a larger one: the window has no such unit.
    return {UniteSelf::MilliHenry, FormatGeneral(valeur * std::pow(10.0, exposant + 3))};
}
