/*
 * Reads and writes number texts without the C locale. lireNombre copies the leading number of a
 * QString into ASCII, and convertir hands it to std::from_chars; the two readers differ in how
 * much of the text must be used. FormatGeneral builds its text from the digits std::to_chars gives
 * in scientific form, and FormatBlanc and Multiplicateur build on it. Multiplicateur picks a word
 * from MotsPrefixes, and ExposantDuPrefixe reads that same table back as powers of ten.
 */
#include "common/nombres.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool estBlanc(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool estChiffre(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads the number that starts at `pos` of `t` into a plain ASCII form that
// std::from_chars understands (it ignores the locale and rounds correctly).
// Returns how many characters were taken; 0 when no digit was found.
qsizetype lireNombre(const QString& t, qsizetype pos, std::string& ascii)
{
    ascii.clear();
    qsizetype i = pos;
    const qsizetype n = t.size();
    // A sign alone is taken here but gives no number, since chiffres stays false and 0 is
    // returned.
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        if (t[i] == u'-') ascii += '-';
        ++i;
    }
    bool chiffres = false;
    while (i < n && estChiffre(t[i])) { ascii += char(t[i].unicode()); ++i; chiffres = true; }
    // Digits may stand on one side of the point only: ".5" and "5." both have digits, but "."
    // alone does not.
    if (i < n && t[i] == u'.') {
        ascii += '.';
        ++i;
        while (i < n && estChiffre(t[i])) { ascii += char(t[i].unicode()); ++i; chiffres = true; }
    }
    if (!chiffres) return 0;
    // D is taken as an exponent mark and written as e for from_chars. An exponent mark with no
    // digits after it stays unread: in "2e" and "2e+" only one character is taken, and the number
    // is 2.
    if (i < n && (t[i] == u'e' || t[i] == u'E' || t[i] == u'd' || t[i] == u'D')) {
        qsizetype j = i + 1;
        std::string exposant = "e";
        if (j < n && (t[j] == u'+' || t[j] == u'-')) { exposant += char(t[j].unicode()); ++j; }
        bool chiffresExp = false;
        while (j < n && estChiffre(t[j])) { exposant += char(t[j].unicode()); ++j; chiffresExp = true; }
        if (chiffresExp) { ascii += exposant; i = j; }
    }
    return i - pos;
}

// Beyond the double range (either way) counts as no number.
std::optional<double> convertir(const std::string& ascii)
{
    double v = 0;
    const char* debut = ascii.data();
    const char* fin = debut + ascii.size();
    auto [p, err] = std::from_chars(debut, fin, v, std::chars_format::general);
    if (err == std::errc::result_out_of_range) {
        // An underflow is a real zero; an overflow is no number at all.
        const auto e = ascii.find('e');
        // A minus after the 'e' can only be the exponent's sign, because the mantissa's sign comes
        // first: "1e-400" reads 0.0, "1e400" reads as no number.
        if (e != std::string::npos && ascii.find('-', e) != std::string::npos) return 0.0;
        return std::nullopt;
    }
    // Any character that from_chars leaves unused also counts as no number.
    if (err != std::errc() || p != fin) return std::nullopt;
    return v;
}

double puissanceDe10(int n) { return std::pow(10.0, double(n)); }

// The prefix words in steps of a thousand, "pico" (10^-12) to "Téra" (10^12).
constexpr const char* MotsPrefixes[] = {"pico", "nano", "micro", "mili", "", "Kilo", "Méga", "Giga", "Téra"};
constexpr int PremierExposant = -12;
// Nine words, so pas runs from 0 to 8 and the prefix exponents run from -12 to 12 in steps of 3.
constexpr int NombrePrefixes = int(std::size(MotsPrefixes));

} // namespace

double LectureSouple(const QString& texte)
{
    QString sansBlancs;
    sansBlancs.reserve(texte.size());
    // Blanks are removed anywhere, so "1 000" reads 1000 and "- 5" reads -5.
    for (QChar c : texte)
        if (!estBlanc(c)) sansBlancs += c;
    std::string ascii;
    // A text with no leading number, such as "abc" or "", reads 0 rather than failing.
    if (lireNombre(sansBlancs, 0, ascii) == 0) return 0;
    return convertir(ascii).value_or(0.0);
}

std::optional<double> LectureStricte(const QString& texte)
{
    // Only the ends are trimmed: "1 000" fails because lireNombre stops at the inner blank, so
    // pris is 1 against a size of 5.
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && estBlanc(texte[debut])) ++debut;
    while (fin > debut && estBlanc(texte[fin - 1])) --fin;
    const QString coeur = texte.mid(debut, fin - debut);
    std::string ascii;
    const qsizetype pris = lireNombre(coeur, 0, ascii);
    if (pris == 0 || pris != coeur.size()) return std::nullopt;
    return convertir(ascii);
}

QString FormatGeneral(double x)
{
    if (!std::isfinite(x)) return QString();
    if (x == 0) return QStringLiteral("0");
    // 15 significant digits, correctly rounded, whatever the locale.
    char buf[64];
    // 14 digits after the point make 15 significant digits: 0.1 becomes "1.00000000000000e-01".
    auto [p, err] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    if (err != std::errc()) return QString();
    std::string s(buf, p);
    const bool negatif = s[0] == '-';
    if (negatif) s.erase(0, 1);
    const auto posE = s.find('e');
    // The lead digit is joined to the digits after the point, skipping the point at index 1.
    std::string chiffres = s.substr(0, 1) + s.substr(2, posE - 2);
    int exposant = 0;
    // The '+' is skipped before parsing, while a '-' is kept and parsed: "e-01" gives -1.
    std::from_chars(s.data() + posE + (s[posE + 1] == '+' ? 2 : 1), s.data() + s.size(), exposant);
    while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();

    std::string resultat;
    // For exponents -4 to 14 the plain decimal form is used.
    if (exposant >= -4 && exposant < 15) {
        if (exposant < 0) {
            // For 0.00125, chiffres is "125" and exposant is -3, so two zeros follow "0.", giving
            // "0.00125".
            resultat = "0." + std::string(size_t(-exposant - 1), '0') + chiffres;
        } else if (size_t(exposant) + 1 >= chiffres.size()) {
            // For 1500, chiffres is "15" and exposant is 3, so two zeros are added, giving "1500".
            resultat = chiffres + std::string(size_t(exposant) + 1 - chiffres.size(), '0');
        } else {
            // For 123.45, chiffres is "12345" and exposant is 2: "123" + "." + "45".
            resultat = chiffres.substr(0, size_t(exposant) + 1) + "." + chiffres.substr(size_t(exposant) + 1);
        }
    } else {
        // Exponent form with at least two exponent digits: 1.5e17 gives "1.5E+17", 2e-5 gives
        // "2E-05".
        resultat = chiffres.substr(0, 1);
        if (chiffres.size() > 1) resultat += "." + chiffres.substr(1);
        resultat += exposant < 0 ? "E-" : "E+";
        const int a = std::abs(exposant);
        if (a < 10) resultat += '0';
        resultat += std::to_string(a);
    }
    if (negatif) resultat.insert(0, 1, '-');
    return QString::fromLatin1(resultat.data(), qsizetype(resultat.size()));
}

QString FormatBlanc(double x)
{
    if (!std::isfinite(x)) return QString();
    // Zero takes the blank too, so " 5" and "-5" have the same length.
    if (x >= 0) return QLatin1Char(' ') + FormatGeneral(x);
    return FormatGeneral(x);
}

double Tronque(double x, int decimales)
{
    const double f = puissanceDe10(decimales);
    const double y = x * f;
    // Beyond 2^53 a double has no fraction left to drop.
    if (!std::isfinite(y)) return x;
    // Tronque(-2.567, 2): y is -256.7, trunc gives -256, and the result is -2.56.
    return std::trunc(y) / f;
}

double ArrondiBas(double x, int decimales)
{
    const double f = puissanceDe10(decimales);
    const double y = x * f;
    if (!std::isfinite(y)) return x;
    // With floor, the same -2.567 gives -2.57.
    return std::floor(y) / f;
}

double ArrondiPair(double x) { return std::nearbyint(x); }

int VersEntier(double x, int siInvalide)
{
    if (!std::isfinite(x)) return siInvalide;
    // nearbyint follows the current rounding mode, which rounds halves to even by default: 2.5
    // gives 2, 3.5 gives 4.
    const double r = std::nearbyint(x);
    // The range is checked after rounding, so 2147483647.4 still fits.
    if (r < double(std::numeric_limits<int>::min()) || r > double(std::numeric_limits<int>::max()))
        return siInvalide;
    return int(r);
}

QString Multiplicateur(double x)
{
    if (x == 0 || !std::isfinite(x)) return QString();
    if (x < 0) {
        QString t = Multiplicateur(-x);
        if (t.isEmpty()) return t;
        // mid(1) drops the blank that FormatBlanc put before the magnitude, so the minus sits
        // right against the digits.
        return QLatin1Char('-') + t.mid(1);
    }
    // The base-10 logarithm of e to 15 digits, times the natural logarithm:
    // the texts below 1 (« 999.999999 micro» for 0.001) come from this.
    const double L = std::log(x) * 0.434294481903252;
    int E;
    double M;
    if (L >= 0) {
        E = int(std::trunc(L));
        M = std::pow(10.0, L - E);
    } else if (L == std::trunc(L)) {
        E = int(L);
        M = 1;
    } else {
        // Here E is floor(L) and M is in [1, 10). For 0.5, L is about -0.30103, so E is -1 and M
        // is about 5.
        E = -(int(std::trunc(std::fabs(L))) + 1);
        M = 10 * std::pow(10.0, L - std::trunc(L));
    }
    // The step of a thousand that holds E, with no end to the scale: below
    // pico stays pico, above Téra stays Téra.
    const int pas = std::clamp(int(std::floor(E / 3.0)) - PremierExposant / 3, 0, NombrePrefixes - 1);
    const char* mot = MotsPrefixes[pas];
    const int exposantPrefixe = PremierExposant + 3 * pas;
    const double v = M * std::pow(10.0, double(E - exposantPrefixe));
    const double t = Tronque(v, 6);
    return FormatBlanc(t) + QLatin1Char(' ') + QString::fromUtf8(mot);
}

std::optional<int> ExposantDuPrefixe(const QString& mot)
{
    // Each word is decoded from UTF-8 before the compare, so "Méga" matches. The empty word gives
    // 0.
    for (int i = 0; i < NombrePrefixes; ++i)
        if (mot == QString::fromUtf8(MotsPrefixes[i])) return PremierExposant + 3 * i;
    return std::nullopt;
}
