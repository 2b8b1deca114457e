// The small transmitting loop: its computations alone, then its window as
// the user drives it.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "antennas/calculsfminfmax.h"
#include "antennas/inductancesequations.h"
#include "appli.h"

namespace {

// The window's inputs as it opens: 3.5 to 10.15 MHz, 4.2 and 7.6 kHz of
// bandwidth, an octagon of one turn, lambda / 10, 100 W, a 22 mm tube.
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
    e.diametreConducteur = 0.022;
    return e;
}

// Every field of the window for the default inputs.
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
    {"TxtInductance", "3.72957033223178"},
    {"TxtQ_FreqMin", "833"},
    {"TxtXL_FreqMin", " 82.017535 "},
    {"TxtRR_FreqMin", " 1.228195 mili"},
    {"TxtRL_FreqMin", " 47.982325 mili"},
    {"TxtVC_FreqMin", "3697"},
    {"TxtIL_FreqMin", " 45.078662 "},
    {"TxtNeta_FreqMin", " 2.49 "},
    {"TxtCf_FreqMin", " 554.428278 pico"},
    {"TxtQ_FreqMax", "1335"},
    {"TxtXL_FreqMax", " 237.850852 "},
    {"TxtRR_FreqMax", " 86.867946 mili"},
    {"TxtRL_FreqMax", " 2.179663 mili"},
    {"TxtVC_FreqMax", "7970"},
    {"TxtIL_FreqMax", " 33.511114 "},
    {"TxtNeta_FreqMax", "97.55"},
    {"TxtCf_FreqMax", " 65.924884 pico"},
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
    // Worked by hand from the constants, side and diameter in centimetres.
    struct Cas {
        int cotes;
        double spires, cote, diametre, microHenry;
    };
    const Cas cas[] = {
        {3, 1, 1.0, 0.02, 2.4140630369063243},
        {4, 1, 1.0, 0.02, 3.1665534600449634},
        {6, 1, 1.0, 0.02, 5.487294006513774}, // K2 = 2
        {8, 1, 1.0, 0.02, 7.893865618250683},
        {8, 2, 0.5, 0.01, 16.706024908347064}, // N / (N + 1) and (N + 1) terms
        {6, 3, 0.25, 0.005, 13.436314506548038},
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(InductancePolygone(c.cotes, c.spires, c.cote, c.diametre), c.microHenry, 1e-12)
            << c.cotes << " sides, " << c.spires << " turns";
}

TEST(HighQLoopCalculs, InductanceGrowsWithTheLoopAsARoundWireLoopDoes)
{
    // Against the textbook single-turn loops of round wire with the same
    // conductor length: a circle, mu0 R (ln(8R / a) - 2), and a square,
    // (2 mu0 c / pi) (ln(c / a) - 0.774), a the wire's radius.
    const double mu0 = 4e-7 * std::acos(-1.0);
    auto cercle = [&](double perimetre, double diametre) {
        const double r = perimetre / (2 * std::acos(-1.0));
        return mu0 * r * (std::log(8 * r / (diametre / 2)) - 2) * 1e6;
    };
    auto carre = [&](double c, double diametre) {
        return 2 * mu0 * c / std::acos(-1.0) * (std::log(c / (diametre / 2)) - 0.774) * 1e6;
    };
    struct Cas {
        int cotes;
        double cote, diametre, reference;
    };
    const double coteDefaut = 43.956043956043956 / 10 / 8;
    const Cas cas[] = {
        {8, coteDefaut, 0.022, cercle(8 * coteDefaut, 0.022)}, // the window's loop: 3.72 uH
        {8, 0.025, 0.001, cercle(8 * 0.025, 0.001)},
        {8, 2.0, 0.05, cercle(16.0, 0.05)},
        {4, 1.0, 0.02, carre(1.0, 0.02)},
        {4, 0.1, 0.002, carre(0.1, 0.002)},
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(InductancePolygone(c.cotes, 1, c.cote, c.diametre) / c.reference, 1, 0.04)
            << c.cotes << " sides of " << c.cote << " m";

    // A loop 22 times smaller has far less inductance, even wound with the
    // same tube.
    EXPECT_LT(InductancePolygone(8, 1, 0.025, 0.022), 0.1);
}

TEST(HighQLoopCalculs, NoInductanceWhereTheFormulaDoesNotHold)
{
    // An octagon side of 54.9 cm takes a tube up to about 718 mm across
    // before the logarithm's argument falls to 1.
    const double cote = 43.956043956043956 / 10 / 8;
    EXPECT_GT(InductancePolygone(8, 1, cote, 0.717), 0);
    for (double diametre : {0.72, 1.0, 0.0, -0.022})
        EXPECT_TRUE(std::isnan(InductancePolygone(8, 1, cote, diametre))) << diametre;
    EXPECT_TRUE(std::isnan(InductancePolygone(5, 1, 1.0, 0.02)));

    EntreesLoop e = defauts();
    e.nbreCotes = 5;
    EXPECT_FALSE(CalculerLoop(e).has_value());
    e = defauts();
    e.diametreConducteur = 0.8;
    EXPECT_FALSE(CalculerLoop(e).has_value());
}

TEST(HighQLoopCalculs, BandwidthNarrowerThanRadiationAllowsLeavesRLAndEfficiencyEmpty)
{
    // At lambda / 3 the loop radiates more at 10.15 MHz than a 7.6 kHz
    // bandwidth allows; at lambda / 2 at both ends.
    EntreesLoop e = defauts();
    e.lambdaSur = 3;
    auto r = CalculerLoop(e);
    ASSERT_TRUE(r.has_value());
    EXPECT_GT(r->fMin.rl, 0);
    EXPECT_LE(r->fMax.rl, 0);
    EXPECT_EQ(r->txtMin.rl, " 58.803456 mili");
    EXPECT_EQ(r->txtMin.efficacite, " 72.05 ");
    EXPECT_EQ(r->txtMax.rl, "");
    EXPECT_EQ(r->txtMax.efficacite, "");
    EXPECT_EQ(r->txtMax.q, "1335");
    EXPECT_EQ(r->txtMax.rr, " 10.724437 ");
    EXPECT_EQ(r->txtMax.vc, "16482");
    EXPECT_EQ(r->txtMax.il, " 16.20546 ");
    EXPECT_EQ(r->txtMax.condensateur, " 15.416806 pico");

    e.lambdaSur = 2;
    r = CalculerLoop(e);
    ASSERT_TRUE(r.has_value());
    for (const TextesFonctionnement* t : {&r->txtMin, &r->txtMax}) {
        EXPECT_EQ(t->rl, "");
        EXPECT_EQ(t->efficacite, "");
        EXPECT_FALSE(t->xl.isEmpty());
    }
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
        {"no conductor", [](EntreesLoop& e) { e.diametreConducteur = 0; }},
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
    // Every result field as « name = text », the defaults' ones first: a
    // whole window compared in one line.
    static QStringList resultatsParDefaut()
    {
        QStringList r;
        for (const TexteAttendu& a : TextesParDefaut)
            r << QString::fromUtf8(a.champ) + " = " + QString::fromUtf8(a.texte);
        return r;
    }
    QStringList resultats() const
    {
        QStringList r;
        for (const TexteAttendu& a : TextesParDefaut) r << QString::fromUtf8(a.champ) + " = " + t(a.champ);
        return r;
    }
};

TEST_F(HighQLoop, OpensWithItsDefaultsAndTheirResults)
{
    EXPECT_EQ(fenetre(F)->Caption(), "Calcul des High Q Loop");
    EXPECT_EQ(t("TxtFreqMin"), "3.5");
    EXPECT_EQ(t("TxtFreqMax"), "10.15");
    EXPECT_EQ(t("TxtDeltaFMin"), "4.2");
    EXPECT_EQ(t("TxtDeltaFMax"), "7.6");
    EXPECT_EQ(t("TxtPuissance"), "100");
    EXPECT_EQ(t("LblDiametreConducteur"), "Diamètre du conducteur (mm)");
    EXPECT_EQ(t("TxtDiametreConducteur"), "22");
    EXPECT_FALSE(champ(F, "TxtDiametreConducteur")->isReadOnly());
    EXPECT_EQ(liste("LstNbreCotes")->Text(), "8");
    EXPECT_EQ(liste("LstLambdaSur")->Text(), "10");
    EXPECT_EQ(liste("LstLambdaSur")->ListCount(), 13);
    for (const TexteAttendu& a : TextesParDefaut) {
        EXPECT_EQ(t(a.champ), a.texte) << a.champ;
        EXPECT_TRUE(champ(F, a.champ)->isReadOnly()) << a.champ;
    }
    // Pressing again with the same inputs changes nothing.
    calculer();
    EXPECT_EQ(resultats(), resultatsParDefaut());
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

TEST_F(HighQLoop, WhileAFieldRefusesItsTextAPressComputesNothing)
{
    // Lambda / 8 would give new results; while one field shows a text its
    // test refuses, the press computes nothing and the default results stay,
    // rather than coming from the value that field accepted before. With an
    // accepted text back in the field, the press computes again.
    struct Cas {
        const char* champ;
        const char* texte;
    };
    const Cas cas[] = {
        {"TxtFreqMin", "0"},      {"TxtFreqMin", "-2"},      {"TxtFreqMin", "3,5"},
        {"TxtFreqMin", ""},       {"TxtFreqMax", "3.5"},     {"TxtFreqMax", "2"},
        {"TxtFreqMax", "20 MHz"}, {"TxtDeltaFMin", "0"},     {"TxtDeltaFMin", "abc"},
        {"TxtDeltaFMax", "4"},    {"TxtDeltaFMax", ""},      {"TxtPuissance", "0"},
        {"TxtPuissance", "abc"},  {"TxtPuissance", "50 W"},  {"TxtPuissance", ""},
        {"TxtDiametreConducteur", "0"},   {"TxtDiametreConducteur", "-22"},
        {"TxtDiametreConducteur", "abc"}, {"TxtDiametreConducteur", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.champ << " = \"" << c.texte << '"');
        menu("mnuHighQLoop");
        const QString accepte = t(c.champ);
        liste("LstLambdaSur")->setListIndex(7);
        saisir(F, c.champ, c.texte);
        calculer();
        EXPECT_EQ(resultats(), resultatsParDefaut());

        saisir(F, c.champ, accepte);
        calculer();
        EXPECT_EQ(t("TxtLongueurCote"), "68.6");
        EXPECT_EQ(t("TxtVC_FreqMin"), "4240");
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(HighQLoop, APressTestsEachFieldAgainstTheOtherAsShown)
{
    // The highest frequency and bandwidth are tested at the press against
    // the lowest ones the fields show then, whatever was refused or
    // accepted as they were typed.
    struct Saisie {
        const char* champ;
        const char* texte;
    };
    struct Cas {
        const char* quoi;
        std::vector<Saisie> saisies;
        const char *freqMoy, *deltaFMoy, *vcMin;
    };
    const Cas cas[] = {
        {"2 MHz refused under 3.5, then valid over 1.8",
         {{"TxtFreqMax", "2"}, {"TxtFreqMin", "1.8"}}, "1.9", "5.9", "4109"},
        {"3 kHz refused under 4.2, then valid over 2",
         {{"TxtDeltaFMax", "3"}, {"TxtDeltaFMin", "2"}}, "6.825", "2.5", "5357"},
        {"20 MHz refused against an unreadable lowest frequency",
         {{"TxtFreqMin", "x"}, {"TxtFreqMax", "20"}, {"TxtFreqMin", "3.5"}}, "11.75", "5.9", "2632"},
        // Accepted as typed, but no longer above the lowest one typed after.
        {"10.15 MHz under a lowest frequency of 12",
         {{"TxtPuissance", "50"}, {"TxtFreqMin", "12"}}, "6.825", "5.9", "3697"},
        {"7.6 kHz under a lowest bandwidth of 8",
         {{"TxtPuissance", "50"}, {"TxtDeltaFMin", "8"}}, "6.825", "5.9", "3697"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        menu("mnuHighQLoop");
        for (const Saisie& s : c.saisies) saisir(F, s.champ, s.texte);
        calculer();
        EXPECT_EQ(t("TxtFreqMoy"), c.freqMoy);
        EXPECT_EQ(t("TxtDeltaFMoy"), c.deltaFMoy);
        EXPECT_EQ(t("TxtVC_FreqMin"), c.vcMin);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(HighQLoop, TheConductorDiameterCountsAtTheNextPress)
{
    // A thinner tube: more inductance, once Calculer is pressed.
    saisir(F, "TxtDiametreConducteur", "11");
    EXPECT_EQ(t("TxtInductance"), "3.72957033223178");
    calculer();
    EXPECT_EQ(t("TxtInductance"), "4.3364126349658");
    EXPECT_EQ(t("TxtLongueurCote"), "54.9");

    // A tube wider than the side allows (about 718 mm here) is accepted by
    // its field, but Calculer then computes nothing, whatever else changed.
    saisir(F, "TxtPuissance", "400");
    saisir(F, "TxtDiametreConducteur", "");
    taper(F, "TxtDiametreConducteur", "800");
    calculer();
    EXPECT_EQ(t("TxtInductance"), "4.3364126349658");
    EXPECT_EQ(t("TxtVC_FreqMin"), "3986");
    EXPECT_TRUE(messages.empty());

    // Back within the formula's reach, the next press uses it.
    saisir(F, "TxtDiametreConducteur", "22");
    calculer();
    EXPECT_EQ(t("TxtInductance"), "3.72957033223178");
    EXPECT_EQ(t("TxtVC_FreqMin"), "7394");
}

TEST_F(HighQLoop, RLAndEfficiencyShowNothingWhereRLWouldNotBePositive)
{
    // lambda / 3: positive at 3.5 MHz, not at 10.15 MHz.
    liste("LstLambdaSur")->setListIndex(2);
    calculer();
    EXPECT_EQ(t("TxtRL_FreqMin"), " 58.803456 mili");
    EXPECT_EQ(t("TxtNeta_FreqMin"), " 72.05 ");
    EXPECT_EQ(t("TxtRL_FreqMax"), "");
    EXPECT_EQ(t("TxtNeta_FreqMax"), "");
    EXPECT_EQ(t("TxtQ_FreqMax"), "1335");
    EXPECT_EQ(t("TxtRR_FreqMax"), " 10.724437 ");
    EXPECT_EQ(t("TxtVC_FreqMax"), "16482");
    EXPECT_EQ(t("TxtCf_FreqMax"), " 15.416806 pico");

    // The emptied fields fill again when the loss is positive once more.
    liste("LstLambdaSur")->setListIndex(9);
    calculer();
    EXPECT_EQ(t("TxtRL_FreqMax"), " 2.179663 mili");
    EXPECT_EQ(t("TxtNeta_FreqMax"), "97.55");
    EXPECT_TRUE(messages.empty());
}

TEST_F(HighQLoop, InvertedRangeComputesNothing)
{
    // 12 MHz is accepted as the lowest frequency, above the stored highest:
    // the button then does nothing, even after other inputs changed.
    saisir(F, "TxtFreqMin", "12");
    liste("LstLambdaSur")->setListIndex(3);
    calculer();
    EXPECT_EQ(resultats(), resultatsParDefaut());
    EXPECT_TRUE(messages.empty());
}

TEST_F(HighQLoop, TypingKeyByKeyCountsOnlyTheTextReached)
{
    // "1" is refused (below 3.5 MHz) on the way to 14, which is accepted.
    saisir(F, "TxtFreqMax", "");
    taper(F, "TxtFreqMax", "14");
    calculer();
    EXPECT_EQ(t("TxtFreqMoy"), "8.75");

    // Stopped at "1e" on the way to "1e3": the 14 MHz typed before is no
    // longer shown, and the press computes nothing from it.
    liste("LstLambdaSur")->setListIndex(7);
    saisir(F, "TxtFreqMax", "");
    taper(F, "TxtFreqMax", "1e");
    calculer();
    EXPECT_EQ(t("TxtFreqMoy"), "8.75");
    EXPECT_EQ(t("TxtLongueurCote"), "42.8");
}

TEST_F(HighQLoop, HugeInputsLeaveTheResultsOnScreen)
{
    saisir(F, "TxtFreqMax", "1e308");
    calculer();
    EXPECT_EQ(t("TxtFreqMoy"), "6.825");
    saisir(F, "TxtFreqMax", "10.15");
    saisir(F, "TxtFreqMin", "1e-300");
    calculer();
    EXPECT_EQ(t("TxtCf_FreqMin"), " 554.428278 pico");
}

TEST_F(HighQLoop, ReopeningRestoresTheDefaults)
{
    saisir(F, "TxtPuissance", "400");
    saisir(F, "TxtDiametreConducteur", "11");
    liste("LstNbreCotes")->setListIndex(0);
    calculer();
    ASSERT_NE(t("TxtVC_FreqMin"), "3697");

    menu("mnuHighQLoop");
    EXPECT_EQ(t("TxtPuissance"), "100");
    EXPECT_EQ(t("TxtDiametreConducteur"), "22");
    EXPECT_EQ(liste("LstNbreCotes")->Text(), "8");
    EXPECT_EQ(t("TxtInductance"), "3.72957033223178");
    EXPECT_EQ(t("TxtVC_FreqMin"), "3697");
}

} // namespace
