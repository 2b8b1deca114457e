/*
 * Drives the variable-capacitor window and checks what it shows: the default comb drawing, the
 * results for each construction, the refusal of an angle past the construction's maximum, zero,
 * empty, non-numeric and negative entries, and how many plate lines each set draws. Every test
 * starts from the window that SetUp opens through its menu with its defaults (3 moving and 4 fixed
 * plates, 0.5 mm, 179°, diameters 80 and 12 mm), whose results match the first case of the
 * CapaciteVariable unit tests. Inputs go in through saisir or a click, and results are read back
 * as the text of the two read-only fields.
 */
#include <QLabel>
#include <QPalette>

#include "appli.h"
#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

const QString W = QStringLiteral("CondensateurVariable");

class CondensateurVariableTest : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuCondensateurVariable");
        // A fatal check inside SetUp stops the test before any control is looked up in a window
        // that did not open.
        ASSERT_NE(fenetre(W), nullptr);
    }
    QString t(const QString& nom) const { return texte(W, nom); }
    // Surface then capacitance, compared as one list so a failure shows both.
    QStringList resultats() const { return {t("TxtSurfUtile"), t("TxtCapacite")}; }
    // The plate lines shown, as a string of five marks: "xxx.." is 0 to 2.
    QString lames(const char* nom) const
    {
        QString r;
        // Mark i is 'x' when the i-th control of that indexed array is visible; the loop stops at
        // five, the most a set draws.
        for (int i = 0; i < 5; ++i) r += visible(W, NomIndice(QString::fromLatin1(nom), i)) ? u'x' : u'.';
        return r;
    }
};

TEST_F(CondensateurVariableTest, OuvertureAvecLeCvClassique)
{
    Feuille* f = fenetre(W);
    EXPECT_EQ(f->Caption(), "Condensateur variable");
    // The window is centred horizontally in the main window.
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);

    struct Texte { const char* nom; const char* texte; };
    const Texte textes[] = {
        {"TxtMobiles", "3"}, {"TxtFixes", "4"}, {"TxtEspacement", "0.5"}, {"TxtAngle", "179"}, {"TxtRayExt", "80"},
        {"TxtRayInt", "12"}, {"TxtSurfUtile", " 146.5 cm²"}, {"TxtCapacite", " 259.454775 pico"},
        {"LblMobiles", "Lames mobiles"}, {"LblFixes", "Lames fixes"}, {"LblEspacement", "Espacement mm"},
        {"LblAngle", "Angle de lames"}, {"LblRayon", "Diamètre ext mm"}, {"LblRayonInt", "Diamètre int mm"},
        {"OptClassique", "Cv classique"}, {"OptPapSer", "Cv papillon série"}, {"OptPapPar", "CV papillon parallèle"},
        {"LblSurfUtile", "Surface utile cm²"}, {"LblCapacite", "Capacite max"}, {"LblIsolant", "Diélectrique : Air"},
    };
    // Diameters are typed in mm while the surface is shown in cm²; labels and captions are
    // compared exactly, capitals included.
    for (const Texte& x : textes) EXPECT_EQ(t(x.nom), QString::fromUtf8(x.texte)) << x.nom;
    EXPECT_TRUE(controle<Option>(W, "OptClassique")->Value());
    EXPECT_FALSE(controle<Option>(W, "OptPapSer")->Value());
    EXPECT_FALSE(controle<Option>(W, "OptPapPar")->Value());
    EXPECT_TRUE(controle<QLabel>(W, "LblIsolant")->font().bold());
    for (const char* nom : {"TxtSurfUtile", "TxtCapacite"}) {
        EXPECT_TRUE(champ(W, nom)->isReadOnly()) << nom;
        // Both result fields are read-only and share one background colour.
        EXPECT_EQ(champ(W, nom)->palette().color(QPalette::Base), CouleurVB(0xFFFF80)) << nom;
    }
    EXPECT_EQ(controle(W, "Picture1")->palette().color(QPalette::Window), CouleurVB(0xC0C000));

    // The comb: both spines, three moving and four fixed plates.
    EXPECT_TRUE(visible(W, "LM"));
    EXPECT_TRUE(visible(W, "LF"));
    EXPECT_EQ(lames("LM1"), "xxx..");
    EXPECT_EQ(lames("LF1"), "xxxx.");
    // The fifth moving plate line sits Px(960) to the right of the first, which fixes the spacing
    // of the drawn comb.
    EXPECT_EQ(controle(W, "LM1(4)")->geometry().x(), controle(W, "LM1(0)")->geometry().x() + Px(960));
    // Opening shows no message box.
    EXPECT_TRUE(messages.empty());
}

TEST_F(CondensateurVariableTest, Constructions)
{
    // Switching to the series butterfly rewrites the angle as 89, and the results are those of an
    // effective 44.5°.
    cliquer(W, "OptPapSer");
    EXPECT_EQ(t("TxtAngle"), "89");
    EXPECT_EQ(resultats(), QStringList({" 36.4 cm²", " 64.501326 pico"}));
    EXPECT_FALSE(controle<Option>(W, "OptClassique")->Value());

    // The parallel butterfly keeps 89 but doubles it to 178°, giving 145.7 cm².
    cliquer(W, "OptPapPar");
    EXPECT_EQ(t("TxtAngle"), "89");
    EXPECT_EQ(resultats(), QStringList({" 145.7 cm²", " 258.005307 pico"}));
    EXPECT_FALSE(controle<Option>(W, "OptPapSer")->Value());

    // Back to classic, 179 is put back and the defaults' results return.
    cliquer(W, "OptClassique");
    EXPECT_EQ(t("TxtAngle"), "179");
    EXPECT_EQ(resultats(), QStringList({" 146.5 cm²", " 259.454775 pico"}));
    EXPECT_TRUE(messages.empty());
}

// An angle past the construction's maximum: the message, then the blanked
// angle field and an empty capacitor. The maximum itself is accepted.
TEST_F(CondensateurVariableTest, AngleAuDelaDuMaximum)
{
    struct Cas {
        const char *option, *refuse, *message, *accepte;
        QStringList attendu;
    };
    const Cas cas[] = {
        {"OptClassique", "181", "L'angle de lame maximal est de 180°", "180", {" 147.4 cm²", " 260.904243 pico"}},
        {"OptPapSer", "91", "L'angle de lame maximal est de 90°", "90", {" 36.8 cm²", " 65.22606 pico"}},
        {"OptPapPar", "91", "L'angle de lame maximal est de 90°", "90", {" 147.4 cm²", " 260.904243 pico"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.option);
        cliquer(W, c.option);
        // Cleared after the click so the count below covers only the refused entry.
        messages.clear();
        saisir(W, "TxtAngle", c.refuse);
        // Exactly one message for the refused angle, titled Ondaric.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].texte, QString::fromUtf8(c.message));
        EXPECT_EQ(messages[0].titre, "Ondaric");
        // The angle field is left holding a single space, and the results are those of a zero
        // angle: 0 cm² and an empty capacitance.
        EXPECT_EQ(t("TxtAngle"), " ");
        EXPECT_EQ(resultats(), QStringList({" 0 cm²", ""}));
        saisir(W, "TxtAngle", c.accepte);
        // Series 90 halves to 45° (36.8 cm²); parallel 90 doubles to 180°, the same results as
        // classic 180.
        EXPECT_EQ(resultats(), c.attendu);
        // Accepting the maximum adds no message.
        EXPECT_EQ(messages.size(), 1u);
    }
}

TEST_F(CondensateurVariableTest, PetitCondensateurEtValeursNulles)
{
    // Diameters of 8 and 4 mm are radii of 0.4 and 0.2 cm: six gaps of π × 0.12 × 179/360 cm² give
    // 1.12, cut to 1.1 cm².
    saisir(W, "TxtRayExt", "8");
    saisir(W, "TxtRayInt", "4");
    EXPECT_EQ(resultats(), QStringList({" 1.1 cm²", " 1.990701 pico"}));
    for (const char* nom : {"TxtMobiles", "TxtFixes", "TxtEspacement", "TxtAngle", "TxtRayExt", "TxtRayInt"}) {
        const QString avant = t(nom);
        // A zero or empty entry in any field leaves the previous results in place, with no
        // message.
        saisir(W, nom, "0");
        EXPECT_EQ(resultats(), QStringList({" 1.1 cm²", " 1.990701 pico"})) << nom;
        saisir(W, nom, "");
        EXPECT_EQ(resultats(), QStringList({" 1.1 cm²", " 1.990701 pico"})) << nom;
        // Restored so that each field is tested from the same state.
        saisir(W, nom, avant);
    }
    EXPECT_TRUE(messages.empty());
}

// Each set draws as many plates as it has, five at most: ten moving and
// eleven fixed plates fill the comb. Whatever is typed, the drawing stays
// within its five lines and the spines stay.
TEST_F(CondensateurVariableTest, DessinDesLames)
{
    struct Cas { const char* nombre; const char* lignes; };
    // Rows run in turn on the same window, so a row after a larger count, such as 0 after 10, also
    // checks that the extra lines are hidden again.
    const Cas cas[] = {{"10", "xxxxx"}, {"0", "....."}, {"5", "xxxxx"}, {"1", "x...."}, {"6", "xxxxx"},
                       {"9", "xxxxx"}, {"11", "xxxxx"}, {"2", "xx..."}, {"250", "xxxxx"},
                       {"5.6", "xxxxx"}, {"7.5", "xxxxx"}, {"2.5", "xx..."}, {"0.4", "....."},
                       {"-3", "....."}, {"-1e300", "....."}, {"1e300", "xxxxx"},
                       // Past the largest number: no number at all, as "abc".
                       {"1e999", "....."}, {"abc", "....."}, {"", "....."}, {"4", "xxxx."}};
    for (const Cas& c : cas) {
        // Each count is typed into both sets, so the moving and fixed drawings are checked alike.
        saisir(W, "TxtMobiles", c.nombre);
        EXPECT_EQ(lames("LM1"), c.lignes) << "mobiles " << c.nombre;
        saisir(W, "TxtFixes", c.nombre);
        EXPECT_EQ(lames("LF1"), c.lignes) << "fixes " << c.nombre;
    }
    // The spines stay visible even after zero or non-numeric counts.
    EXPECT_TRUE(visible(W, "LM"));
    EXPECT_TRUE(visible(W, "LF"));

    // Both sets set apart, the results counting every plate.
    saisir(W, "TxtMobiles", "10");
    saisir(W, "TxtFixes", "11");
    EXPECT_EQ(lames("LM1"), "xxxxx");
    EXPECT_EQ(lames("LF1"), "xxxxx");
    // 10 + 11 − 1 = 20 gaps of 24.43 cm² give 488.6 cm², though each set draws only five lines.
    EXPECT_EQ(resultats(), QStringList({" 488.6 cm²", " 864.849251 pico"}));
    // Changing the moving set redraws it alone; the fixed set keeps its five lines.
    saisir(W, "TxtMobiles", "3");
    EXPECT_EQ(lames("LM1"), "xxx..");
    EXPECT_EQ(lames("LF1"), "xxxxx");
}

// Negative inputs are computed and written in their negative form.
TEST_F(CondensateurVariableTest, ValeursNegatives)
{
    // Swapped diameters make ext² − int² negative, so both results come out negative.
    saisir(W, "TxtRayExt", "12");
    saisir(W, "TxtRayInt", "80");
    EXPECT_EQ(resultats(), QStringList({"-146.5 cm²", "-259.454775 pico"}));
    // The defaults are put back before the negative plate count.
    saisir(W, "TxtRayInt", "12");
    saisir(W, "TxtRayExt", "80");
    // Four fixed plates and -4 moving ones: one gap, counted negative.
    saisir(W, "TxtMobiles", "-4");
    EXPECT_EQ(resultats(), QStringList({"-24.4 cm²", "-43.242462 pico"}));
}

} // namespace
