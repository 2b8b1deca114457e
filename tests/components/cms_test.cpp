/*
 * Tests the surface-mount helpers. Package codes are read as hundredths of an inch in millimetres,
 * and E96 values are looked up from a two-digit index with a letter. A per-keystroke check and a
 * whole-marking check cover three marking styles. Decoding turns a marking into significant digits
 * and a power of ten, both as text.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "common/nombres.h"
#include "components/cms.h"

using namespace cms;

// Gives gtest a quoted, readable form of QString for failure messages.
inline void PrintTo(const QString& t, std::ostream* os) { *os << '"' << t.toStdString() << '"'; }

TEST(CmsTaille, CentiemesDePouceEnMillimetres)
{
    struct Cas { const char* code; const char* longueur; const char* largeur; };
    // The last two digits are the width and the leading ones the length, each in hundredths of an
    // inch times 0.254 mm: 805 gives 8 × 0.254 = 2.032 and 5 × 0.254 = 1.27.
    const Cas cas[] = {{"402", "1.016", "0.508"}, {"603", "1.524", "0.762"}, {"805", "2.032", "1.27"},
                       {"1206", "3.048", "1.524"}, {"2010", "5.08", "2.54"}};
    for (const Cas& c : cas) {
        const auto t = TailleCms(QString::fromLatin1(c.code));
        ASSERT_TRUE(t) << c.code;
        EXPECT_EQ(FormatGeneral(t->longueur), c.longueur) << c.code;
        EXPECT_EQ(FormatGeneral(t->largeur), c.largeur) << c.code;
    }
    EXPECT_FALSE(TailleCms(QString()));
    EXPECT_FALSE(TailleCms(QStringLiteral("12x")));
}

TEST(CmsE96, LaSerieDeLaNormeEtRienAuDela)
{
    for (int n = 1; n <= 96; ++n) {
        const QString code = QStringLiteral("%1A").arg(n, 2, 10, QLatin1Char('0'));
        const auto v = E96(code);
        ASSERT_TRUE(v) << n;
        // Index n gives 100 × 10^((n−1)/96) rounded to the nearest integer, for example 96 gives
        // 976.3, which rounds to 976. The letter does not change the value.
        EXPECT_EQ(*v, int(std::lround(100 * std::pow(10.0, (n - 1) / 96.0)))) << n;
    }
    EXPECT_EQ(E96(QStringLiteral("01C")), 100);
    EXPECT_EQ(E96(QStringLiteral("95X")), 953);
    EXPECT_EQ(E96(QStringLiteral("96X")), 976);
    // An index of 0 or above 96, empty text, letters in place of digits, a fraction or a sign all
    // give no value.
    for (const char* horsSerie : {"00A", "97A", "", "AB", "0.5", "-1"})
        EXPECT_FALSE(E96(QString::fromLatin1(horsSerie))) << horsSerie;
}

// The keystroke check looks at the last character only, so that a marking
// passes through its partial forms while it is typed.
TEST(CmsSaisie, DernierCaractereSelonLeMarquage)
{
    struct Cas { Marquage mode; const char* admis; const char* refuses; };
    // R stands as a decimal point in the three-digit style only. E96 takes the letters A to F, R,
    // S, X and Y in either case and refuses the rest.
    const Cas cas[] = {
        {Marquage::TroisChiffres, "0123456789rR", "aAeEkK/.,- xXsS"},
        {Marquage::QuatreChiffres, "0123456789", "rRaAe/ "},
        {Marquage::SerieE96, "0123456789aAbBcCdDeEfFrRsSxXyY", "gGhHzZkK/. "},
    };
    for (const Cas& c : cas) {
        for (const char* p = c.admis; *p; ++p) EXPECT_TRUE(CaractereAdmis(c.mode, QChar::fromLatin1(*p))) << *p;
        for (const char* p = c.refuses; *p; ++p) EXPECT_FALSE(CaractereAdmis(c.mode, QChar::fromLatin1(*p))) << *p;
    }
}

TEST(CmsMarquage, LeMarquageEntierEstVerifie)
{
    struct Cas { Marquage mode; const char* valides; const char* invalides; };
    // Three digits may hold one R but not at the end (47R fails). Four digits means four plain
    // digits. E96 needs two digits and one allowed letter, and the index is not checked against
    // the series here (97A and 00b pass).
    const Cas cas[] = {
        {Marquage::TroisChiffres, "472 047 000 R47 r47 4R7 4r7", "47R RR7 4RR 47 4722 R4 4k7 47. Erreur"},
        {Marquage::QuatreChiffres, "4702 0000 1001", "470 47021 4R70 470R 47.2"},
        {Marquage::SerieE96, "01A 01a 68X 12S 12R 12Y 96F 97A 00b", "12G 1A 012A 1AA A12 12 12Z"},
    };
    for (const Cas& c : cas) {
        for (const QString& m : QString::fromLatin1(c.valides).split(u' '))
            EXPECT_TRUE(MarquageValide(c.mode, m)) << m.toStdString();
        for (const QString& m : QString::fromLatin1(c.invalides).split(u' ')) {
            EXPECT_FALSE(MarquageValide(c.mode, m)) << m.toStdString();
            // A marking the check refuses must also decode to nothing.
            EXPECT_FALSE(Decoder(c.mode, m)) << m.toStdString();
        }
    }
    // Digits from other scripts are not the marking's digits.
    EXPECT_FALSE(MarquageValide(Marquage::TroisChiffres, QString::fromUtf8("٤٧٢")));
    EXPECT_FALSE(MarquageValide(Marquage::TroisChiffres, QStringLiteral("472\n")));
}

TEST(CmsDecodage, ChiffresSignificatifsEtPuissanceDeDix)
{
    struct Cas { Marquage mode; const char* marquage; const char* chiffres; const char* exposant; };
    // In three-digit markings the third digit is the exponent, and an R shifts the point (4R7 is
    // 47 × 10^-1). Four digits give three significant digits and one exponent. E96 markings give
    // the series value and a letter exponent; 97A decodes with empty digits.
    const Cas cas[] = {
        {Marquage::TroisChiffres, "R47", "47", "-2"}, {Marquage::TroisChiffres, "r47", "47", "-2"},
        {Marquage::TroisChiffres, "4R7", "47", "-1"}, {Marquage::TroisChiffres, "472", "47", "2"},
        {Marquage::TroisChiffres, "047", "4", "7"},   {Marquage::TroisChiffres, "0R5", "05", "-1"},
        {Marquage::QuatreChiffres, "4702", "470", "2"}, {Marquage::QuatreChiffres, "0100", "10", "0"},
        {Marquage::SerieE96, "01a", "100", "0"},      {Marquage::SerieE96, "01C", "100", "2"},
        {Marquage::SerieE96, "68X", "499", "-1"},     {Marquage::SerieE96, "12S", "130", "-1"},
        {Marquage::SerieE96, "12R", "130", "-2"},     {Marquage::SerieE96, "12y", "130", "-2"},
        {Marquage::SerieE96, "96F", "976", "5"},      {Marquage::SerieE96, "97A", "", "0"},
    };
    for (const Cas& c : cas) {
        const auto v = Decoder(c.mode, QString::fromLatin1(c.marquage));
        ASSERT_TRUE(v) << c.marquage;
        EXPECT_EQ(v->chiffres, c.chiffres) << c.marquage;
        EXPECT_EQ(v->exposant, c.exposant) << c.marquage;
    }
}
