/*
 * Tests the number text helpers. These are a lenient reader that takes a string's leading number,
 * a strict reader that needs the whole text to be a number, general and blank-prefixed formatting
 * to fifteen significant digits, truncation and rounding variants, and a bounded integer
 * conversion. An engineering-prefix formatter and the mapping of its prefix words back to powers
 * of ten are also covered. Each table streams its input so a failure names it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/nombres.h"

namespace {
std::string s(const QString& t) { return t.toStdString(); }
} // namespace

TEST(LectureSouple, PrendLeNombreDeTete)
{
    // A comma stops the number ("1,75" gives 1). Blanks inside the digits are skipped ("2 500"
    // gives 2500, "\t3\n4" gives 34). D acts as an exponent letter ("1D2" gives 100), and a
    // dangling exponent is dropped ("1e+" gives 1). A magnitude outside the double range gives 0.
    const struct {
        const char* texte;
        double valeur;
    } cas[] = {
        {"2500", 2500},        {"7.1", 7.1},  {"1,75", 1},      {"2 500", 2500},   {" 265.258238 mili", 265.258238},
        {"1e3", 1000},         {"", 0},       {"abc", 0},       {"1,5", 1},        {"1.5", 1.5},
        {"-", 0},              {".", 0},      {"e", 0},         {"-2.5e-3x", -0.0025}, {".5", 0.5},
        {"-.5", -0.5},         {"1D2", 100},  {"1e", 1},        {"1e+", 1},        {"\t3\n4", 34},
        {"+7", 7},             {"1.2.3", 1.2}, {"1e999", 0},    {"-1e999", 0},     {"1e-999", 0},
    };
    for (const auto& c : cas) EXPECT_EQ(LectureSouple(QString::fromUtf8(c.texte)), c.valeur) << c.texte;
    EXPECT_EQ(LectureSouple(QString(400, QLatin1Char('9'))), 0) << "beyond the double range";
}

TEST(LectureStricte, ToutLeTexteDoitEtreUnNombre)
{
    EXPECT_EQ(LectureStricte("12.5"), 12.5);
    EXPECT_EQ(LectureStricte(" 3 "), 3);
    EXPECT_EQ(LectureStricte("-1e3"), -1000);
    EXPECT_EQ(LectureStricte(".5"), 0.5);
    // Surrounding spaces are allowed. Leftover text, an inner space, a comma, a bare sign, point
    // or exponent, or an overflow gives an empty result rather than a partial number.
    for (const char* echec : {"", "  ", "12,5", "1.5 mm", "-", ".", "e", "abc", "1 000", "1e999", "1e"})
        EXPECT_FALSE(LectureStricte(QString::fromUtf8(echec)).has_value()) << echec;
}

TEST(FormatGeneral, QuinzeChiffresSignificatifs)
{
    // Fifteen significant digits, trailing zeros dropped: 1/3 keeps fifteen threes and 2/3 rounds
    // its last up. Below 0.0001 and from 1E+15 the exponent form takes over with at least two
    // exponent digits, and 999999999999999.9 rounds up into it. Negative zero prints as 0.
    const struct {
        double x;
        const char* texte;
    } cas[] = {
        {3.5, "3.5"},       {2500, "2500"},        {1.0 / 3, "0.333333333333333"}, {2.0 / 3, "0.666666666666667"},
        {0.0001, "0.0001"}, {0.00001, "1E-05"},    {1e15, "1E+15"},                {1.5e17, "1.5E+17"},
        {-2.5, "-2.5"},     {0, "0"},              {-0.0, "0"},                    {123456789012345.0, "123456789012345"},
        {0.3, "0.3"},       {1.75, "1.75"},        {2.1999999999999999, "2.2"},   {999999999999999.9, "1E+15"},
        {1e-300, "1E-300"}, {-1.23456e-7, "-1.23456E-07"}, {100, "100"},          {0.5, "0.5"},
    };
    for (const auto& c : cas) EXPECT_EQ(s(FormatGeneral(c.x)), c.texte) << c.x;
    EXPECT_EQ(s(FormatGeneral(std::numeric_limits<double>::quiet_NaN())), "");
    EXPECT_EQ(s(FormatGeneral(std::numeric_limits<double>::infinity())), "");
}

TEST(FormatBlanc, UnBlancDevantCeQuiNEstPasNegatif)
{
    // Zero and positive values get a leading space where a negative shows its minus, so both line
    // up. A non-finite value gives empty text.
    EXPECT_EQ(s(FormatBlanc(85.205)), " 85.205");
    EXPECT_EQ(s(FormatBlanc(0)), " 0");
    EXPECT_EQ(s(FormatBlanc(-2.5)), "-2.5");
    EXPECT_EQ(s(FormatBlanc(0.5)), " 0.5");
    EXPECT_EQ(s(FormatBlanc(-std::numeric_limits<double>::infinity())), "");
}

TEST(Arrondis, TronqueArrondiBasEtPair)
{
    // Tronque cuts toward zero, so -1.55 becomes -1.5 and -2.7 becomes -2. ArrondiBas goes toward
    // minus infinity, so -2.3 becomes -3. ArrondiPair sends halves to the even neighbour.
    EXPECT_EQ(Tronque(2.1999999, 6), 2.199999);
    EXPECT_EQ(Tronque(-1.55, 1), -1.5);
    EXPECT_EQ(Tronque(1.15, 2), 1.14) << "1.15 * 100 lies just below 115";
    EXPECT_EQ(Tronque(2.7, 0), 2);
    EXPECT_EQ(Tronque(-2.7, 0), -2);
    EXPECT_EQ(ArrondiBas(2.7), 2);
    EXPECT_EQ(ArrondiBas(-2.3), -3);
    EXPECT_EQ(ArrondiBas(-1.25, 1), -1.3);
    EXPECT_EQ(ArrondiPair(2.5), 2);
    EXPECT_EQ(ArrondiPair(3.5), 4);
    EXPECT_EQ(ArrondiPair(-2.5), -2);
    EXPECT_EQ(Tronque(1e305, 6), 1e305) << "too large to scale: already whole";
}

TEST(VersEntier, SeulementCeQuiTient)
{
    // Halves go to the even integer. NaN, infinities and too large values such as 1e12 return the
    // second argument instead.
    EXPECT_EQ(VersEntier(2.5), 2);
    EXPECT_EQ(VersEntier(3.5), 4);
    EXPECT_EQ(VersEntier(-7.4), -7);
    EXPECT_EQ(VersEntier(std::nan(""), -1), -1);
    EXPECT_EQ(VersEntier(1e12, -1), -1);
    EXPECT_EQ(VersEntier(-std::numeric_limits<double>::infinity(), 5), 5);
}

TEST(Multiplicateur, PrefixeDIngenieur)
{
    const double pi = 4 * std::atan(1.0);
    // The mantissa is cut, not rounded, to six decimals, so 0.001 shows as 999.999999 micro and
    // 0.25 as 249.999999 mili. Zero gives empty text, and values without a prefix keep a trailing
    // space. Magnitudes past Téra stay in Téra (1e15 as 1000), and those below pico stay in pico.
    const struct {
        double x;
        const char* texte;
    } cas[] = {
        {0, ""},
        {1, " 1 "},
        {50, " 50 "},
        {1.5, " 1.5 "},
        {1000, " 1 Kilo"},
        {1234.5678, " 1.234567 Kilo"},
        {0.0001234567891, " 123.456789 micro"},
        {2500 / (pi * 3000), " 265.258238 mili"},
        {1 / (pi * 2500 * 3000), " 42.441318 nano"},
        {4.7e-6, " 4.699999 micro"},
        {2.2e-9, " 2.199999 nano"},
        {0.001, " 999.999999 micro"},
        {0.25, " 249.999999 mili"},
        {1e-19, " 0 pico"},
        {1e15, " 1000 Téra"},
        {3e15, " 3000 Téra"},
        {999.9999, " 999.9999 "},
        {4.7e-13, " 0.469999 pico"},
        {1e6, " 1 Méga"},
        {2.5e9, " 2.5 Giga"},
    };
    for (const auto& c : cas) EXPECT_EQ(s(Multiplicateur(c.x)), c.texte) << c.x;
}

TEST(Multiplicateur, ExposantEntierJuste)
{
    // The smallest doubles whose L comes out exactly -3 and 3.
    double x = 0.001;
    while (std::log(x) * 0.434294481903252 != -3) x = std::nextafter(x, 1.0);
    EXPECT_EQ(s(Multiplicateur(x)), " 1 mili");
    EXPECT_EQ(s(Multiplicateur(1000)), " 1 Kilo");
}

TEST(Multiplicateur, NegatifEtNonFini)
{
    EXPECT_EQ(s(Multiplicateur(-0.0414)), "-41.399999 mili");
    EXPECT_EQ(s(Multiplicateur(-50)), "-50 ");
    EXPECT_EQ(s(Multiplicateur(std::numeric_limits<double>::infinity())), "");
    EXPECT_EQ(s(Multiplicateur(std::nan(""))), "");
    EXPECT_EQ(s(Multiplicateur(std::numeric_limits<double>::max())).substr(0, 1), " ");
    EXPECT_FALSE(Multiplicateur(std::numeric_limits<double>::denorm_min()).isEmpty());
}

TEST(Multiplicateur, SeRelitSansSonPrefixe)
{
    EXPECT_EQ(LectureSouple(Multiplicateur(2500 / (4 * std::atan(1.0) * 3000))), 265.258238);
}

TEST(Multiplicateur, ExposantDeSesMotsDePrefixe)
{
    EXPECT_EQ(ExposantDuPrefixe("pico"), -12);
    EXPECT_EQ(ExposantDuPrefixe("mili"), -3);
    EXPECT_EQ(ExposantDuPrefixe(""), 0);
    EXPECT_EQ(ExposantDuPrefixe("Méga"), 6);
    EXPECT_EQ(ExposantDuPrefixe("Téra"), 12);
    // Only the formatter's own spellings map to exponents, so "milli" and a lowercase "kilo" are
    // refused.
    EXPECT_FALSE(ExposantDuPrefixe("milli").has_value());
    EXPECT_FALSE(ExposantDuPrefixe("kilo").has_value());
}
