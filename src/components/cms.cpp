/*
 * Decodes surface-mount resistor case codes and value markings. CaractereAdmis checks a single
 * keystroke, and MarquageValide checks a whole marking. Decoder runs MarquageValide first, then
 * uppercases the marking, so the E96 letter helper only ever sees uppercase letters.
 */
#include "components/cms.h"

#include <cmath>

#include "common/nombres.h"

namespace cms {
namespace {

// The E96 series of IEC 60063: code n is the value nearest to
// 100 * 10^((n - 1) / 96).
constexpr int SerieE96[96] = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

bool estChiffre(QChar c) { return c >= u'0' && c <= u'9'; }

bool estR(QChar c) { return c == u'R' || c == u'r'; }

// Uppercases first, so lowercase multiplier letters are accepted as well.
bool estMultiplicateurE96(QChar c)
{
    const QChar m = c.toUpper();
    return (m >= u'A' && m <= u'F') || m == u'R' || m == u'S' || m == u'X' || m == u'Y';
}

QString texteLu(const QString& t) { return FormatGeneral(LectureSouple(t)); }

// The EIA-96 multiplier letters: A to F for 10^0 to 10^5, X or S for 10^-1,
// Y or R for 10^-2.
QString exposantE96(QChar lettre)
{
    // Gives the letter's distance from A as the exponent: 'C' gives 2. Any letter that is neither
    // A to F nor X or S falls through to -2.
    if (lettre >= u'A' && lettre <= u'F') return QString::number(lettre.unicode() - u'A');
    if (lettre == u'X' || lettre == u'S') return QStringLiteral("-1");
    return QStringLiteral("-2");
}

} // namespace

std::optional<Taille> TailleCms(const QString& code)
{
    const std::optional<double> k = LectureStricte(code);
    if (!k) return std::nullopt;
    // The hundreds give the length and the remainder the width, both in hundredths of an inch. For
    // "1206", that is 12 × 25.4 / 100 = 3.048 mm by 6 × 25.4 / 100 = 1.524 mm.
    const double centaines = std::trunc(*k / 100);
    return Taille{centaines * 25.4 / 100, (*k - centaines * 100) * 25.4 / 100};
}

bool CaractereAdmis(Marquage mode, QChar c)
{
    // A digit passes in every mode. After that, three-digit mode also allows R, and four-digit
    // mode allows nothing else.
    if (estChiffre(c)) return true;
    switch (mode) {
    case Marquage::TroisChiffres: return estR(c);
    case Marquage::QuatreChiffres: return false;
    case Marquage::SerieE96: break;
    }
    return estMultiplicateurE96(c);
}

bool MarquageValide(Marquage mode, const QString& m)
{
    switch (mode) {
    case Marquage::TroisChiffres:
        // The last character must be a digit, and at most one of the first two may be R: "4R7" and
        // "R47" pass, "RR7" does not.
        return m.size() == 3 && estChiffre(m[2]) &&
               ((estChiffre(m[0]) && estChiffre(m[1])) || (estR(m[0]) && estChiffre(m[1])) ||
                (estChiffre(m[0]) && estR(m[1])));
    case Marquage::QuatreChiffres:
        return m.size() == 4 && estChiffre(m[0]) && estChiffre(m[1]) && estChiffre(m[2]) && estChiffre(m[3]);
    case Marquage::SerieE96: break;
    }
    return m.size() == 3 && estChiffre(m[0]) && estChiffre(m[1]) && estMultiplicateurE96(m[2]);
}

std::optional<int> E96(const QString& marquage)
{
    const double code = LectureSouple(marquage.left(2));
    // The two leading digits are already checked, so only "00" and 97 to 99 are refused here. Code
    // 1 maps to 100, and code 96 maps to 976.
    if (code < 1 || code > 96 || code != std::trunc(code)) return std::nullopt;
    return SerieE96[int(code) - 1];
}

std::optional<Valeur> Decoder(Marquage mode, const QString& marquage)
{
    if (!MarquageValide(mode, marquage)) return std::nullopt;
    const QString m = marquage.toUpper();
    switch (mode) {
    case Marquage::TroisChiffres:
        // An R marks the decimal point: "R47" gives figures 47 with exponent -2, which is 0.47.
        // "4R7" gives 47 with exponent -1, which is 4.7. Both keep the raw digits, while the plain
        // three-digit case re-reads its figures as a number.
        if (m[0] == u'R') return Valeur{m.right(2), QStringLiteral("-2")};
        if (m[1] == u'R') return Valeur{QString(m[0]) + m[2], QStringLiteral("-1")};
        return Valeur{texteLu(m.left(2)), QString(m[2])};
    case Marquage::QuatreChiffres: return Valeur{texteLu(m.left(3)), texteLu(m.right(1))};
    case Marquage::SerieE96: break;
    }
    const std::optional<int> e96 = E96(m);
    return Valeur{e96 ? QString::number(*e96) : QString(), exposantE96(m[2])};
}

} // namespace cms
