/*
 * Tests the number formatting behind ChampMasque. FormatScientifique writes a mantissa with a
 * given number of decimals and a signed exponent, FormatDansLargeur fits a number into a width in
 * characters, and FormatAffichage applies a scientific pattern to a number's text. ChampMasque is
 * a read-only field that shows its text formatted while it lacks the focus and unchanged while it
 * has it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <limits>

#include "common/champmasque.h"
#include "common/scientifique.h"

namespace {
// Converts to std::string so that gtest prints a failing text readably.
std::string s(const QString& t) { return t.toStdString(); }
} // namespace

TEST(FormatScientifique, ArrondiSurLesChiffresDecimaux)
{
    const struct {
        double x;
        int decimales;
        const char* texte;
    } cas[] = {
        {0.12, 3, "1.200E-01"},         {1.24, 3, "1.240E+00"},       {0, 3, "0.000E+00"},
        {-0.0, 3, "0.000E+00"},         {0.1255574, 3, "1.256E-01"},  {1.2345, 3, "1.235E+00"},
        {1.2344999, 3, "1.234E+00"},    {9.9996, 3, "1.000E+01"},     {9.9994, 3, "9.999E+00"},
        {-0.00154, 3, "-1.540E-03"},    {2500, 3, "2.500E+03"},       {1.5e17, 3, "1.500E+17"},
        {1e-320, 3, "1.000E-320"},      {123.45, 0, "1E+02"},         {0.000125, 1, "1.3E-04"},
        {999.96, 2, "1.00E+03"},        {3.0102999566398116, 4, "3.0103E+00"},
    };
    // Rounding works on the decimal digits and may carry into the exponent: 9.9996 at three
    // decimals rounds to 10.000, written 1.000E+01. -0.0 loses its sign.
    for (const auto& c : cas) EXPECT_EQ(s(FormatScientifique(c.x, c.decimales)), c.texte) << c.x;
    EXPECT_EQ(s(FormatScientifique(std::numeric_limits<double>::infinity(), 3)), "");
    EXPECT_EQ(s(FormatScientifique(std::numeric_limits<double>::quiet_NaN(), 3)), "");
}

TEST(FormatDansLargeur, ArronditPourTenirSansCouperDansLExposant)
{
    const struct {
        double x;
        const char* texte;
    } cas[] = {
        {10, "10"},       {-39.99999999999999, "-40"},     {29.999999999999996, "30"},
        {3.0102999566398116, "3.0103"},  {-3.0102999566398116, "-3.01"},
        {4.342923104481638e-05, "4E-05"}, {-8.685846208963276e-05, "-9E-05"},
        {12640.5, "12641"},  {-6320.25, "-6320"},  {0.5, "0.5"}, {1.5, "1.5"},
        {99999.7, "100000"},  {-1e-300, "0"},
    };
    // A width of 6 holds 3.0103, but -3.0103 needs seven characters and is written -3.01. 99999.7
    // becomes 100000, exactly six characters.
    for (const auto& c : cas) EXPECT_EQ(s(FormatDansLargeur(c.x, 6)), c.texte) << c.x;
    // Even a single digit with its exponent takes seven characters for -1.5e300, so nothing fits.
    EXPECT_EQ(s(FormatDansLargeur(-1.5e300, 6)), "") << "too large for the width";
    EXPECT_EQ(s(FormatDansLargeur(std::numeric_limits<double>::infinity(), 6)), "");
}

TEST(FormatAffichage, FormatScientifiqueDUnTexteNombre)
{
    const QString f = QStringLiteral("0.000E+00");
    EXPECT_EQ(s(FormatAffichage("0.12", f)), "1.200E-01");
    EXPECT_EQ(s(FormatAffichage("1.24", f)), "1.240E+00");
    EXPECT_EQ(s(FormatAffichage("0", f)), "0.000E+00");
    EXPECT_EQ(s(FormatAffichage("0.125557377049180", f)), "1.256E-01");
    EXPECT_EQ(s(FormatAffichage("-2.5E-07", f)), "-2.500E-07");
    // The number of exponent digits follows the pattern: three zeros give E+000.
    EXPECT_EQ(s(FormatAffichage("4", QStringLiteral("0.0E+000"))), "4.0E+000");
    // Not a number, or a format it does not know: the text as it is.
    EXPECT_EQ(s(FormatAffichage("", f)), "");
    EXPECT_EQ(s(FormatAffichage("abc", f)), "abc");
    EXPECT_EQ(s(FormatAffichage("1e999", f)), "1e999");
    EXPECT_EQ(s(FormatAffichage("0.12", QStringLiteral("#,##0.00"))), "0.12");
}

TEST(ChampMasque, FormateHorsFocusEtMontreLeTexteRecuAvecLeFocus)
{
    QWidget fenetre;
    auto* autre = new QLineEdit(&fenetre);
    auto* m = new ChampMasque(QStringLiteral("0.000E+00"), &fenetre);
    fenetre.show();
    // The window is shown and made active so that the field can take the keyboard focus below.
    QApplication::setActiveWindow(&fenetre);
    EXPECT_TRUE(m->isReadOnly());
    EXPECT_EQ(s(m->text()), "");

    m->setTexte(QStringLiteral("0.125557377049180"));
    EXPECT_EQ(s(m->text()), "1.256E-01");
    EXPECT_EQ(s(m->Texte()), "0.125557377049180");

    m->setFocus(Qt::MouseFocusReason);
    // Lets the focus-in event arrive before the text is read.
    QApplication::processEvents();
    ASSERT_TRUE(m->hasFocus());
    EXPECT_EQ(s(m->text()), "0.125557377049180");
    // A result written while it has the focus shows as written.
    m->setTexte(QStringLiteral("2"));
    EXPECT_EQ(s(m->text()), "2");

    autre->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // Losing the focus formats the last text written, 2, as 2.000E+00.
    EXPECT_EQ(s(m->text()), "2.000E+00");
}
