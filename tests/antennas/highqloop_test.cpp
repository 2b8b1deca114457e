// The small transmitting loop: its computations alone, then its window as
// the user drives it.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "antennas/calculsfminfmax.h"
#include "antennas/inductancesequations.h"
#include "appli.h"

namespace {

// The window's inputs as it opens: 3.5 to 10.15 MHz, 4.2 and 7.6 kHz of
// bandwidth, an octagon of one turn, lambda / 10, 100 W.
EntreesLoop defauts()
{
    EntreesLoop e;
    e.freqMin = 3.5e6;
    e.freqMax = 10.15e6;
    e.deltaFMin = 4200;
    e.deltaFMax = 7600;
    e.nbreSpires = 1;
    e.nbreCotes = 8;
    e.puissance = 100;
    e.lambdaSur = 10;
    return e;
}

// Every field of the window for the default inputs. At the highest
// frequency the radiation resistance exceeds the total, so the loss
// resistance is negative and the efficiency over 100: both stay as computed.
struct TexteAttendu {
    const char* champ;
    const char* texte;
};
const TexteAttendu TextesParDefaut[] = {
    {"TxtFreqMoy", "6.825"},
    {"TxtLambdaMoy", "43.956"},
    {"TxtDeltaFMoy", "5.9"},
    {"TxtLongueurCote", "54.9"},
    {"TxtRayon", "71.7"},
    {"TxtSurface", "1.4576"},
    {"TxtInductance", "1.90613843384439"},
    {"TxtQ_FreqMin", "833"},
    {"TxtXL_FreqMin", " 41.918173 "},
    {"TxtRR_FreqMin", " 1.228195 mili"},
    {"TxtRL_FreqMin", " 23.922708 mili"},
    {"TxtVC_FreqMin", "2643"},
    {"TxtIL_FreqMin", " 63.055532 "},
    {"TxtNeta_FreqMin", " 4.88 "},
    {"TxtCf_FreqMin", " 1.0848 nano"},
    {"TxtQ_FreqMax", "1335"},
    {"TxtXL_FreqMax", " 121.562703 "},
    {"TxtRR_FreqMax", " 86.867946 mili"},
    {"TxtRL_FreqMax", "-41.356786 mili"},
    {"TxtVC_FreqMax", "5698"},
    {"TxtIL_FreqMax", " 46.874974 "},
    {"TxtNeta_FreqMax", "190.87"},
    {"TxtCf_FreqMax", " 128.989316 pico"},
};

// The computed texts under the names of the fields that show them.
std::map<QString, QString> parChamp(const ResultatsLoop& r)
{
    std::map<QString, QString> m{
        {"TxtFreqMoy", r.txtFreqMoy},           {"TxtLambdaMoy", r.txtLambdaMoy},
        {"TxtDeltaFMoy", r.txtDeltaFMoy},       {"TxtLongueurCote", r.txtLongueurCote},
        {"TxtRayon", r.txtRayon},               {"TxtSurface", r.txtSurface},
        {"TxtInductance", r.txtInductance},
    };
    const std::pair<QString, const TextesFonctionnement*> blocs[] = {{"_FreqMin", &r.txtMin},
                                                                     {"_FreqMax", &r.txtMax}};
    for (const auto& [suffixe, t] : blocs) {
        m["TxtQ" + suffixe] = t->q;
        m["TxtXL" + suffixe] = t->xl;
        m["TxtRR" + suffixe] = t->rr;
        m["TxtRL" + suffixe] = t->rl;
        m["TxtVC" + suffixe] = t->vc;
        m["TxtIL" + suffixe] = t->il;
        m["TxtNeta" + suffixe] = t->efficacite;
        m["TxtCf" + suffixe] = t->condensateur;
    }
    return m;
}

TEST(HighQLoopCalculs, DefaultInputsGiveThePublishedTexts)
{
    auto r = CalculerLoop(defauts());
    ASSERT_TRUE(r.has_value());
    auto textes = parChamp(*r);
    for (const TexteAttendu& a : TextesParDefaut)
        EXPECT_EQ(textes[a.champ], a.texte) << a.champ;

    EXPECT_LT(r->fMax.rl, 0);
    EXPECT_GT(r->fMax.efficacite, 100);
}

TEST(HighQLoopCalculs, TheWholePowerIsSpentInTheLoopResistance)
{
    // The rms current through RR + RL = XL / (2Q) dissipates the power
    // given, and the capacitor holds that current times XL.
    const Fonctionnement f = CalculerFonctionnement(3.5e6, 4200, 1.9e-6, 1, 1.4576, 100);
    EXPECT_NEAR(f.il * f.il * (f.rr + f.rl), 100, 1e-9);
    EXPECT_NEAR(f.vc, f.il * f.xl, 1e-9);
}

TEST(HighQLoopCalculs, InductanceOfEachPolygon)
{
    // Worked by hand from the published constants.
    struct Cas {
        int cotes;
        double spires, cote, microHenry;
    };
    const Cas cas[] = {
        {3, 1, 1.0, 1.467425834068503},
        {4, 1, 1.0, 3.0541376894459833},
        {6, 1, 1.0, 2.2944311136307367},
        {8, 1, 1.0, 1.9339280522320657},
        {8, 2, 0.5, 1.6502310663112842}, // N / (N + 1) and (N + 1) terms
        {6, 3, 0.25, 1.718195168087604},
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(InductancePolygone(c.cotes, c.spires, c.cote), c.microHenry, 1e-12)
            << c.cotes << " sides, " << c.spires << " turns";
}

TEST(HighQLoopCalculs, SideCountWithoutConstantsGivesNoResult)
{
    EXPECT_TRUE(std::isnan(InductancePolygone(5, 1, 1.0)));
    EntreesLoop e = defauts();
    e.nbreCotes = 5;
    EXPECT_FALSE(CalculerLoop(e).has_value());
}

TEST(HighQLoopCalculs, GeometryMatchesTheRegularPolygon)
{
    // Side = perimeter / n; the area is that of the regular polygon.
    struct Cas {
        int cotes;
        double aireSurCote2; // area / side²
    };
    const Cas cas[] = {{3, std::sqrt(3.0) / 4}, {4, 1.0}, {6, 3 * std::sqrt(3.0) / 2},
                       {8, 2 * (1 + std::sqrt(2.0))}};
    for (const Cas& c : cas) {
        EntreesLoop e = defauts();
        e.nbreCotes = c.cotes;
        e.lambdaSur = 4;
        auto r = CalculerLoop(e);
        ASSERT_TRUE(r.has_value()) << c.cotes;
        EXPECT_DOUBLE_EQ(r->perimetre, r->lambdaMoy / 4);
        EXPECT_NEAR(r->longueurCote * c.cotes, r->perimetre, 1e-12);
        EXPECT_NEAR(r->surface / (r->longueurCote * r->longueurCote), c.aireSurCote2, 1e-12)
            << c.cotes;
    }
}

TEST(HighQLoopCalculs, UnusableInputsComputeNothing)
{
    struct Cas {
        const char* quoi;
        void (*changer)(EntreesLoop&);
    };
    const Cas cas[] = {
        {"no lowest frequency", [](EntreesLoop& e) { e.freqMin = 0; }},
        {"range inverted", [](EntreesLoop& e) { e.freqMin = 12e6; }},
        {"range empty", [](EntreesLoop& e) { e.freqMax = e.freqMin; }},
        {"no bandwidth at Fmin", [](EntreesLoop& e) { e.deltaFMin = 0; }},
        {"no bandwidth at Fmax", [](EntreesLoop& e) { e.deltaFMax = 0; }},
        {"no turns", [](EntreesLoop& e) { e.nbreSpires = 0; }},
        {"no sides", [](EntreesLoop& e) { e.nbreCotes = 0; }},
        {"no power", [](EntreesLoop& e) { e.puissance = 0; }},
        {"no fraction", [](EntreesLoop& e) { e.lambdaSur = 0; }},
    };
    for (const Cas& c : cas) {
        EntreesLoop e = defauts();
        c.changer(e);
        EXPECT_FALSE(CalculerLoop(e).has_value()) << c.quoi;
    }
}

TEST(HighQLoopCalculs, ArithmeticOutsideTheDoublesComputesNothing)
{
    // A highest frequency typed as 1E308 MHz is infinite in hertz; a lowest
    // frequency of 1E-300 MHz makes the tuning capacitance infinite.
    EntreesLoop e = defauts();
    e.freqMax = 1e308 * 1e6;
    EXPECT_FALSE(CalculerLoop(e).has_value());

    e = defauts();
    e.freqMin = 1e-300 * 1e6;
    EXPECT_FALSE(CalculerLoop(e).has_value());

    e = defauts();
    e.puissance = 1e308;
    e.deltaFMin = 1e-300;
    EXPECT_FALSE(CalculerLoop(e).has_value());
}

TEST(HighQLoopCalculs, FractionOfOneWavelength)
{
    // A full-wave loop is still computed; only the numbers change.
    EntreesLoop e = defauts();
    e.lambdaSur = 1;
    auto r = CalculerLoop(e);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->txtLongueurCote, "549.4");
    EXPECT_EQ(r->txtLambdaMoy, "43.956");
}

// ---- the window ----

class HighQLoop : public Appli {
protected:
    static constexpr const char* F = "AntennesHighQLoop";
    void SetUp() override
    {
        Appli::SetUp();
        menu("mnuHighQLoop");
        ASSERT_NE(fenetre(F), nullptr);
    }
    void calculer() { cliquer(F, "BtnCalculer"); }
    QString t(const char* nom) const { return texte(F, nom); }
    Liste* liste(const char* nom) const { return controle<Liste>(F, nom); }
};

TEST_F(HighQLoop, OpensWithItsDefaultsAndTheirResults)
{
    EXPECT_EQ(fenetre(F)->Caption(), "Calcul des High Q Loop");
    EXPECT_EQ(t("TxtFreqMin"), "3.5");
    EXPECT_EQ(t("TxtFreqMax"), "10.15");
    EXPECT_EQ(t("TxtDeltaFMin"), "4.2");
    EXPECT_EQ(t("TxtDeltaFMax"), "7.6");
    EXPECT_EQ(t("TxtPuissance"), "100");
    EXPECT_EQ(liste("LstNbreCotes")->Text(), "8");
    EXPECT_EQ(liste("LstLambdaSur")->Text(), "10");
    EXPECT_EQ(liste("LstLambdaSur")->ListCount(), 13);
    for (const TexteAttendu& a : TextesParDefaut) {
        EXPECT_EQ(t(a.champ), a.texte) << a.champ;
        EXPECT_TRUE(champ(F, a.champ)->isReadOnly()) << a.champ;
    }
    // Pressing again with the same inputs changes nothing.
    calculer();
    for (const TexteAttendu& a : TextesParDefaut) EXPECT_EQ(t(a.champ), a.texte) << a.champ;
    EXPECT_TRUE(messages.empty());
}

TEST_F(HighQLoop, InputsAreOnlyStoredUntilCalculerIsPressed)
{
    liste("LstNbreCotes")->setListIndex(1); // a square
    saisir(F, "TxtDeltaFMax", "10");
    EXPECT_EQ(t("TxtLongueurCote"), "54.9");
    EXPECT_EQ(t("TxtDeltaFMoy"), "5.9");

    calculer();
    EXPECT_EQ(t("TxtLongueurCote"), "109.8");
    EXPECT_EQ(t("TxtRayon"), "77.7");
    EXPECT_EQ(t("TxtSurface"), "1.2075");
    EXPECT_EQ(t("TxtDeltaFMoy"), "7.1"); // 10 kHz accepted above 4.2 kHz
}

TEST_F(HighQLoop, RefusedInputsLeaveTheAcceptedValueInForce)
{
    struct Cas {
        const char* champ;
        const char* texte;
    };
    // Each refusal must leave the default results when Calculer is pressed.
    const Cas cas[] = {
        {"TxtFreqMin", "0"},      {"TxtFreqMin", "-2"},      {"TxtFreqMin", "3,5"},
        {"TxtFreqMin", ""},       {"TxtFreqMax", "3.5"},     {"TxtFreqMax", "2"},
        {"TxtFreqMax", "20 MHz"}, {"TxtDeltaFMin", "0"},     {"TxtDeltaFMin", "abc"},
        {"TxtDeltaFMax", "4"},    {"TxtDeltaFMax", ""},      {"TxtPuissance", "0"},
        {"TxtPuissance", "50 W"}, {"TxtPuissance", ""},
    };
    for (const Cas& c : cas) {
        menu("mnuHighQLoop");
        saisir(F, c.champ, c.texte);
        calculer();
        EXPECT_EQ(t("TxtFreqMoy"), "6.825") << c.champ << " = " << c.texte;
        EXPECT_EQ(t("TxtDeltaFMoy"), "5.9") << c.champ << " = " << c.texte;
        EXPECT_EQ(t("TxtVC_FreqMin"), "2643") << c.champ << " = " << c.texte;
        EXPECT_EQ(t("TxtNeta_FreqMax"), "190.87") << c.champ << " = " << c.texte;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(HighQLoop, ComparisonsReadTheOtherFieldNotTheStoredValue)
{
    // An unreadable lowest frequency refuses any highest one.
    saisir(F, "TxtFreqMin", "x");
    saisir(F, "TxtFreqMax", "20");
    saisir(F, "TxtFreqMin", "3.5");
    calculer();
    EXPECT_EQ(t("TxtFreqMoy"), "6.825");

    // A power refused after one accepted keeps the accepted one.
    saisir(F, "TxtPuissance", "400");
    saisir(F, "TxtPuissance", "50 W");
    calculer();
    EXPECT_EQ(t("TxtVC_FreqMin"), "5286");
}

TEST_F(HighQLoop, InvertedRangeComputesNothing)
{
    // 12 MHz is accepted as the lowest frequency, above the stored highest:
    // the button then does nothing, even after other inputs changed.
    saisir(F, "TxtFreqMin", "12");
    liste("LstLambdaSur")->setListIndex(3);
    calculer();
    for (const TexteAttendu& a : TextesParDefaut) EXPECT_EQ(t(a.champ), a.texte) << a.champ;
    EXPECT_TRUE(messages.empty());
}

TEST_F(HighQLoop, TypingKeyByKeyKeepsTheLastAcceptedPrefix)
{
    // "1" is refused (below 3.5 MHz), "14" then accepted.
    saisir(F, "TxtFreqMax", "");
    taper(F, "TxtFreqMax", "14");
    calculer();
    EXPECT_EQ(t("TxtFreqMoy"), "8.75");

    // Typing "1e" on the way to "1e3" leaves the 14 MHz in force.
    saisir(F, "TxtFreqMax", "");
    taper(F, "TxtFreqMax", "1e");
    calculer();
    EXPECT_EQ(t("TxtFreqMoy"), "8.75");
}

TEST_F(HighQLoop, HugeInputsLeaveTheResultsOnScreen)
{
    saisir(F, "TxtFreqMax", "1e308");
    calculer();
    EXPECT_EQ(t("TxtFreqMoy"), "6.825");
    saisir(F, "TxtFreqMax", "10.15");
    saisir(F, "TxtFreqMin", "1e-300");
    calculer();
    EXPECT_EQ(t("TxtCf_FreqMin"), " 1.0848 nano");
}

TEST_F(HighQLoop, ReopeningRestoresTheDefaults)
{
    saisir(F, "TxtPuissance", "400");
    liste("LstNbreCotes")->setListIndex(0);
    calculer();
    ASSERT_NE(t("TxtVC_FreqMin"), "2643");

    menu("mnuHighQLoop");
    EXPECT_EQ(t("TxtPuissance"), "100");
    EXPECT_EQ(liste("LstNbreCotes")->Text(), "8");
    EXPECT_EQ(t("TxtVC_FreqMin"), "2643");
}

} // namespace
