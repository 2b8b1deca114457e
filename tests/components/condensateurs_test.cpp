/*
 * Unit tests for the capacitor computations, called directly without any window: the dielectric
 * table row by row, the flat-plate capacitance, the angle each variable-capacitor construction
 * allows, its useful surface and capacitance, how many plate lines are drawn, and the charge, time
 * and discharge current of a stored energy. Results are mostly compared as the text Multiplicateur
 * or FormatGeneral produces, so each such check pins both the number and its written form. An
 * empty optional means the inputs give no usable value in the cases listed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/nombres.h"
#include "components/condensateurs.h"

using namespace condensateurs;

// Lets Google Test print a QString in failure messages, quoted and converted to UTF-8.
inline void PrintTo(const QString& t, std::ostream* os) { *os << '"' << t.toStdString() << '"'; }

namespace {
// Infinity, used to check that LignesDeLames gives five lines for it and none for minus infinity.
constexpr double Infini = std::numeric_limits<double>::infinity();
}

// Every row as the window shows it, the corrected ones included: Air with
// its own texts, Mylar (polyester), Polycarbonate and Teflon with their
// real permittivities and losses.
TEST(Dielectriques, LaTableEntiere)
{
    // One expected row, all as text; an empty max matches a row whose max is absent.
    struct Ligne {
        const char *nom, *min, *max, *domaine, *angle, *utilisation;
    };
    const Ligne attendu[] = {
        {"Air", "1", "", "CC à 10GHz", "0.0001", "Accord de circuits HF, Condensateurs variables"},
        {"Céramique I", "5.4", "20", "100Hz à 10GHz", "0.001", "Circuits HF de puissance, Accord et dérive HF"},
        {"Céramique II", "500", "15000", "1KHz à 200MHz", "0.01", "Découplage HF"},
        {"Electrolytique", "9", "", "CC à 1KHz", "0.1", "Découplage, Filtrage, Liaison transistor"},
        {"Mica", "6.5", "7", "1KHz à 10GHz", "0.0005", "Accord de circuits HF, Ligne à retard"},
        {"Mylar", "3.2", "3.3", "CC à 10GHz", "0.005", "Tous usages, Accord de circuit"},
        {"Papier", "4.5", "", "CC à 1KHz", "0.01 à 0.03", "Industriel filtres, Facteur de puissance"},
        {"Polycarbonate", "2.8", "3", "CC à 10GHz", "0.001", "Tous usages"},
        {"Polystyrène", "2", "3", "CC à 10GHz", "0.0005", "Tous usages"},
        {"Tantale", "26", "", "CC à 100KHz", "0.05", "Découplage, Filtrage, Circuits transistorisés"},
        {"Téflon", "2", "2.1", "1KHz à 10GHz", "0.0005", "Accord de circuits HF, Ligne à retard"},
        {"Verre", "4", "6.5", "1KHz à 10GHz", "0.001", "Remplace le mica dans toutes les applications HF"},
    };
    // Checked first and fatally, so the loop never indexes past the end of either table.
    ASSERT_EQ(std::size(TableDielectriques), std::size(attendu));
    for (std::size_t i = 0; i < std::size(attendu); ++i) {
        const Dielectrique& d = TableDielectriques[i];
        const Ligne& a = attendu[i];
        EXPECT_STREQ(d.nom, a.nom);
        // The permittivity goes through FormatGeneral, so 5.4 or 15000 is compared as the window
        // writes it rather than as a double.
        EXPECT_EQ(FormatGeneral(d.min), a.min) << a.nom;
        // max is optional: Air, Electrolytique, Papier and Tantale have none and must give an
        // empty string.
        EXPECT_EQ(d.max ? FormatGeneral(*d.max) : QString(), a.max) << a.nom;
        EXPECT_STREQ(d.domaine, a.domaine) << a.nom;
        EXPECT_STREQ(d.angle, a.angle) << a.nom;
        EXPECT_STREQ(d.utilisation, a.utilisation) << a.nom;
    }
}

TEST(CondensateurPlan, CapaciteEnFarads)
{
    // Epsilon0 is the double one step below 8.85e-12 toward zero, which is why the glass case
    // shows 23.231249 and not 23.23125: 5.25 × ε0 × 0.001 / 0.002 falls just under 23.23125 pF,
    // and the digits after the sixth decimal are dropped.
    EXPECT_EQ(Epsilon0, std::nextafter(8.85e-12, 0.0));
    // Verre, 10 cm², 2 mm.
    EXPECT_EQ(Multiplicateur(CapacitePlane(5.25, 10.0 / 10000, 2.0 / 1000)), " 23.231249 pico");
    // 10 × ε0 × 1 / 1 compared exactly: the product keeps Epsilon0's shortfall below 8.85e-11.
    EXPECT_EQ(CapacitePlane(10, 1, 1), 8.849999999999999e-11);
    // A surface a hundred times smaller (10 mm²) gives a hundred times less, 0.232312 pF.
    EXPECT_EQ(Multiplicateur(CapacitePlane(5.25, 10.0 / 1000000, 2.0 / 1000)), " 0.232312 pico");
    // A negative permittivity is not refused: the minus sign takes the place of the leading space
    // that positive results carry.
    EXPECT_EQ(Multiplicateur(CapacitePlane(-5.25, 10.0 / 10000, 2.0 / 1000)), "-23.231249 pico");
}

TEST(CondensateurVariableAngle, MaximumParConstruction)
{
    // Classique passes the angle through up to 180 inclusive; anything above, even 180.01, gives
    // no value.
    EXPECT_EQ(AngleEffectif(Construction::Classique, 179), 179);
    EXPECT_EQ(AngleEffectif(Construction::Classique, 180), 180);
    EXPECT_FALSE(AngleEffectif(Construction::Classique, 180.01));
    // PapillonSerie halves the typed angle (89 gives 44.5) and PapillonParallele doubles it (89
    // gives 178); both accept at most 90.
    EXPECT_EQ(AngleEffectif(Construction::PapillonSerie, 89), 44.5);
    EXPECT_EQ(AngleEffectif(Construction::PapillonSerie, 90), 45);
    EXPECT_FALSE(AngleEffectif(Construction::PapillonSerie, 91));
    EXPECT_EQ(AngleEffectif(Construction::PapillonParallele, 89), 178);
    EXPECT_EQ(AngleEffectif(Construction::PapillonParallele, 90), 180);
    EXPECT_FALSE(AngleEffectif(Construction::PapillonParallele, 91));
}

TEST(CondensateurVariableCalcul, SurfaceEtCapacite)
{
    // Plates 3 and 4, diameters in mm / 20 = radii in cm, spacing mm / 10.
    struct Cas { double mobiles, fixes, ext, inte, angle, espacement; const char* surface; const char* capacite; };
    // The numbers follow (mobiles + fixes − 1) gaps times the ring sector π(ext² −
    // int²)·angle/360: π × 15.64 × 179/360 ≈ 24.43 cm², six gaps give 146.58, cut to 146.5, and ε0
    // × 0.014658 m² / 0.0005 m gives 259.45 pF.
    const Cas cas[] = {
        {3, 4, 4, 0.6, 179, 0.05, " 146.5", " 259.454775 pico"},
        {3, 4, 4, 0.6, 44.5, 0.05, " 36.4", " 64.501326 pico"},
        {3, 4, 4, 0.6, 178, 0.05, " 145.7", " 258.005307 pico"},
        {3, 4, 0.4, 0.2, 179, 0.05, " 1.1", " 1.990701 pico"},
        {3, 4, 4, 0.6, 0, 0.05, " 0", ""},
        // Outer diameter below the inner one: a negative capacitor, written so.
        {3, 4, 0.6, 4, 179, 0.05, "-146.5", "-259.454775 pico"},
    };
    for (const Cas& c : cas) {
        const auto r = CapaciteVariable(c.mobiles, c.fixes, c.ext, c.inte, c.angle, c.espacement);
        ASSERT_TRUE(r) << c.surface;
        // The surface is cut to one decimal, not rounded, and FormatBlanc gives positive values
        // the same leading space the capacitance has.
        EXPECT_EQ(FormatBlanc(Tronque(r->surfaceUtile, 1)), c.surface);
        // A zero angle gives a zero capacitance, which Multiplicateur writes as an empty string.
        EXPECT_EQ(Multiplicateur(r->capacite), c.capacite) << c.surface;
    }
    // An outer radius of 1e200 squares past the double range and a spacing of 1e-320 divides past
    // it: both give no result rather than infinity.
    EXPECT_FALSE(CapaciteVariable(3, 4, 1e200, 0.6, 179, 0.05));
    EXPECT_FALSE(CapaciteVariable(3, 4, 4, 0.6, 179, 1e-320));
}

// A set of up to five plates is drawn plate for plate; a larger set draws
// all five lines, never a count that starts again from one.
TEST(CondensateurVariableLames, CinqLignesAuPlus)
{
    struct Cas { double lames; int lignes; };
    // 2147483648 lies just past the 32-bit int range and still gives five lines; negatives, minus
    // infinity and NaN give none.
    const Cas cas[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 5}, {7, 5}, {9, 5}, {10, 5}, {11, 5}, {15, 5},
                       {1000, 5}, {2147483648.0, 5}, {1e300, 5}, {Infini, 5},
                       // Lines up to r - 1 and from r on are both rounded half
                       // to even; the hidden ones win: 2.5 shows lines 0 and 1.
                       {0.4, 0}, {0.5, 0}, {0.6, 1}, {1.5, 1}, {2.5, 2}, {3.5, 3}, {4.5, 4}, {4.6, 5}, {5.6, 5},
                       {7.5, 5}, {9.9, 5},
                       {-0.4, 0}, {-3, 0}, {-1e300, 0}, {-Infini, 0},
                       {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Cas& c : cas) {
        EXPECT_EQ(LignesDeLames(c.lames), c.lignes) << c.lames;
    }
}

// Only the voltage is truncated; the charge and the time follow from it at
// full precision.
TEST(CondensateurEnergieCalcul, TensionChargeEtTemps)
{
    // The rows follow V = √(2E/C) cut to two decimals, Q = C·V and t = Q/I: for 100 J and 470 µF,
    // V = 652.32, Q = 470e-6 × 652.32 = 0.3065904 C and t = 0.3065904 / 0.2 = 1.532952 s. A
    // negative current gives a negative time.
    struct Cas { double joules, microfarads, amperes; const char* tension; const char* charge; const char* temps; };
    const Cas cas[] = {
        {100, 470, 0.2, " 652.32 ", " 306.5904 mili", " 1.532952 "},
        {1, 100, 0.2, " 141.42 ", " 14.141999 mili", " 70.709999 mili"},
        {10, 1, 0.2, " 4.47213 Kilo", " 4.472129 mili", " 22.360649 mili"},
        {100, 1000, 0.2, " 447.21 ", " 447.209999 mili", " 2.23605 "},
        {100, 470, -0.2, " 652.32 ", " 306.5904 mili", "-1.532952 "},
    };
    for (const Cas& c : cas) {
        // Capacitances are listed in microfarads and passed in farads.
        const auto r = ChargeCondensateur(c.joules, c.microfarads / 1000000, c.amperes);
        ASSERT_TRUE(r) << c.tension;
        EXPECT_EQ(Multiplicateur(r->tension), c.tension);
        EXPECT_EQ(Multiplicateur(r->charge), c.charge) << c.tension;
        EXPECT_EQ(Multiplicateur(r->temps), c.temps) << c.tension;
    }
    // sqrt(200 / 0.00047) = 652.328...: the voltage is truncated, not rounded.
    EXPECT_EQ(ChargeCondensateur(100, 470e-6, 0.2)->tension, 652.32);
}

TEST(CondensateurEnergieCalcul, RienSansValeurUtilisable)
{
    struct Cas { double joules, farads, amperes; };
    const Cas cas[] = {{0, 470e-6, 0.2}, {100, 0, 0.2}, {100, 470e-6, 0},
                       // No voltage for a negative energy or capacitance.
                       {-100, 470e-6, 0.2}, {100, -470e-6, 0.2}, {-100, -470e-6, 0.2},
                       // Beyond the double range.
                       {1e300, 1e-300, 0.2}, {100, 470e-6, 1e-320}};
    // Zero in any input, a negative energy or capacitance, 2E/C overflowing (1e300 / 1e-300) or
    // Q/I overflowing (divided by 1e-320) each give no result.
    for (const Cas& c : cas)
        EXPECT_FALSE(ChargeCondensateur(c.joules, c.farads, c.amperes))
            << c.joules << " " << c.farads << " " << c.amperes;
}

TEST(CondensateurEnergieCalcul, CourantDeDecharge)
{
    // The current is the charge over the time: 0.3065904 C over 0.1 ms is 3065.904 A. A negative
    // time gives a negative current, zero charge gives 0, and a zero time or an overflowing
    // quotient gives no value.
    EXPECT_EQ(Multiplicateur(*CourantDecharge(0.3065904, 0.0001)), " 3.065904 Kilo");
    EXPECT_EQ(Multiplicateur(*CourantDecharge(0.3065904, -0.0001)), "-3.065904 Kilo");
    EXPECT_EQ(*CourantDecharge(0, 0.0001), 0);
    EXPECT_FALSE(CourantDecharge(0.3, 0));
    EXPECT_FALSE(CourantDecharge(1e300, 1e-300));
}
