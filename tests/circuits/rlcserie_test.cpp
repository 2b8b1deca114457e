#include "appli.h"

#include <QLabel>

#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

const QString W = QStringLiteral("RLCSerie");

class Serie : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuRLCserie");
        ASSERT_NE(fenetre(W), nullptr);
    }
    BarreDefilement* barre() const { return controle<BarreDefilement>(W, "HScroll1"); }
    QStringList resultats() const
    {
        QStringList r;
        for (const char* n : {"TxtFreq", "TxtXl", "TxtXc", "TxtZ", "TxtPhi", "Label19"}) r << texte(W, n);
        return r;
    }
    QRect trace(const char* nom) const { return controle(W, nom)->geometry(); }
};

const QStringList AuChargement = {"30.6",  "576.796411199086", "577.904659011966",
                                  "40.01", "-1.58",            "0.0249904101050484"};

TEST_F(Serie, OuvertureAvecLesValeursParDefaut)
{
    Feuille* f = fenetre(W);
    EXPECT_EQ(f->Caption(), "Résolution graphique RLC série");
    EXPECT_EQ(f->Width(), 9315);
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);
    const std::pair<const char*, const char*> entrees[] = {
        {"TxtR", "40"}, {"TxtL", "3"}, {"TxtC", "9"}, {"TxtFreqDeb", "1"}, {"TxtFreqFin", "50"}};
    for (const auto& [nom, valeur] : entrees) {
        EXPECT_EQ(texte(W, nom), valeur) << nom;
        EXPECT_FALSE(champ(W, nom)->isReadOnly()) << nom;
        EXPECT_EQ(champ(W, nom)->alignment(), Qt::AlignCenter) << nom;
    }
    EXPECT_EQ(barre()->Min(), 10);
    EXPECT_EQ(barre()->Max(), 500);
    EXPECT_EQ(barre()->Value(), 306);
    EXPECT_EQ(barre()->pageStep(), 10);
    EXPECT_EQ(resultats(), AuChargement);
    // Nothing reads the working frequency: it is locked with the results.
    for (const char* n : {"TxtFreq", "TxtXl", "TxtXc", "TxtZ", "TxtPhi"}) EXPECT_TRUE(champ(W, n)->isReadOnly()) << n;

    const std::pair<const char*, const char*> libelles[] = {
        {"Label7", "R en Ohms"},         {"Label8", "L en µH"},
        {"Label9", "C en pF"},           {"Label12", "Fréq de début en MHz"},
        {"Label13", "Fréq de fin en MHz"}, {"Label18", "Fréquence active"},
        {"Label10", "Xl en Ohms"},       {"Label11", "Xc en Ohms"},
        {"Label15", "Impédance"},        {"Label14", "Déphasage"},
        {"Label20", "I="},               {"LblICommun", "I commun"},
    };
    for (const auto& [nom, t] : libelles) EXPECT_EQ(texte(W, nom), QString::fromUtf8(t)) << nom;
    QStringList formules;
    for (QLabel* l : f->findChildren<QLabel*>(QRegularExpression("^LblFormule"))) formules << l->text();
    formules.sort();
    EXPECT_EQ(formules, QStringList({"Phi = atn[ (Xl-Xc) / (R) ]", "Xc = 1 / (C * 2 * Pi * F)",
                                     "Xl = L * 2 * Pi * F", "Z = racine [ R² + (Xl - Xc)²]"}));
    for (const char* n : {"Line3", "LR", "LXl", "LXc", "LResultante", "ImageCircuit"})
        EXPECT_TRUE(visible(W, n)) << n;
}

TEST_F(Serie, LeTriangleSuitChaqueChangement)
{
    // The dashed line never moves; the R segment starts at its first point.
    EXPECT_EQ(trace("Line3").left(), Px(4440));
    EXPECT_EQ(trace("Line3").right() + 1, Px(7800));
    EXPECT_EQ(trace("LR").left(), Px(4440));

    // Drawn again with the width the menu set: R, XL and XC of 300, 576.8
    // and 260.06 ohms; XL the largest, a fifth of 9315 twips.
    saisir(W, "TxtR", "300");
    saisir(W, "TxtC", "20");
    EXPECT_EQ(texte(W, "TxtXc"), "260.057096555385");
    const double k = 0.2 * 9315 / 576.796411199086;
    EXPECT_EQ(trace("LR").width(), Px(4440 + k * 300) - Px(4440));
    EXPECT_NEAR(trace("LXl").height(), Px(1863), 3);
    EXPECT_NEAR(trace("LXc").height(), Px(k * 260.057096555385), 3);
    // The resultant runs from the start of R to the end of XC, below the line.
    EXPECT_NEAR(trace("LResultante").left(), trace("LR").left(), 1);
    EXPECT_NEAR(trace("LResultante").right(), trace("LXc").right(), 1);
    EXPECT_GT(trace("LResultante").bottom(), Px(1920));
    EXPECT_EQ(texte(W, "TxtPhi"), "46.55");
}

TEST_F(Serie, LaBarreChoisitLaFrequence)
{
    barre()->setValue(307);
    EXPECT_EQ(resultats(), QStringList({"30.7", "578.68136679124", "576.022233412578", "40.08", "3.8",
                                        "0.0249449403178075"}));
    // One large step is 1 MHz.
    barre()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(texte(W, "TxtFreq"), "31.7");
}

TEST_F(Serie, LesBornesNeChangentQueLaPlage)
{
    saisir(W, "TxtFreqDeb", "20");
    saisir(W, "TxtFreqFin", "40.04");
    EXPECT_EQ(barre()->Min(), 200);
    EXPECT_EQ(barre()->Max(), 400);
    EXPECT_EQ(resultats(), AuChargement);
    // A start above the position drags it along, which recomputes.
    saisir(W, "TxtFreqDeb", "40");
    EXPECT_EQ(barre()->Value(), 400);
    EXPECT_EQ(texte(W, "TxtFreq"), "40");
    EXPECT_EQ(texte(W, "TxtZ"), "314.43");
}

TEST_F(Serie, BornesHorsDeLaPlageDeLaBarre)
{
    saisir(W, "TxtFreqFin", "5000");
    EXPECT_EQ(barre()->Max(), 32767);
    barre()->setValue(barre()->Max());
    EXPECT_EQ(texte(W, "TxtFreq"), "3276.7");
    saisir(W, "TxtFreqDeb", "-1e300");
    EXPECT_EQ(barre()->Min(), -32768);
    // No working frequency below 0: everything stays.
    const QStringList avant = resultats();
    barre()->setValue(-5);
    EXPECT_EQ(texte(W, "TxtFreq"), "-0.5");
    EXPECT_EQ(resultats().mid(1), avant.mid(1));
}

TEST_F(Serie, ValeursAbsentesOuNulles)
{
    saisir(W, "TxtL", "");
    EXPECT_EQ(texte(W, "TxtXl"), "0");
    EXPECT_EQ(trace("LXl").height(), 2); // the pen's width alone
    saisir(W, "TxtC", "");
    EXPECT_EQ(texte(W, "TxtXc"), "");
    EXPECT_EQ(texte(W, "TxtZ"), "40");
    // Nothing at all: Z is 0, no current; everything else is shown.
    saisir(W, "TxtR", "0");
    EXPECT_EQ(resultats(), QStringList({"30.6", "0", "", "0", "-90", ""}));
    saisir(W, "TxtL", "3"); // 1 / XL
    EXPECT_EQ(texte(W, "TxtPhi"), "90");
    EXPECT_EQ(texte(W, "Label19"), "0.0017337139770359");
}

// A text that is no number reads 0, as the field shows it: the scroll bar
// then computes without the 3 µH typed before.
TEST_F(Serie, LaBarreCalculeAvecCeQueMontrentLesChamps)
{
    saisir(W, "TxtL", "abc");
    barre()->setValue(400);
    EXPECT_EQ(texte(W, "TxtXl"), "0");
    EXPECT_EQ(texte(W, "TxtXc"), "442.097064144154");
    EXPECT_EQ(texte(W, "TxtPhi"), "-84.83");
}

TEST_F(Serie, ValeurTropGrandeLaisseTout)
{
    saisir(W, "TxtL", "1e305");
    EXPECT_EQ(resultats(), AuChargement);
    saisir(W, "TxtL", "3");
    saisir(W, "TxtR", "1e200");
    EXPECT_EQ(resultats(), AuChargement);
}

} // namespace
