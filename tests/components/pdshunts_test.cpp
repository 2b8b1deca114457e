/*
 * Checks the galvanometer shunt and series-resistor computations. ResistanceShunt and
 * ResistanceSerie are called directly with the internal resistance, the full-scale current and the
 * wanted range, and their optional results are shown through Multiplicateur. The Shunt fixture
 * then opens the PDShunts window, which is driven through its two option buttons. Each button
 * shows one side's value field, result field and labels and hides the other side's. Window tests
 * read results as text, so a refused computation shows either as an unchanged result or as an
 * emptied one.
 */
#include <QPalette>
#include <limits>

#include "appli.h"
#include "common/nombres.h"
#include "common/twips.h"
#include "components/shunts.h"
#include "frame/MDIOndaric.h"

using namespace shunts;

namespace {

const QString Fen = "PDShunts";
constexpr double Inf = std::numeric_limits<double>::infinity();

QString texteShunt(std::optional<double> r) { return r ? Multiplicateur(*r) : QStringLiteral("<none>"); }

} // namespace

TEST(Shunts, ExemplesDuGalvanometreDe50MicroAmperes)
{
    // 1000 ohms, 50 µA.
    EXPECT_EQ(texteShunt(ResistanceShunt(1000, 50 * 1e-6, 10)), " 5.000025 mili");
    EXPECT_EQ(texteShunt(ResistanceShunt(1000, 50 * 1e-6, 1)), " 50.0025 mili");
    // The numbers fit Umax / Idev − Rint: 10 / 5e-5 − 1000 = 199000, shown as 199 Kilo. For 1.5 V
    // it is 30000 − 1000 = 29000.
    EXPECT_EQ(texteShunt(ResistanceSerie(1000, 50 * 1e-6, 10)), " 199 Kilo");
    EXPECT_EQ(texteShunt(ResistanceSerie(1000, 50 * 1e-6, 1.5)), " 29 Kilo");
}

TEST(Shunts, RienQuandAucuneResistancePositiveNeConvient)
{
    const double idev = 50 * 1e-6;
    // A range at or below the meter's own current, or a zero or negative range, gives no shunt.
    for (double imax : {idev, idev / 2, 0.0, -10.0}) EXPECT_FALSE(ResistanceShunt(1000, idev, imax)) << imax;
    // Both negative, imax below idev: the formula would give a positive value.
    EXPECT_FALSE(ResistanceShunt(1000, -1e-6, -10));
    EXPECT_FALSE(ResistanceShunt(-1000, idev, 10));
    // 1e308 × 1e10 overflows, so the result would not be finite.
    EXPECT_FALSE(ResistanceShunt(1e308, 1e10, 1e300)) << "not finite";

    // Typed equal to the meter's own values, which the computation meets
    // only up to rounding.
    EXPECT_FALSE(ResistanceShunt(1000, 50 * 1e-6, 0.00005));
    EXPECT_FALSE(ResistanceSerie(1000, 50 * 1e-6, 0.05));
    // 0.05 V is the meter's own full-scale voltage: no resistor, none below.
    for (double umax : {0.05, 0.01, -10.0}) EXPECT_FALSE(ResistanceSerie(1000, idev, umax)) << umax;
    EXPECT_FALSE(ResistanceSerie(1000, -idev, 10));
    // 1e300 / 1e-320 overflows to infinity.
    EXPECT_FALSE(ResistanceSerie(1000, 1e-320, 1e300)) << "not finite";
    EXPECT_FALSE(ResistanceSerie(1000, idev, Inf));
}

class Shunt : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuShunt");
        ASSERT_NE(fenetre(Fen), nullptr);
    }
    QString t(const QString& nom) const { return texte(Fen, nom); }
    void s(const QString& nom, const QString& v) { saisir(Fen, nom, v); }
    bool vu(const QString& nom) const { return visible(Fen, nom); }
    bool choisi(const QString& nom) const { return controle<Option>(Fen, nom)->Value(); }
    // Each side's value, result and their labels, in this order.
    QStringList coteCourant() const { return {"LblImax", "TxtImax", "LblIShunt", "TxTShuntI"}; }
    QStringList coteTension() const { return {"LblTensionMax", "TxtUmax", "LblVShunt", "TxtShuntU"}; }
    // Checks that all four controls of each side are visible only in that side's mode, and that
    // exactly one option button is set.
    void verifierCote(bool courant)
    {
        for (const QString& n : coteCourant()) EXPECT_EQ(vu(n), courant) << n.toStdString();
        for (const QString& n : coteTension()) EXPECT_EQ(vu(n), !courant) << n.toStdString();
        EXPECT_EQ(choisi("OptCourant"), courant);
        EXPECT_EQ(choisi("OptTension"), !courant);
    }
};

TEST_F(Shunt, OuvertureEnAmperemetre)
{
    Feuille* f = fenetre(Fen);
    EXPECT_EQ(f->Caption(), "Calculs des Shunts");
    // The window is centred horizontally over the main window, in twips.
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);
    struct Cas { const char* nom; const char* texte; };
    const Cas cas[] = {
        {"TxtResInt", "1000"}, {"TxtDevTot", "50"}, {"TxtImax", "10"}, {"TxTShuntI", " 5.000025 mili"},
        {"TxtUmax", ""}, {"TxtShuntU", ""},
        {"LblRint", "Résinstance interne"}, {"LblDevTot", "I déviation totale µA"},
        {"LblImax", "Courant max à mesurer (A)"}, {"LblIShunt", "Valeur du shunt"},
        {"LblTensionMax", "Tension max à mesurer (V)"}, {"LblVShunt", "Valeur du shunt"},
        {"OptCourant", "Calcul Résitance Parallèle"}, {"OptTension", "Calcul  Résitance Série"},
        {"Label7", "Caractéristiques du galvanomètre"}, {"Label4", "Voltmètre"}, {"LblAmperemetre", "Ampèremètre"},
    };
    for (const Cas& c : cas) EXPECT_EQ(t(c.nom), QString::fromUtf8(c.texte)) << c.nom;
    // The window opens in ammeter mode with the shunt already computed from the defaults of 1000
    // ohm, 50 µA and 10 A.
    verifierCote(true);

    for (const char* nom : {"TxTShuntI", "TxtShuntU"}) {
        const QLineEdit* r = champ(Fen, nom);
        EXPECT_TRUE(r->isReadOnly()) << nom;
        EXPECT_EQ(r->palette().color(QPalette::Base), CouleurVB(0xFFFF80)) << nom;
        EXPECT_EQ(r->palette().color(QPalette::Text), CouleurVB(0xFF80FF)) << nom;
        EXPECT_TRUE(r->font().bold()) << nom;
        // Both result fields are read-only, bold and 9.75 point, with the same background and text
        // colours.
        EXPECT_DOUBLE_EQ(r->font().pointSizeF(), 9.75) << nom;
    }
    EXPECT_EQ(champ(Fen, "TxtUmax")->palette().color(QPalette::Base), CouleurVB(0xFFFFFF));
    for (const char* nom : {"TxtResInt", "TxtDevTot", "TxtImax", "TxTShuntI", "TxtUmax", "TxtShuntU"})
        EXPECT_EQ(champ(Fen, nom)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << nom;
}

TEST_F(Shunt, BasculeEntreLesDeuxModes)
{
    cliquer(Fen, "OptTension");
    verifierCote(false);
    // Choosing a mode empties that mode's value and result fields, so the voltage side opens
    // blank.
    EXPECT_EQ(t("TxtUmax"), "");
    EXPECT_EQ(t("TxtShuntU"), "");
    // The meter's data stay; nothing is computed before a voltage is typed.
    EXPECT_EQ(t("TxtResInt"), "1000");
    EXPECT_EQ(t("TxtDevTot"), "50");
    s("TxtUmax", "10");
    EXPECT_EQ(t("TxtShuntU"), " 199 Kilo");

    cliquer(Fen, "OptCourant");
    verifierCote(true);
    // Coming back to the ammeter empties its range and shunt in the same way, though they held 10
    // A and a result before.
    EXPECT_EQ(t("TxtImax"), "");
    EXPECT_EQ(t("TxTShuntI"), "");
    s("TxtImax", "1");
    EXPECT_EQ(t("TxTShuntI"), " 50.0025 mili");
    EXPECT_EQ(t("TxtUmax"), "10") << "the hidden side keeps its texts";
}

TEST_F(Shunt, LeGalvanometreRecalculeSeulementLeModeChoisi)
{
    // 2000 × 5e-5 / 9.99995 = 0.01000005 ohm. The voltage side is not chosen, so it stays empty.
    s("TxtResInt", "2000");
    EXPECT_EQ(t("TxTShuntI"), " 10.00005 mili");
    EXPECT_EQ(t("TxtShuntU"), "");

    cliquer(Fen, "OptTension");
    s("TxtUmax", "10");
    EXPECT_EQ(t("TxtShuntU"), " 198 Kilo");
    // The full-scale current is typed in µA: 10 / 100e-6 − 2000 = 98000.
    s("TxtDevTot", "100");
    EXPECT_EQ(t("TxtShuntU"), " 98 Kilo");
    EXPECT_EQ(t("TxTShuntI"), " 10.00005 mili") << "the hidden side is not recomputed";
}

TEST_F(Shunt, ValeurNulleOuIllisibleGardeLeResultat)
{
    // Zero, empty text and unreadable text in each of the three inputs all leave the last shunt
    // shown. Each field is restored before the next one is tried.
    for (const char* v : {"0", "", "abc"}) {
        s("TxtImax", v);
        EXPECT_EQ(t("TxTShuntI"), " 5.000025 mili") << v;
        s("TxtImax", "10");
        s("TxtResInt", v);
        EXPECT_EQ(t("TxTShuntI"), " 5.000025 mili") << v;
        s("TxtResInt", "1000");
        s("TxtDevTot", v);
        EXPECT_EQ(t("TxTShuntI"), " 5.000025 mili") << v;
        s("TxtDevTot", "50");
    }
}

// A full scale the meter already reaches needs no resistor, and none can
// make it less sensitive: the result empties rather than showing a
// negative or infinite resistance.
TEST_F(Shunt, PleineEchelleAtteinteParLeGalvanometreVideLeResultat)
{
    // 0.00005 A equals the 50 µA full scale, and 0.00001 A is below it.
    for (const char* imax : {"0.00005", "0.00001", "-10"}) {
        s("TxtImax", "10");
        // ASSERT first checks that a known result is shown, so the emptied field can only come
        // from the value typed next.
        ASSERT_EQ(t("TxTShuntI"), " 5.000025 mili");
        s("TxtImax", imax);
        EXPECT_EQ(t("TxTShuntI"), "") << imax;
    }
    cliquer(Fen, "OptTension");
    // 0.05 V is 1000 ohm × 50 µA, and 0.01 V is below it.
    for (const char* umax : {"0.05", "0.01", "-10"}) {
        s("TxtUmax", "10");
        ASSERT_EQ(t("TxtShuntU"), " 199 Kilo");
        s("TxtUmax", umax);
        EXPECT_EQ(t("TxtShuntU"), "") << umax;
    }
}
