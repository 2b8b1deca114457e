#include "antennas/trappes.h"
#include "common/nombres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The inputs as the window holds them after choosing a cable: the list
// values go through the fields' texts and come back through their handlers.
EntreesTrappe entreesCable(const char* nom, double frequence, double mandrinMm)
{
    for (const CoaxTrappe& c : ListeCoaxTrappes()) {
        if (QString::fromUtf8(c.nom) != QString::fromUtf8(nom)) continue;
        const double diamMm = LectureSouple(FormatGeneral(c.diametrePouces * 25.4));
        const double pfParMetre = LectureSouple(FormatGeneral(c.pfParPied / 0.3048));
        return {frequence, pfParMetre * 0.3048, diamMm / 25.4, mandrinMm / 25.4};
    }
    ADD_FAILURE() << "no cable " << nom;
    return {};
}

struct CasConverge {
    const char* cable;
    double frequence, mandrin;
    int passes;
    const char *inductance, *capacitance, *tours, *bobinage, *coaxial, *effective;
};

const CasConverge casConverge[] = {
    // The window's defaults.
    {"KX3B", 7.1, 50, 415, "3.77", "133.2", "7.75", "19.558", "1331.59", "1170.94"},
    {"RG 58", 7.1, 50, 551, "3.4", "147.8", "8.85", "43.688", "1580.35", "1391.91"},
    // Too small a former for RG 17 at 50 mm; 100 mm is enough.
    {"RG 17", 7.1, 100, 466, "2.45", "205.1", "5.39", "119.126", "2118.94", "1864.36"},
    // Below 1 µH and below 10 pF the values keep one more decimal.
    {"KX3B", 1000, 10, 160, "0.004", "6.67", "0.4", "1.016", "66.73", "58.41"},
    {"RG 17", 28, 50, 343, "0.461", "70.1", "2.97", "65.532", "724.31", "637.54"},
};

TEST(Trappes, ConvergeVersLesValeursAttendues)
{
    for (const CasConverge& c : casConverge) {
        SCOPED_TRACE(testing::Message() << c.cable << " " << c.frequence << " MHz " << c.mandrin << " mm");
        const BilanTrappe b = CalculerTrappe(entreesCable(c.cable, c.frequence, c.mandrin));
        ASSERT_EQ(b.fin, FinTrappe::Converge);
        EXPECT_EQ(b.passes, c.passes);
        EXPECT_LT(std::abs(b.xc - b.xl), 1e-8);
        EXPECT_EQ(b.sorties.inductance, c.inductance);
        EXPECT_EQ(b.sorties.capacitance, c.capacitance);
        EXPECT_EQ(b.sorties.nombreTours, c.tours);
        EXPECT_EQ(b.sorties.longueurBobinage, c.bobinage);
        EXPECT_EQ(b.sorties.longueurCoaxial, c.coaxial);
        EXPECT_EQ(b.sorties.longueurEffective, c.effective);
        EXPECT_TRUE(b.message.isEmpty());
    }
}

TEST(Trappes, ReactancesDesDefautsVers168Ohms)
{
    const BilanTrappe b = CalculerTrappe(entreesCable("KX3B", 7.1, 50));
    EXPECT_NEAR(b.xl, 168.341, 0.001);
    EXPECT_NEAR(b.xc, 168.341, 0.001);
}

TEST(Trappes, SansConvergenceLeMessageDonneSeptDiametresDeCable)
{
    struct {
        const char* cable;
        double frequence;
        const char* message;
    } const cas[] = {
        {"RG 17", 7.1, "Diamètre de mandrin minimum :  154.68"},
        {"RG 58", 1.8, "Diamètre de mandrin minimum :  34.67"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cable);
        int avant = 0, apres = 0;
        const BilanTrappe b = CalculerTrappe(entreesCable(c.cable, c.frequence, 50),
                                             [&] { ++avant; return true; },
                                             [&](double, double) { ++apres; });
        EXPECT_EQ(b.fin, FinTrappe::Limite);
        EXPECT_EQ(b.message, QString::fromUtf8(c.message));
        // 1000 passes compute; the 1001st only lets the event loop run.
        EXPECT_EQ(b.passes, 1000);
        EXPECT_EQ(apres, 1000);
        EXPECT_EQ(avant, 1001);
        EXPECT_TRUE(b.sorties.inductance.isEmpty());
        EXPECT_TRUE(std::isfinite(b.xl) && std::isfinite(b.xc));
    }
}

TEST(Trappes, ChaquePasEstAnnonceAvecSesReactances)
{
    int avant = 0;
    std::vector<std::pair<double, double>> vus;
    const BilanTrappe b = CalculerTrappe(entreesCable("KX3B", 7.1, 50), [&] {
        // The event loop runs before each pass is computed.
        EXPECT_EQ(int(vus.size()), avant);
        ++avant;
        return true;
    }, [&](double xl, double xc) { vus.emplace_back(xl, xc); });
    ASSERT_EQ(int(vus.size()), b.passes);
    EXPECT_EQ(avant, b.passes);
    EXPECT_EQ(vus.back().first, b.xl);
    EXPECT_EQ(vus.back().second, b.xc);
    // The gap closes: far apart at first, within 1e-8 at the end.
    EXPECT_GT(std::abs(vus.front().second - vus.front().first), 1.0);
}

TEST(Trappes, InterrompuEntreDeuxPas)
{
    int avant = 0, apres = 0;
    const BilanTrappe b = CalculerTrappe(entreesCable("KX3B", 7.1, 50),
                                         [&] { return ++avant < 3; },
                                         [&](double, double) { ++apres; });
    EXPECT_EQ(b.fin, FinTrappe::Interrompu);
    EXPECT_EQ(b.passes, 2);
    EXPECT_EQ(apres, 2);
    EXPECT_TRUE(b.sorties.nombreTours.isEmpty());
}

TEST(Trappes, EntreesNullesNegativesOuNonFiniesRefusees)
{
    const EntreesTrappe bonnes = entreesCable("RG 58", 7.1, 50);
    const double mauvaises[] = {0, -1, std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
    for (double v : mauvaises) {
        for (int champ = 0; champ < 4; ++champ) {
            EntreesTrappe e = bonnes;
            double* cibles[] = {&e.frequence, &e.capaParFt, &e.diamCoax, &e.diamNoyau};
            *cibles[champ] = v;
            SCOPED_TRACE(testing::Message() << "input " << champ << " = " << v);
            bool appele = false;
            const BilanTrappe b = CalculerTrappe(e, [&] { appele = true; return true; });
            EXPECT_FALSE(EntreesTrappeValides(e));
            EXPECT_EQ(b.fin, FinTrappe::Invalide);
            EXPECT_EQ(b.passes, 0);
            EXPECT_FALSE(appele);
        }
    }
    EXPECT_TRUE(EntreesTrappeValides(bonnes));
}

TEST(Trappes, UneDivergenceSArreteSansValeurInfinie)
{
    // At 1000 MHz on a 300 mm former the first steps overshoot so far that
    // the coil formula's denominator goes through zero.
    const char* cables[] = {"KX3B", "RG 17", "RG 58", "RG 62"};
    for (const char* cable : cables) {
        SCOPED_TRACE(cable);
        bool finiPartout = true;
        const BilanTrappe b = CalculerTrappe(entreesCable(cable, 1000, 300), {}, [&](double xl, double xc) {
            finiPartout = finiPartout && std::isfinite(xl) && std::isfinite(xc);
        });
        EXPECT_EQ(b.fin, FinTrappe::Invalide);
        EXPECT_TRUE(finiPartout);
        EXPECT_TRUE(b.sorties.inductance.isEmpty());
        EXPECT_LT(b.passes, 1000);
    }
}

TEST(Trappes, UnResultatQuiDeborderaitALAffichageNEstPasMontre)
{
    // Absurd but typeable inputs: the search converges, then the capacitance
    // is too large to scale for display. Before, the result came back as
    // converged with an empty field in it.
    const EntreesTrappe e{1e-290, 1e160 * 0.3048, 1e150 / 25.4, 1e150 / 25.4};
    const BilanTrappe b = CalculerTrappe(e);
    EXPECT_LT(std::abs(b.xc - b.xl), 1e-8);
    EXPECT_EQ(b.fin, FinTrappe::Invalide);
    EXPECT_TRUE(b.sorties.capacitance.isEmpty());
}

TEST(Trappes, ListeDesCables)
{
    const auto& l = ListeCoaxTrappes();
    EXPECT_STREQ(l.front().nom, "KX3B");
    EXPECT_EQ(l.front().diametrePouces, 0.1);
    EXPECT_EQ(l.front().vf, 0.659);
    EXPECT_STREQ(l[19].nom, "RG 58");
    EXPECT_EQ(l[19].pfParPied, 28.5);
    EXPECT_STREQ(l.back().nom, "9914");
    EXPECT_EQ(l.back().vf, 0.78);
}

} // namespace
