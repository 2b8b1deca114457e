// The double quad and the two HB9CV beams: their dimensions from the
// frequency alone, then the three windows as the user drives them.

#include "antennas/quadhb9cv.h"
#include "appli.h"

namespace {

// These overloads list each result's text fields in the order the windows' resultats() read them,
// so a whole result compares with one QStringList.
QStringList textes(const CotesDoubleQuad& c) { return {c.lambda, c.cote, c.hauteur, c.largeur, c.ecartement}; }
QStringList textes(const CotesHB9CV_HF& c)
{
    return {c.tmatch, c.element, c.tige, c.espacement, c.reflecteur, c.diametre};
}
QStringList textes(const CotesHB9CV_VUSHF& c) { return {c.diametre, c.element, c.section, c.espacement, c.reflecteur}; }

TEST(Cotes, DoubleQuad)
{
    const struct {
        double f;
        QStringList attendus;
    } cas[] = {
        {1280, {"234.375", "58.59", "263.67", "175.78", "31.87"}},
        {2400, {"125", "31.25", "140.62", "93.75", "17"}},
        // The wavelength alone is not truncated.
        {5760, {"52.0833333333333", "13.02", "58.59", "39.06", "7.08"}},
    };
    // The wavelength in mm here is 300000 / f, for example 300000 / 1280 = 234.375. The other
    // values are cut, not rounded, to two decimals: 0.136 × 234.375 = 31.875 shows as 31.87.
    for (const auto& c : cas) {
        const auto r = CalculDoubleQuad(c.f);
        // ASSERT comes before *r, since an empty optional must not be dereferenced.
        ASSERT_TRUE(r.has_value()) << c.f;
        EXPECT_EQ(textes(*r), c.attendus) << c.f;
    }
}

TEST(Cotes, HB9CV_HF)
{
    const struct {
        double f;
        bool zc150;
        double coefficient;
        QStringList attendus; // T-match, element, rod spacing, spacing, reflector, tube
    } cas[] = {
        {50.13, true, 400, {"0.748", "2.752", "0.029", "0.748", "2.992", "0.014"}},
        {50.13, false, 400, {"0.897", "2.752", "0.029", "0.748", "2.992", "0.014"}},
        {50.13, true, 700, {"0.748", "2.752", "0.029", "0.748", "2.992", "0.008"}},
        {14.2, true, 550, {"2.64", "9.718", "0.105", "2.64", "10.563", "0.038"}},
    };
    for (const auto& c : cas) {
        // Compared with the first row, zc150 false changes only the T-match, and coefficient 700
        // changes only the tube diameter. That diameter is the wavelength in metres over the
        // coefficient, cut to three decimals: 300 / 50.13 ≈ 5.984, and 5.984 / 400 ≈ 0.01496 shows
        // as 0.014 while 5.984 / 700 ≈ 0.0085 shows as 0.008.
        const auto r = CalculHB9CV_HF(c.f, c.zc150, c.coefficient);
        ASSERT_TRUE(r.has_value()) << c.f;
        EXPECT_EQ(textes(*r), c.attendus) << c.f << " MHz, coefficient " << c.coefficient;
    }
    // The legend puts a blank before the coefficient, as the HF window's Label5 does.
    EXPECT_EQ(LegendeDiametreHB9CV(400), "Lambda/ 400 (m)");
    EXPECT_EQ(LegendeDiametreHB9CV(700), "Lambda/ 700 (m)");
}

TEST(Cotes, HB9CV_VUSHF)
{
    const struct {
        double f, coefficient;
        const char* lambda;
        QStringList attendus; // diameter (mm), element, sections, spacing, reflector
    } cas[] = {
        {1280, 400, "0.234", {"0.585", "0.107", "0.014", "0.029", "0.117"}},
        {1280, 350, "0.234", {"0.669", "0.107", "0.014", "0.029", "0.117"}},
        {144.3, 500, "2.079", {"4.158", "0.956", "0.129", "0.259", "1.039"}},
        {432, 700, "0.694", {"0.992", "0.319", "0.043", "0.086", "0.347"}},
    };
    for (const auto& c : cas) {
        // LambdaVUSHF gives both the display text and the metres, and step 2 works from the
        // unrounded metres. At 1280 MHz that means 0.234375 m behind the 0.234 shown, and a
        // diameter of 234.375 / 400 ≈ 0.586 cut to 0.585.
        const auto lambda = LambdaVUSHF(c.f);
        ASSERT_TRUE(lambda.has_value()) << c.f;
        EXPECT_EQ(lambda->texte, c.lambda) << c.f;
        const auto r = CalculHB9CV_VUSHF(lambda->metres, c.coefficient);
        ASSERT_TRUE(r.has_value()) << c.f;
        EXPECT_EQ(textes(*r), c.attendus) << c.f << " MHz, coefficient " << c.coefficient;
    }
}

TEST(Cotes, SansFrequenceNiCoefficientRienNEstCalcule)
{
    // 1e-320 is above 0 but its wavelength is beyond the double range.
    for (double f : {0.0, -1.0, -1280.0, 1e-320}) {
        EXPECT_FALSE(CalculDoubleQuad(f).has_value()) << f;
        EXPECT_FALSE(CalculHB9CV_HF(f, true, 400).has_value()) << f;
        EXPECT_FALSE(LambdaVUSHF(f).has_value()) << f;
    }
    // 0.234375 / 1e-310 ≈ 2.3e309, beyond the largest double, so that tiny coefficient is refused
    // like 0 or a negative one.
    for (double k : {0.0, -400.0, 1e-310}) EXPECT_FALSE(CalculHB9CV_VUSHF(0.234375, k).has_value()) << k;
}

// ---- The windows ----

const QStringList EntreesHostiles = {"", "0", "abc", "-", "-5", "1e-320"};

const QString Quad = QStringLiteral("DoubleQuad");

class DoubleQuadFenetre : public Appli {
protected:
    // Each test opens the window through its menu action, so every test starts from the opening
    // values.
    void SetUp() override
    {
        Appli::SetUp();
        menu(QStringLiteral("mnuDoubleQuad"));
    }
    // Reads the result fields in the order of textes(CotesDoubleQuad), so the same expected lists
    // apply.
    QStringList resultats() const
    {
        QStringList r;
        for (const char* nom : {"TxtLambda", "TxtL4", "Txt45L4", "Txt3L4", "Txt0136L"}) r << texte(Quad, nom);
        return r;
    }
};

TEST_F(DoubleQuadFenetre, OuvertureA1280MHz)
{
    ASSERT_NE(fenetre(Quad), nullptr);
    EXPECT_EQ(fenetre(Quad)->Caption(), "Double Quad");
    EXPECT_EQ(texte(Quad, "TxtFreq"), "1280");
    EXPECT_EQ(resultats(), QStringList({"234.375", "58.59", "263.67", "175.78", "31.87"}));
    EXPECT_EQ(texte(Quad, "LblFreq"), "Frequence (MHz");
    EXPECT_EQ(texte(Quad, "Lbl0136L"), "0.136 * Lambda  (mm)");
    EXPECT_TRUE(champ(Quad, "TxtLambda")->isReadOnly());
}

TEST_F(DoubleQuadFenetre, UneFrequenceInutilisableGardeLesResultats)
{
    // After a valid 2400 MHz, each unusable text leaves the 2400 MHz results shown rather than
    // clearing them.
    saisir(Quad, "TxtFreq", "2400");
    const QStringList a2400 = {"125", "31.25", "140.62", "93.75", "17"};
    EXPECT_EQ(resultats(), a2400);
    for (const QString& t : EntreesHostiles) {
        saisir(Quad, "TxtFreq", t);
        EXPECT_EQ(resultats(), a2400) << t.toStdString();
    }
}

const QString HF = QStringLiteral("HB9CV_HF");

class HB9CV_HFFenetre : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu(QStringLiteral("mnuHB9CV_HF"));
    }
    QStringList resultats() const
    {
        QStringList r;
        // The order is T-match, element, rod spacing, spacing, reflector, tube, the same as
        // textes(CotesHB9CV_HF).
        for (const char* nom : {"TxtTmatch", "Txt092", "Txt200", "Txt8", "Txt2", "TxtDiam"}) r << texte(HF, nom);
        return r;
    }
    // The coefficient scroll bar, which the tests read and move directly.
    BarreDefilement* barre() const { return controle<BarreDefilement>(HF, "HScroll1"); }
};

// The opening values equal the 50.13 MHz, 150 Ω, coefficient 400 row of the HB9CV_HF test.
const QStringList HFParDefaut = {"0.748", "2.752", "0.029", "0.748", "2.992", "0.014"};

TEST_F(HB9CV_HFFenetre, OuvertureA150OhmsEtCoefficient400)
{
    // The option and the scroll bar have run their handlers before the
    // frequency computed: balun, coefficient and caption are in place.
    ASSERT_NE(fenetre(HF), nullptr);
    EXPECT_EQ(fenetre(HF)->Caption(), "HB9CV pour bandes HF");
    EXPECT_EQ(texte(HF, "TxtFreq"), "50.13");
    EXPECT_TRUE(controle<Option>(HF, "Option1")->Value());
    EXPECT_FALSE(controle<Option>(HF, "Option2")->Value());
    EXPECT_EQ(texte(HF, "TxtBalun"), "Balun 1:3");
    EXPECT_EQ(barre()->Value(), 400);
    EXPECT_EQ(barre()->Min(), 400);
    EXPECT_EQ(barre()->Max(), 700);
    EXPECT_EQ(barre()->singleStep(), 10);
    EXPECT_EQ(barre()->pageStep(), 100);
    EXPECT_EQ(texte(HF, "TxtCoeff"), "400");
    EXPECT_EQ(texte(HF, "Label5"), "Lambda/ 400 (m)");
    EXPECT_TRUE(visible(HF, "Lbl025"));
    EXPECT_FALSE(visible(HF, "Lbl030"));
    EXPECT_EQ(resultats(), HFParDefaut);
}

TEST_F(HB9CV_HFFenetre, ImpedanceEtCoefficient)
{
    // Option2 selects the other impedance: balun 1:6, the 0.30 label, and the T-match of the zc150
    // false row.
    cliquer(HF, "Option2");
    EXPECT_FALSE(controle<Option>(HF, "Option1")->Value());
    EXPECT_EQ(texte(HF, "TxtBalun"), "Balun 1:6");
    EXPECT_TRUE(visible(HF, "Lbl030"));
    EXPECT_FALSE(visible(HF, "Lbl025"));
    EXPECT_EQ(texte(HF, "TxtTmatch"), "0.897");

    // Moving the bar recomputes at once, so the coefficient text, the legend and the diameter all
    // follow 700.
    barre()->setValue(700);
    EXPECT_EQ(texte(HF, "TxtCoeff"), "700");
    EXPECT_EQ(texte(HF, "Label5"), "Lambda/ 700 (m)");
    EXPECT_EQ(texte(HF, "TxtDiam"), "0.008");

    cliquer(HF, "Option1");
    EXPECT_FALSE(controle<Option>(HF, "Option2")->Value());
    EXPECT_EQ(texte(HF, "TxtBalun"), "Balun 1:3");
    EXPECT_EQ(texte(HF, "TxtTmatch"), "0.748");
    EXPECT_TRUE(visible(HF, "Lbl025"));
}

TEST_F(HB9CV_HFFenetre, UneFrequenceInutilisableGardeLesResultats)
{
    for (const QString& t : EntreesHostiles) {
        saisir(HF, "TxtFreq", t);
        EXPECT_EQ(resultats(), HFParDefaut) << t.toStdString();
        // Nor does a coefficient or an impedance compute without one.
        barre()->setValue(barre()->Value() == 400 ? 500 : 400);
        cliquer(HF, "Option2");
        cliquer(HF, "Option1");
        EXPECT_EQ(resultats(), HFParDefaut) << t.toStdString();
    }
    // Once a usable frequency is typed, the window computes again from the current option and
    // coefficient.
    saisir(HF, "TxtFreq", "14.2");
    barre()->setValue(550);
    EXPECT_EQ(resultats(), QStringList({"2.64", "9.718", "0.105", "2.64", "10.563", "0.038"}));
}

const QString VU = QStringLiteral("HB9CV_VUSHF");

class HB9CV_VUSHFFenetre : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu(QStringLiteral("mnuHB9CV_VUSHF"));
    }
    QStringList resultats() const
    {
        QStringList r;
        // Seven fields are read; TxtL16_2 repeats the section value, as the last entry of
        // VUParDefaut shows.
        for (const char* nom : {"TxtLambda", "TxtDiam", "Txt092", "Txt0125", "TxtL8", "TxtL2", "TxtL16_2"})
            r << texte(VU, nom);
        return r;
    }
};

const QStringList VUParDefaut = {"0.234", "0.585", "0.107", "0.014", "0.029", "0.117", "0.014"};

TEST_F(HB9CV_VUSHFFenetre, OuvertureA1280MHz)
{
    ASSERT_NE(fenetre(VU), nullptr);
    EXPECT_EQ(fenetre(VU)->Caption(), "HB9CV VHF-UHF-SHF");
    EXPECT_EQ(texte(VU, "TxtFreq"), "1280");
    EXPECT_EQ(texte(VU, "TxtCoeff"), "400");
    EXPECT_EQ(resultats(), VUParDefaut);
    // The coefficient is typed by the user, while the results are read-only.
    EXPECT_FALSE(champ(VU, "TxtCoeff")->isReadOnly());
    EXPECT_TRUE(champ(VU, "TxtL16_2")->isReadOnly());
}

// A coefficient outside 400 to 700 computes nothing, also when the
// frequency changes next: no diameter comes from a coefficient the field's
// caption rules out.
TEST_F(HB9CV_VUSHFFenetre, UnCoefficientHorsPlageNeSertPasAuChangementDeFrequenceSuivant)
{
    // Each refused coefficient must also be ignored on the next frequency change. Typing 1280.0
    // changes the field's text without changing the frequency, and 1280 then restores it.
    for (const char* coefficient : {"350", "701", "abc", ""}) {
        saisir(VU, "TxtCoeff", coefficient);
        EXPECT_EQ(resultats(), VUParDefaut) << coefficient;
        saisir(VU, "TxtFreq", "1280.0");
        EXPECT_EQ(resultats(), VUParDefaut) << coefficient;
        saisir(VU, "TxtFreq", "1280");
    }
    // An accepted 700 computes at once: 234.375 / 700 ≈ 0.3348, shown as 0.334.
    saisir(VU, "TxtCoeff", "700");
    EXPECT_EQ(texte(VU, "TxtDiam"), "0.334");
    saisir(VU, "TxtCoeff", "500");
    // Coefficient 500, then 144.3 MHz: 300 / 144.3 ≈ 2.079 m, and 2079 / 500 ≈ 4.158 mm.
    saisir(VU, "TxtFreq", "144.3");
    EXPECT_EQ(resultats(), QStringList({"2.079", "4.158", "0.956", "0.129", "0.259", "1.039", "0.129"}));
}

TEST_F(HB9CV_VUSHFFenetre, SansFrequenceNiCoefficientLesResultatsRestent)
{
    for (const QString& t : EntreesHostiles) {
        saisir(VU, "TxtFreq", t);
        EXPECT_EQ(resultats(), VUParDefaut) << "frequency " << t.toStdString();
        // A coefficient in range computes nothing without a frequency.
        saisir(VU, "TxtCoeff", "500");
        saisir(VU, "TxtCoeff", "400");
        EXPECT_EQ(resultats(), VUParDefaut) << "frequency " << t.toStdString();
    }
    saisir(VU, "TxtFreq", "1280");
    // A coefficient of 0 or below is refused like one out of range, and
    // a frequency change then leaves every result as it was.
    for (const QString& t : EntreesHostiles) {
        // Each hostile coefficient, followed by a frequency change, keeps the opening results.
        saisir(VU, "TxtCoeff", t);
        saisir(VU, "TxtFreq", "1280.0");
        saisir(VU, "TxtFreq", "1280");
        EXPECT_EQ(resultats(), VUParDefaut) << "coefficient " << t.toStdString();
    }
}

} // namespace
