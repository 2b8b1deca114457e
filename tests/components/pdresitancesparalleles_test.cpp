/*
 * Checks the voltage-divider computation in two ways. CalculPont is called directly and its fields
 * are compared after FormatGeneral. Then the PDResitancesParalleles window is opened and driven by
 * typing into its five input fields and by moving its vertical scrollbar wiper. The Diviseur
 * fixture opens the window from its menu before each TEST_F, so every window test starts from 13.8
 * V, R1 = R2 = 100, Rc = 10, a 1000 ohm pot and the wiper at 100. Several tests save resultats()
 * before a bad input and compare it afterwards, which pins down that a refused computation leaves
 * the earlier results on screen.
 */
#include <QPalette>
#include <QScrollBar>

#include "appli.h"
#include "common/champmasque.h"
#include "common/nombres.h"
#include "common/twips.h"
#include "components/pontdiviseur.h"
#include "frame/MDIOndaric.h"

using namespace pont;

namespace {

const QString Fen = "PDResitancesParalleles";

} // namespace

TEST(Pont, ValeursEtCourantsAPleinePrecision)
{
    // 13.8 V, R1 = R2 = 100, Rc = 10, a 1000 ohm potentiometer.
    struct Cas {
        // pos is the wiper in percent. The rows fit Pa = pot × (100 − pos) / 100 with Pb the rest,
        // so pos 50 splits 1000 into 500 and 500, and pos 100 gives Pa = 0.
        double pos;
        const char *pa, *pb, *req, *rtot, *courant, *tension, *courantCharge;
    };
    const Cas cas[] = {
        {100, "0", "1000", "9.9", "109.9", "0.12555737704918", "1.24426229508197", "0.124426229508197"},
        {50, "500", "500", "9.83", "609.83", "0.0226290322580645", "0.22258064516129", "0.022258064516129"},
        {0, "1000", "0", "9.09", "1109.09", "0.0124426229508197", "0.113114754098361", "0.0113114754098361"},
    };
    for (const Cas& c : cas) {
        // The arguments are supply, R1, R2, Rc, pot, then the wiper position; the second test
        // confirms that the third argument is R2.
        const auto p = CalculPont(13.8, 100, 100, 10, 1000, c.pos);
        // ASSERT ends the whole test at the first missing result, so later rows go unchecked; the
        // streamed pos names the failing row.
        ASSERT_TRUE(p) << c.pos;
        EXPECT_EQ(FormatGeneral(p->pa), c.pa) << c.pos;
        EXPECT_EQ(FormatGeneral(p->pb), c.pb) << c.pos;
        // Req and Rtot are cut to two decimals before formatting. At pos 100, 1100 in parallel
        // with 10 is 11000 / 1110 = 9.909..., which shows as 9.9, so Tronque truncates rather than
        // rounds.
        EXPECT_EQ(FormatGeneral(Tronque(p->req, 2)), c.req) << c.pos;
        EXPECT_EQ(FormatGeneral(Tronque(p->rtot, 2)), c.rtot) << c.pos;
        // Current, voltage and load current are compared unrounded. At pos 100, 13.8 / 109.909...
        // = 0.125557; times Req that gives 1.2443 V, and divided by Rc = 10 it gives 0.12443 A.
        EXPECT_EQ(FormatGeneral(p->courant), c.courant) << c.pos;
        EXPECT_EQ(FormatGeneral(p->tension), c.tension) << c.pos;
        EXPECT_EQ(FormatGeneral(p->courantCharge), c.courantCharge) << c.pos;
    }
}

TEST(Pont, DenominateurNulOuResultatInfini)
{
    // (R2 + Pb) + Rc = 0: R2 = -10 at the bottom, Rc = 10.
    EXPECT_FALSE(CalculPont(13.8, 100, -10, 10, 1000, 0));
    // Rtot = 0: at the bottom Req = 100 * 100 / 200 = 50 and Pa = 1000.
    EXPECT_FALSE(CalculPont(13.8, -1050, 100, 100, 1000, 0));
    // 1e308 divided by a total near 3e-300 overflows to infinity, and CalculPont refuses that
    // rather than returning it.
    EXPECT_FALSE(CalculPont(1e308, 1e-300, 1e-300, 1e-300, 1e-300, 100)) << "current not finite";
    EXPECT_FALSE(CalculPont(13.8, 100, 100, 0, 1000, 100)) << "no load";
}

class Diviseur : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu(QString::fromUtf8("MenuPontDeRésitances"));
        // ASSERT in SetUp stops the test before its body runs if the window did not open.
        ASSERT_NE(fenetre(Fen), nullptr);
    }
    QString t(const QString& nom) const { return texte(Fen, nom); }
    void s(const QString& nom, const QString& v) { saisir(Fen, nom, v); }
    // The wiper is the VScrollPot scrollbar, and setting its value alone triggers a new
    // computation, which the tests below rely on.
    BarreDefilement* curseur() const { return controle<BarreDefilement>(Fen, "VScrollPot"); }
    // Every result, in the order of the window's computation.
    QStringList resultats() const
    {
        QStringList r;
        // The last three are masked fields that display four significant digits in E notation,
        // such as 1.256E-01, while the first three show plain text.
        for (const char* nom : {"TxtPPot", "TxtRAlim", "TxtPotR2Rc", "MebIp", "MebUs", "MebIc"}) r << t(nom);
        return r;
    }
};

TEST_F(Diviseur, OuvertureAvecLesValeursParDefaut)
{
    Feuille* f = fenetre(Fen);
    EXPECT_EQ(f->Caption(), "1 Calcul de ponts diviseurs");
    struct Cas { const char* nom; const char* texte; };
    const Cas cas[] = {
        {"TxtAlim", "13.8"}, {"TxtR1", "100"}, {"TxtPot", "1000"}, {"TxtR2", "100"}, {"TxtRc", "10"},
        {"LblAlim", "Alimentation"}, {"LblR1", "Valeur R1"}, {"LblPot", "Valeur Pot"}, {"LblR2", "ValeurR2"},
        {"LblRc", "Valeur Rc"}, {"Label1", "%"}, {"Label4", "R équivalente Pot-R2-Rc"},
        {"LblRvrai", "Résitance vue de l'alimentation"}, {"LblA", "Ampères"}, {"Label2", "Volts"},
        {"Lbl2A", "Ampères"},
    };
    for (const Cas& c : cas) EXPECT_EQ(t(c.nom), QString::fromUtf8(c.texte)) << c.nom;
    EXPECT_EQ(curseur()->Value(), 100);
    // These are the pos 100 row of the first test: 0.125557 A displays as 1.256E-01, and Req stays
    // truncated at 9.9.
    EXPECT_EQ(resultats(), QStringList({"100", "109.9", "9.9", "1.256E-01", "1.244E+00", "1.244E-01"}));

    for (const char* nom : {"TxtPotR2Rc", "TxtRAlim"})
        EXPECT_EQ(champ(Fen, nom)->palette().color(QPalette::Base), CouleurVB(0xFFFFC0)) << nom;
    EXPECT_EQ(champ(Fen, "TxtPPot")->palette().color(QPalette::Base), CouleurVB(0xC0C0C0));
    // All six outputs are read-only, and only the five inputs accept typing.
    for (const char* nom : {"MebIp", "MebUs", "MebIc", "TxtPotR2Rc", "TxtRAlim", "TxtPPot"})
        EXPECT_TRUE(champ(Fen, nom)->isReadOnly()) << nom;
    for (const char* nom : {"TxtAlim", "TxtR1", "TxtPot", "TxtR2", "TxtRc"})
        EXPECT_FALSE(champ(Fen, nom)->isReadOnly()) << nom;
}

// The currents and the voltage reach the display at full precision: a few
// milliamperes no longer show as 0.000E+00.
TEST_F(Diviseur, PositionsDuCurseur)
{
    struct Cas { int pos; QStringList attendu; };
    const Cas cas[] = {
        {50, {"50", "609.83", "9.83", "2.263E-02", "2.226E-01", "2.226E-02"}},
        {0, {"0", "1109.09", "9.09", "1.244E-02", "1.131E-01", "1.131E-02"}},
        {100, {"100", "109.9", "9.9", "1.256E-01", "1.244E+00", "1.244E-01"}},
    };
    for (const Cas& c : cas) {
        // Each row moves only the wiper, so the last row leaves it at 100 for the supply change
        // below.
        curseur()->setValue(c.pos);
        EXPECT_EQ(resultats(), c.attendu) << c.pos;
    }
    // At pos 100 with 0.1 V: 0.1 / 109.909 = 9.098e-4 A, and 9.098e-4 × 9.909 / 10 = 9.016e-4 A
    // through the load.
    s("TxtAlim", "0.1");
    EXPECT_EQ(t("MebIp"), "9.098E-04");
    EXPECT_EQ(t("MebIc"), "9.016E-04");
    // Texte() of the masked field returns the value it holds at full precision, not the four
    // digits on screen.
    EXPECT_EQ(static_cast<ChampMasque*>(champ(Fen, "MebIp"))->Texte(), "0.000909836065573771");
}

TEST_F(Diviseur, CurseurDeCentEnHautAZeroEnBas)
{
    BarreDefilement* b = curseur();
    EXPECT_EQ(b->Min(), 100);
    // Min 100 and Max 0 put 100 at the top. Adding a page or a step moves toward Max, so the value
    // falls by 10 for a page and by 1 for a step.
    EXPECT_EQ(b->Max(), 0);
    EXPECT_EQ(b->orientation(), Qt::Vertical);
    b->triggerAction(QAbstractSlider::SliderPageStepAdd); // a click below the thumb
    EXPECT_EQ(b->Value(), 90);
    EXPECT_EQ(t("TxtPPot"), "90");
    b->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(b->Value(), 89);
    b->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(b->Value(), 0);
    EXPECT_EQ(t("TxtPPot"), "0");
    b->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(b->Value(), 100);
}

TEST_F(Diviseur, AlimentationVideeDevientZero)
{
    const QStringList avant = resultats();
    s("TxtAlim", "");
    // The emptied supply shows 0, yet 0 V computes nothing: the results stay, even after the wiper
    // moves.
    EXPECT_EQ(t("TxtAlim"), "0");
    EXPECT_EQ(resultats(), avant);
    curseur()->setValue(50);
    EXPECT_EQ(resultats(), avant) << "no supply: nothing computed";
    s("TxtAlim", "13.8");
    // The wiper move was kept while nothing was computed, so 13.8 V with the wiper at 50 gives the
    // 609.83 of the pos 50 row.
    EXPECT_EQ(t("TxtRAlim"), "609.83");
}

// A field that shows no usable value (emptied, or not a number) stops the
// computation whatever starts it, the wiper or another field: the results
// stay until the field shows a number again, and never come from a value
// it showed before.
TEST_F(Diviseur, ChampVideOuIllisibleArreteLeCalcul)
{
    const QStringList enHaut = resultats();
    const QStringList auMilieu = {"50", "609.83", "9.83", "2.263E-02", "2.226E-01", "2.226E-02"};
    for (const char* nom : {"TxtAlim", "TxtR1", "TxtPot", "TxtR2", "TxtRc"}) {
        const QString valeur = t(nom);
        // A comma decimal, a unit suffix, a lone sign and a value that overflows a double all
        // count as unreadable here.
        for (const char* texte : {"", "12V", "abc", "12,5", "-", "1e999"}) {
            s(nom, texte);
            EXPECT_EQ(resultats(), enHaut) << nom << " " << texte;
            // Moving the wiper while a field is unreadable still computes nothing. The new
            // position is remembered, though, and used as soon as the field is restored.
            curseur()->setValue(50);
            EXPECT_EQ(resultats(), enHaut) << "wiper moved, " << nom << " " << texte;
            s(nom, valeur);
            EXPECT_EQ(resultats(), auMilieu) << nom << " " << texte;
            // The wiper goes back to 100 so the next iteration again expects enHaut before it
            // moves.
            curseur()->setValue(100);
        }
    }
    // Blanks around a number are no fault.
    s("TxtR1", " 200 ");
    // R1 = 200 at pos 100 gives 200 + 0 + 9.9 = 209.9.
    EXPECT_EQ(t("TxtRAlim"), "209.9");
}

// The same through another field: a supply of 12 V retyped "12V", then R1
// changed, computes nothing with the 12 V no field shows any more.
TEST_F(Diviseur, UnAutreChampNeCalculePasAvecLAncienneValeur)
{
    s("TxtAlim", "12");
    const QStringList a12Volts = resultats();
    // 12 / 109.909 = 0.1092 A, and 0.1092 × 9.909 = 1.082 V.
    EXPECT_EQ(a12Volts, QStringList({"100", "109.9", "9.9", "1.092E-01", "1.082E+00", "1.082E-01"}));
    s("TxtAlim", "12V");
    // R1 changes while the supply reads 12V, so nothing is recomputed. Retyping 12 then computes
    // with R1 = 110: 12 / 119.909 = 0.1001 A.
    s("TxtR1", "110");
    EXPECT_EQ(resultats(), a12Volts);
    s("TxtAlim", "12");
    const QStringList r1a110 = resultats();
    EXPECT_EQ(r1a110, QStringList({"100", "119.9", "9.9", "1.001E-01", "9.917E-01", "9.917E-02"}));

    // R2 not a number, then the load and the wiper changed.
    s("TxtR2", "abc");
    s("TxtRc", "20");
    curseur()->setValue(50);
    EXPECT_EQ(resultats(), r1a110);
    s("TxtR2", "100");
    // The wiper and Rc set while R2 was unreadable are both used once R2 reads 100 again: 600 × 20
    // / 620 = 19.354..., cut to 19.35.
    EXPECT_EQ(t("TxtPPot"), "50");
    EXPECT_EQ(t("TxtPotR2Rc"), "19.35"); // Rc = 20 in parallel with 600
}

TEST_F(Diviseur, DenominateurNulGardeLesResultats)
{
    curseur()->setValue(0);
    const QStringList avant = resultats();
    // At pos 0, Pb is 0, so R2 + Pb + Rc = −10 + 0 + 10 = 0 and the computation is refused.
    s("TxtR2", "-10");
    EXPECT_EQ(resultats(), avant);
    // Restoring R2 = 100 brings back exactly the earlier inputs, so the recomputed results equal
    // the saved ones.
    s("TxtR2", "100");
    EXPECT_EQ(resultats(), avant);
}
