#include "appli.h"

#include <QLabel>

#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

const QString W = QStringLiteral("RLCParallele");

class Parallele : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuRLCparallele");
        ASSERT_NE(fenetre(W), nullptr);
    }
    BarreDefilement* barre() const { return controle<BarreDefilement>(W, "HScroll1"); }
    QStringList resultats() const
    {
        QStringList r;
        for (const char* n : {"TxtFreq", "Label13", "Label16", "TxtXl", "TxtXc", "TxtZ", "TxtPhi"}) r << texte(W, n);
        return r;
    }
    QRect trace(const char* nom) const { return controle(W, nom)->geometry(); }
};

// The impedance of the whole in ohms, and the phase from the complex
// currents; I1 and I2 in mA.
const QStringList AuChargement = {"30.6",  "1.72956004567061", "1.73038923359726", "578.18",
                                  "577.9", "8350.143",         "-2.37"};

TEST_F(Parallele, OuvertureAvecLesValeursParDefaut)
{
    Feuille* f = fenetre(W);
    EXPECT_EQ(f->Caption(), "Resolution graphique RLC parallele");
    EXPECT_EQ(f->Width(), 8325);
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);
    const std::pair<const char*, const char*> entrees[] = {
        {"TxtR", "40"}, {"TxtL", "3"}, {"TxtC", "9"}, {"TxtFreqDeb", "10"}, {"TxtFreqFin", "50"}};
    for (const auto& [nom, valeur] : entrees) {
        EXPECT_EQ(texte(W, nom), valeur) << nom;
        EXPECT_FALSE(champ(W, nom)->isReadOnly()) << nom;
    }
    EXPECT_EQ(barre()->Min(), 100);
    EXPECT_EQ(barre()->Max(), 500);
    EXPECT_EQ(barre()->Value(), 306);
    EXPECT_EQ(resultats(), AuChargement);
    for (const char* n : {"TxtFreq", "TxtXl", "TxtXc", "TxtZ", "TxtPhi"}) EXPECT_TRUE(champ(W, n)->isReadOnly()) << n;

    const std::pair<const char*, const char*> libelles[] = {
        {"Label7", "R en Ohms"},          {"Label8", "L en µH"},
        {"Label9", "C en pF"},            {"Label12", "Fréq de début en MHz"},
        {"Label10", "Fréq de fin en MHz"}, {"Label22", "Fréquence"},
        {"Label20", "I1 = "},             {"Label21", "I2 = "},
        {"Label5", "sqr(R² + L² w²)"},    {"Label6", "1/Cw"},
        {"Label14", "Déphasage"},         {"Label15", "Impédance"},
        {"LblRetard", "Iz en retard sur U"}, {"LblAvance", "Ic en avance sur U"},
        {"LblZlr", "Zlr=sqr(R² + Xl²)"},  {"LblRSurZ", "R / Z"},
        {"LblXlSurZlr", "Xl / Zlr"},
    };
    for (const auto& [nom, t] : libelles) EXPECT_EQ(texte(W, nom), QString::fromUtf8(t)) << nom;
    for (const char* n : {"Line1", "LR", "LXl", "LXc", "LRes", "ImageCircuit"}) EXPECT_TRUE(visible(W, n)) << n;
}

TEST_F(Parallele, LesPhaseursALEchelleDeLaFenetre)
{
    // I2, the larger current, drawn upward from the end of I1 as long as
    // the room above the line allows, which is less than a fifth of the
    // window's width.
    EXPECT_EQ(trace("Line1").left(), Px(3720));
    EXPECT_EQ(trace("LXl").left(), Px(3720) - 1);
    EXPECT_NEAR(trace("LXc").height(), Px(1500), 3);
    // Whatever the values, no segment is longer than a fifth of the width
    // and none rises past the window's top, so the drawing stays whole and
    // keeps clear of the circuit, the results and the fields below it.
    for (const char* c : {"1", "9", "1000"})
        for (const char* l : {"0.01", "3", "1000"}) {
            saisir(W, "TxtC", c);
            saisir(W, "TxtL", l);
            for (const char* n : {"LR", "LXl", "LXc", "LRes"}) {
                EXPECT_LE(trace(n).height(), Px(1665) + 3) << n << " C=" << c << " L=" << l;
                EXPECT_GE(trace(n).top(), 0) << n << " C=" << c << " L=" << l;
                EXPECT_LE(trace(n).bottom(), Px(1560 + 1665) + 2) << n;
                EXPECT_GE(trace(n).left(), Px(3720) - 2) << n;
                EXPECT_LE(trace(n).right(), Px(3720 + 1665) + 2) << n;
            }
        }
}

TEST_F(Parallele, LesBornesRecalculentAussitot)
{
    saisir(W, "TxtFreqDeb", "40");
    EXPECT_EQ(barre()->Value(), 400);
    EXPECT_EQ(resultats(), QStringList({"40", "1.32442871469504", "2.26194671058465", "755.04", "442.09",
                                        "1061.577", "-85.72"}));
    saisir(W, "TxtFreqDeb", "10");
    saisir(W, "TxtFreqFin", "20");
    EXPECT_EQ(barre()->Value(), 200);
    EXPECT_EQ(texte(W, "TxtPhi"), "79.43");
    // Held to the bar's range.
    saisir(W, "TxtFreqFin", "1e9");
    EXPECT_EQ(barre()->Max(), 32767);
}

TEST_F(Parallele, SansSelfLaFrequenceSuitSeule)
{
    saisir(W, "TxtL", "");
    barre()->setValue(307);
    QStringList attendu = AuChargement;
    attendu[0] = "30.7";
    EXPECT_EQ(resultats(), attendu);
    saisir(W, "TxtL", "3");
    EXPECT_EQ(resultats(), QStringList({"30.7", "1.72395313287791", "1.73604410037372", "580.06", "576.02",
                                        "8334.82", "-7.75"}));
}

TEST_F(Parallele, SansResistance)
{
    saisir(W, "TxtR", "0");
    EXPECT_EQ(texte(W, "TxtPhi"), "90");
    EXPECT_EQ(texte(W, "TxtZ"), "300775.087");
    EXPECT_EQ(trace("LR").width(), 2); // the pen's width alone
    barre()->setValue(400);
    EXPECT_EQ(texte(W, "TxtPhi"), "-90");
}

} // namespace
