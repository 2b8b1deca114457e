/*
 * Tests the three-step log-periodic design in Lpda. CalculEtape1 turns the band texts, tau and
 * sigma into the element count, the boom length, cot alpha and a parsed fmin. CalculEtape2 takes
 * those with R0 and the element diameter in inches, and returns rho', Z0, the balun text and the
 * element tables. CalculEtape3 takes the boom diameter text and Z0, and returns the spacing S and
 * the tables in metric units. The helper concevoir chains the steps so that each one's output
 * feeds the next. Other tests cover element rounding, the theta and rho range checks, each error
 * code with its message, and the table legends.
 */
#include "antennas/lpda.h"

#include "common/nombres.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <limits>

using namespace Lpda;

namespace {

// The three steps one after another, as the window runs them.
struct Conception {
    Etape1 e1;
    Etape2 e2;
    Etape3 e3;
};

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
// void, so a failing step is reported and the later steps still run on its output. The element
// diameter is typed in mm and divided by 25.4 into inches for step 2. Step 2 takes the element
// count as an int, so the text e1.n goes through VersEntier.
Conception concevoir(const QString& fmin, const QString& fmax, double tau, double sigma, double r0,
                     double diamMm, const QString& boomMm)
{
    Conception c;
    c.e1 = CalculEtape1(fmin, fmax, tau, sigma);
    EXPECT_EQ(c.e1.erreur, Erreur::Aucune);
    c.e2 = CalculEtape2(c.e1.fmin, tau, sigma, r0, diamMm / 25.4, VersEntier(c.e1.n), c.e1.cotAlpha);
    EXPECT_EQ(c.e2.erreur, Erreur::Aucune);
    // Step 3 gets Z0 as the number e2.z0, not its display text, together with the element tables
    // from step 2.
    c.e3 = CalculEtape3(boomMm, c.e2.z0, c.e2.elements);
    EXPECT_EQ(c.e3.erreur, Erreur::Aucune);
    return c;
}

// Compares displayed text rather than doubles, so each expected list is exactly what FormatGeneral
// prints and carries no rounding noise.
QStringList textes(const std::vector<double>& v)
{
    QStringList t;
    for (double x : v) t << FormatGeneral(x);
    return t;
}

} // namespace

TEST(Lpda, ConceptionParDefaut)
{
    const Conception c = concevoir("10", "30", 0.8, 0.1, 150, 5, "50");
    // Expected texts with a leading blank, such as " 9", must keep it, because the comparisons are
    // exact strings.
    EXPECT_EQ(c.e1.lonBoom, " 12.084");
    EXPECT_EQ(c.e1.nbrElements, " 9");
    EXPECT_EQ(c.e1.zt, "Epingle HF");
    EXPECT_EQ(c.e2.txtRhoPrime, " 0.1118");
    EXPECT_EQ(c.e2.txtZ0, " 211.8");
    EXPECT_EQ(c.e2.balun, "Balun 1/ 3");
    // S keeps its full digits, unlike the other texts of the steps.
    EXPECT_EQ(c.e3.txtS, " 146.341034168412");
    EXPECT_FALSE(c.e3.ecartementInsuffisant);
    // Each length is about tau times the previous one, for example 9.597 × 0.8 ≈ 7.678.
    EXPECT_EQ(textes(c.e3.metriques.longueur),
              QStringList({"14.996", "11.996", "9.597", "7.678", "6.142", "4.913", "3.931", "3.144", "2.515"}));
    // The first spacing is 0, and the others shrink by tau as well: 2999.23 × 0.8 = 2399.38.
    EXPECT_EQ(textes(c.e3.metriques.espacement),
              QStringList({"0", "2999.23", "2399.38", "1919.5", "1535.6", "1228.48", "982.78", "786.23", "628.98"}));
    // Diameters grow toward the front by 1/tau from the typed 5 mm at the last element, so the
    // first of nine is 5 / 0.8^8 ≈ 29.8.
    EXPECT_EQ(textes(c.e3.metriques.diametre),
              QStringList({"29.8", "23.84", "19.07", "15.25", "12.2", "9.76", "7.81", "6.25", "5"}));
    // The last element carries the typed diameter (in inches before step 3).
    EXPECT_NEAR(c.e2.elements.diametre.back(), 5 / 25.4, 1e-12);
}

TEST(Lpda, AutresConceptions)
{
    struct Cas {
        const char *fmin, *fmax;
        double tau, sigma, r0, diam;
        const char* boom;
        const char *lonBoom, *n, *zt, *rhoPrime, *z0, *balun, *s;
        bool insuffisant;
    };
    // The last case (144–146 MHz, R0 50, a 20 mm boom) is the only one flagged for insufficient
    // spacing. zt is either a text or a length in cm.
    const Cas cas[] = {
        {"14", "30", 0.8, 0.1, 150, 5, "50", " 7.799", " 7", "Epingle HF", " 0.1118", " 209.92", "Balun 1/ 3",
         " 144.055781174707", false},
        {"50", "150", 0.8, 0.1, 150, 5, "50", " 2.416", " 9", " 74.98 cm", " 0.1118", " 263.06", "Balun 1/ 3",
         " 224.432340053551", false},
        {"10", "30", 0.9, 0.1677, 150, 5, "50", " 39.929", " 16", "Epingle HF", " 0.17677", " 185.07", "Balun 1/ 3",
         " 117.085768221509", false},
        {"144", "146", 0.9, 0.15, 50, 4, "20", " 1.152", " 6", " 26.03 cm", " 0.15811", " 56.26", "Balun 1/ 1",
         " 15.9899617228374", true},
    };
    for (const Cas& k : cas) {
        // Labels any failure inside the loop with the band, for example "50-150".
        SCOPED_TRACE(std::string(k.fmin) + "-" + k.fmax);
        const Conception c = concevoir(k.fmin, k.fmax, k.tau, k.sigma, k.r0, k.diam, k.boom);
        EXPECT_EQ(c.e1.lonBoom, k.lonBoom);
        EXPECT_EQ(c.e1.nbrElements, k.n);
        EXPECT_EQ(c.e1.zt, k.zt);
        EXPECT_EQ(c.e2.txtRhoPrime, k.rhoPrime);
        EXPECT_EQ(c.e2.txtZ0, k.z0);
        EXPECT_EQ(c.e2.balun, k.balun);
        EXPECT_EQ(c.e3.txtS, k.s);
        EXPECT_EQ(c.e3.ecartementInsuffisant, k.insuffisant);
    }
}

// A fine scale factor gives more elements than fixed tables of 31 could hold.
TEST(Lpda, TablesALaTailleDuNombreDElements)
{
    // With tau 0.96 the band needs 33 elements, so the step 2 and step 3 tables must grow to that
    // count.
    const Conception c = concevoir("10", "30", 0.96, 0.1, 150, 5, "50");
    EXPECT_EQ(c.e1.nbrElements, " 33");
    // ASSERT stops the test before index 32 is read from tables that are too short.
    ASSERT_EQ(c.e2.elements.nombre(), 33);
    ASSERT_EQ(c.e3.metriques.nombre(), 33);
    EXPECT_EQ(FormatGeneral(c.e3.metriques.longueur[32]), "4.061");
    EXPECT_EQ(FormatGeneral(c.e3.metriques.espacement[32]), "846.09");
    // As in the default design, the last element keeps the typed 5 mm diameter.
    EXPECT_EQ(FormatGeneral(c.e3.metriques.diametre[32]), "5");
}

TEST(Lpda, NombreDElementsArrondi)
{
    // The cases show rounding up only when the fractional part is above 0.3: 8.345 gives 9 and
    // 2.31 gives 3, while a whole number stays as it is.
    EXPECT_EQ(ArrondiElements(8.345380907980694), 9);
    EXPECT_EQ(ArrondiElements(2.3), 2); // 2.3 - 2 lies just below 0.3
    EXPECT_EQ(ArrondiElements(0.3), 0); // a fractional part of exactly 0.3
    EXPECT_EQ(ArrondiElements(2.31), 3);
    EXPECT_EQ(ArrondiElements(7), 7);
}

TEST(Lpda, ThetaEtRho)
{
    EXPECT_EQ(FormatBlanc(RhoOptimum(0.8)), " 0.1434");
    EXPECT_EQ(FormatBlanc(RhoOptimum(0.9)), " 0.1677");
    // Both bounds count as acceptable: 0.8 and 0.98 pass, while 0.79 and 0.981 fail.
    EXPECT_TRUE(ThetaAcceptable(0.8));
    EXPECT_TRUE(ThetaAcceptable(0.98));
    EXPECT_FALSE(ThetaAcceptable(0.79));
    EXPECT_FALSE(ThetaAcceptable(0.981));
    // Rho is accepted from 0.05 up to the optimum passed as the second argument, both ends
    // included; 0 fails.
    EXPECT_TRUE(RhoAcceptable(0.05, 0.1434));
    EXPECT_TRUE(RhoAcceptable(0.1434, 0.1434));
    EXPECT_FALSE(RhoAcceptable(0.049, 0.1434));
    EXPECT_FALSE(RhoAcceptable(0.15, 0.1434));
    EXPECT_FALSE(RhoAcceptable(0, 0.1434));
}

TEST(Lpda, ErreursDeLEtape1)
{
    struct Cas {
        const char *fmin, *fmax;
        double tau, sigma;
        Erreur attendue;
    };
    // The cases imply that the max-above-min check runs before the numeric one. An empty max fails
    // as FreqMaxPasSuperieure, while an empty min gets past that check and fails as non-numeric.
    const Cas cas[] = {
        {"30", "30", 0.8, 0.1, Erreur::FreqMaxPasSuperieure},
        {"40", "30", 0.8, 0.1, Erreur::FreqMaxPasSuperieure},
        {"10", "", 0.8, 0.1, Erreur::FreqMaxPasSuperieure},
        {"10a", "30", 0.8, 0.1, Erreur::SaisieNonNumerique}, // lenient 10 < 30, strict fails
        {"", "30", 0.8, 0.1, Erreur::SaisieNonNumerique},
        {"10", "30..", 0.8, 0.1, Erreur::SaisieNonNumerique},
        {"0", "30", 0.8, 0.1, Erreur::FreqMinNulle},
        {"-5", "30", 0.8, 0.1, Erreur::FreqMinNulle},
        {"10", "30", 0, 0.1, Erreur::ThetaManquant},
        {"10", "30", 0.8, 0, Erreur::RhoManquant},
        {"0.001", "1000000", 0.98, 0.187, Erreur::TropDElements}, // 1037 elements
        {"1e-300", "1e300", 0.8, 0.1, Erreur::CalculImpossible},  // the band overflows
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::string(k.fmin) + " / " + k.fmax);
        // Every failing case leaves lonBoom empty and has a non-empty message to show.
        const Etape1 r = CalculEtape1(k.fmin, k.fmax, k.tau, k.sigma);
        EXPECT_EQ(r.erreur, k.attendue);
        EXPECT_TRUE(r.lonBoom.isEmpty());
        EXPECT_FALSE(Message(r.erreur).isEmpty());
    }
    // A wide but real design stays well inside the bound.
    EXPECT_EQ(CalculEtape1("1", "1000", 0.98, 0.187).nbrElements, " 353");

    EXPECT_EQ(Message(Erreur::FreqMaxPasSuperieure),
              "La fréquence max doit être supérieure à la fréquence min !!!");
    EXPECT_EQ(Message(Erreur::SaisieNonNumerique), "La saisie doit être exclusivement numérique");
    EXPECT_EQ(Message(Erreur::ThetaManquant), "Vous devez renseigner le Theta");
    EXPECT_EQ(Message(Erreur::RhoManquant), "Vous devez renseigner Rho");
    EXPECT_EQ(Message(Erreur::Aucune), "");
}

TEST(Lpda, ErreursDeLEtape2)
{
    // A valid step 1 for the default band; each call below changes one input of step 2 to reach
    // one error.
    const Etape1 e1 = CalculEtape1("10", "30", 0.8, 0.1);
    const int n = VersEntier(e1.n);
    EXPECT_EQ(CalculEtape2(0, 0.8, 0.1, 150, 0.2, n, e1.cotAlpha).erreur, Erreur::FreqMinNulle);
    EXPECT_EQ(CalculEtape2(10, 0.8, 0.1, 150, 0, n, e1.cotAlpha).erreur, Erreur::DiametreElementNul);
    EXPECT_EQ(CalculEtape2(10, 0.8, 0.1, 150, -0.2, n, e1.cotAlpha).erreur, Erreur::DiametreElementNul);
    EXPECT_EQ(CalculEtape2(10, 0.8, 0.1, 0, 0.2, n, e1.cotAlpha).erreur, Erreur::RZeroNul);
    // Zero elements give CalculImpossible rather than an input error.
    EXPECT_EQ(CalculEtape2(10, 0.8, 0.1, 150, 0.2, 0, e1.cotAlpha).erreur, Erreur::CalculImpossible);
    // Theta or Rho gone out of range since step 1 reaches step 2 as 0.
    EXPECT_EQ(CalculEtape2(10, 0, 0.1, 150, 0.2, n, e1.cotAlpha).erreur, Erreur::ThetaManquant);
    EXPECT_EQ(CalculEtape2(10, 0.8, 0, 150, 0.2, n, e1.cotAlpha).erreur, Erreur::RhoManquant);

    // A diameter that makes ln q exactly 2.25 gives Za = 0 and an infinite Z0.
    const double dernier = CalculEtape2(10, 0.8, 0.1, 150, 0.2, n, e1.cotAlpha).elements.longueur.back();
    double d = dernier * 12 / std::exp(2.25);
    bool trouve = false;
    for (int k = 0; k < 40 && !trouve; ++k) {
        if (std::log(dernier * 12 / d) - 2.25 == 0)
            trouve = true;
        else
            d = std::nextafter(d, k % 2 ? 0.0 : 100.0);
    }
    ASSERT_TRUE(trouve);
    // On that failure step 2 returns no Z0 text and an empty element table.
    const Etape2 r = CalculEtape2(10, 0.8, 0.1, 150, d, n, e1.cotAlpha);
    EXPECT_EQ(r.erreur, Erreur::CalculImpossible);
    EXPECT_TRUE(r.txtZ0.isEmpty());
    EXPECT_EQ(r.elements.nombre(), 0);
}

TEST(Lpda, RapportDuBalun)
{
    const Etape1 e1 = CalculEtape1("10", "30", 0.8, 0.1);
    const int n = VersEntier(e1.n);
    // Only R0 changes between these calls and the ratio text follows it: 150 Ω gives 1/3 and 75 Ω
    // gives 1/1.5.
    EXPECT_EQ(CalculEtape2(10, 0.8, 0.1, 150, 0.2, n, e1.cotAlpha).balun, "Balun 1/ 3");
    EXPECT_EQ(CalculEtape2(10, 0.8, 0.1, 75, 0.2, n, e1.cotAlpha).balun, "Balun 1/ 1.5");
    EXPECT_EQ(CalculEtape2(10, 0.8, 0.1, 40, 0.2, n, e1.cotAlpha).balun, "Balun 1/ 0.8");
    // Two decimals would give 1/0 below half an ohm.
    EXPECT_EQ(CalculEtape2(10, 0.8, 0.1, 0.2, 0.2, n, e1.cotAlpha).balun, "Balun 1/ 0.004");
}

TEST(Lpda, Etape3)
{
    const Conception c = concevoir("10", "30", 0.8, 0.1, 150, 5, "50");
    // Below 276 log 4 ohms the booms stand closer than two diameters: a
    // warning only, the results are still given.
    const Etape3 serre = CalculEtape3("50", 150, c.e2.elements);
    EXPECT_EQ(serre.erreur, Erreur::Aucune);
    EXPECT_TRUE(serre.ecartementInsuffisant);
    EXPECT_FALSE(serre.txtS.isEmpty());
    EXPECT_EQ(serre.metriques.nombre(), 9);

    // A non-numeric or negative boom diameter is refused with the same code as zero.
    EXPECT_EQ(CalculEtape3("0", c.e2.z0, c.e2.elements).erreur, Erreur::DiametreBoomNul);
    EXPECT_EQ(CalculEtape3("abc", c.e2.z0, c.e2.elements).erreur, Erreur::DiametreBoomNul);
    EXPECT_EQ(CalculEtape3("-50", c.e2.z0, c.e2.elements).erreur, Erreur::DiametreBoomNul);
    // 10^(Z0/276) overflows for a huge Z0.
    EXPECT_EQ(CalculEtape3("50", 1e6, c.e2.elements).erreur, Erreur::CalculImpossible);
}

TEST(Lpda, Legendes)
{
    // Length index 0 prints element 1 and diameter index 8 prints element 9, while spacing index 1
    // names elements 1 and 2. Each number has a leading blank.
    EXPECT_EQ(LegendeLongueur(0), "Longueur du brin  1 en m");
    EXPECT_EQ(LegendeEspacement(1), "Espacement des brins  1 et  2 en mm");
    EXPECT_EQ(LegendeDiametre(8), "Diamètre du brin  9 en mm");
}
