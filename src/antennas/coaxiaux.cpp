/*
 * Coaxial table queries. Every cable is turned into texts in column order. Each criterion's list
 * of values is built with the same formatting. A search compares the chosen list entry with each
 * cable's text in that criterion's column, so a value matches only when both texts are identical.
 * The window lists values with ValeursCritere, references with Rechercher and one cable's texts
 * with CoaxialDeReference.
 */
#include "antennas/coaxiaux.h"

#include <iterator>

#include "common/nombres.h"

namespace coaxiaux {

namespace {

// A measure's text: pF per foot or inches converted, then truncated to two
// decimals, or a whole number as it stands; a blank before it as for every
// value that is not negative.
QString texte(const Mesure& m, double (*conversion)(double))
{
    switch (m.forme) {
    // Source(30.8) pF per foot gives 101.049… pF/m, shown as 101.04; Source(0.195) inch gives
    // 4.953 mm, shown as 4.95.
    case Mesure::Forme::Source: return FormatBlanc(Tronque(conversion(m.valeur), 2));
    // Entier values such as Entier(100) pF/m or Entier(5) mm are already in the shown unit and are
    // not converted.
    case Mesure::Forme::Entier: return FormatBlanc(m.valeur);
    case Mesure::Forme::Aucune: break;
    }
    // Aucune gives an empty text, which is what the empty last entry of a list compares equal to.
    return QString();
}
double pfParMetre(double pfParPied) { return pfParPied / 0.3048; }
double millimetres(double pouces) { return pouces * 25.4; }

QString texteCapacite(const Mesure& m) { return texte(m, pfParMetre); }
QString texteDiametre(const Mesure& m) { return texte(m, millimetres); }

// The entries of each criterion's list. Some of the table's values are
// missing on purpose, as the lists always were: "0.73", "0.97", « 86.94»,
// « 4.92» and "900" find nothing, and their cables are found by another
// characteristic.
const char* const Impedances[] = {"50", "51", "52", "53.5", "73", "75", "93", "95", "300", ""};
const char* const Velocites[] = {"0.66", "0.70", "0.75", "0.79", "0.80", "0.82", "0.86", ""};
constexpr Mesure Capacites[] = {Source(5.8),  Source(13.4), Source(13.5), Source(16.2), Source(16.9),
                                Source(18.6), Source(19),   Source(20.6), Source(21),   Source(25.4),
                                Source(26),   Source(28.5), Source(29.4), Source(29.5), Source(30),
                                Entier(100),  Source(30.8), Aucune};
constexpr Mesure Diametres[] = {Source(0.1),   Source(0.19),  Source(0.195), Entier(5),     Source(0.206),
                                Source(0.212), Source(0.216), Source(0.242), Source(0.266), Source(0.405),
                                Source(0.42),  Source(0.425), Source(0.475), Source(0.87),  Aucune};
const char* const Dielectriques[] = {"Air space PE", "Foam PE", "PE", "PTFE", ""};
const char* const Isolements[] = {" ",    "600",  "700",  "750",  "800",  "1100",  "1500",
                                  "1600", "1900", "2300", "4000", "5000", "11000", ""};

template <std::size_t N> QStringList textes(const char* const (&t)[N])
{
    QStringList l;
    for (const char* e : t) l << QString::fromUtf8(e);
    return l;
}
// Each list entry goes through the same formatter as the cable's column, so the texts it is
// compared with match exactly.
template <std::size_t N> QStringList textes(const Mesure (&m)[N], QString (*former)(const Mesure&))
{
    QStringList l;
    for (const Mesure& e : m) l << former(e);
    return l;
}

} // namespace

TextesCoaxial Textes(const Coaxial& c)
{
    // The order must follow the columns: the reference first, then the six columns that Colonne
    // reaches by criterion.
    return {QString::fromUtf8(c.reference), QString::fromUtf8(c.impedance), QString::fromUtf8(c.velocite),
            texteCapacite(c.capacite),      texteDiametre(c.diametre),       QString::fromUtf8(c.dielectrique),
            QString::fromUtf8(c.umax)};
}

// The column is the criterion's underlying value less one.
const QString& Colonne(const TextesCoaxial& t, Critere critere) { return t[std::size_t(critere) - 1]; }

QString TitreCritere(Critere critere)
{
    switch (critere) {
    case Critere::Impedance: return QStringLiteral("Impedance");
    case Critere::Velocite: return QStringLiteral("Velocite");
    case Critere::CapaLineique: return QStringLiteral("Capa linéaire pF/m");
    case Critere::Diametre: return QStringLiteral("Diamètres mm");
    case Critere::Dielectrique: return QStringLiteral("Diélectrique");
    case Critere::Isolement: return QStringLiteral("Umax RMS");
    }
    // A value outside the six cases gets an empty title, just as ValeursCritere gives an empty
    // list.
    return QString();
}

QStringList ValeursCritere(Critere critere)
{
    switch (critere) {
    case Critere::Impedance: return textes(Impedances);
    case Critere::Velocite: return textes(Velocites);
    case Critere::CapaLineique: return textes(Capacites, texteCapacite);
    case Critere::Diametre: return textes(Diametres, texteDiametre);
    case Critere::Dielectrique: return textes(Dielectriques);
    case Critere::Isolement: return textes(Isolements);
    }
    return {};
}

QStringList Rechercher(Critere critere, const QString& valeur)
{
    QStringList references;
    // Each cable's texts are rebuilt on every search; when no cable matches, the list comes back
    // empty.
    for (const Coaxial& c : TableCoaxiaux) {
        const TextesCoaxial t = Textes(c);
        if (Colonne(t, critere) == valeur) references << t[0];
    }
    return references;
}

std::optional<TextesCoaxial> CoaxialDeReference(const QString& reference)
{
    // When two cables share a reference, only the first in the table is returned.
    for (const Coaxial& c : TableCoaxiaux)
        if (QString::fromUtf8(c.reference) == reference) return Textes(c);
    return std::nullopt;
}

} // namespace coaxiaux
