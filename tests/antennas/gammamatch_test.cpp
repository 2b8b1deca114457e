// The gamma match: the design equations alone, then the window with its
// field checks, its two variants and its "Calculer".

#include <QLineEdit>
#include <QTest>

#include <string>

#include "antennas/gamma.h"
#include "appli.h"

namespace {

// Builds the design inputs with frequency, RA, XA and R0 as given and the three lengths in
// millimetres converted by Gamma::Inches, so the cases read in the window's units.
Gamma::Entrees entrees(double f, double ra, double xa, double r0, double deMm, double drMm, double sMm)
{
    Gamma::Entrees e;
    e.F = f;
    e.RA = ra;
    e.XA = xa;
    e.R0 = r0;
    e.DE = Gamma::Inches(deMm);
    e.DR = Gamma::Inches(drMm);
    e.S = Gamma::Inches(sMm);
    return e;
}

// Texts are compared as Calculer formats them, with at most two decimals ("9.2", "6.24").
TEST(GammaCalcul, Exemples)
{
    const struct {
        Gamma::Entrees e;
        const char *pilote, *gamma, *capa;
    } cas[] = {
        // The monopole's defaults.
        {entrees(145, 25, -25, 50, 20, 5, 20), "1003.44", "249.87", "6.24"},
        // The dipole's, RA and XA halved.
        {entrees(14.175, 150, -150, 600, 20, 5, 20), "10264.55", "4697.71", "7.84"},
        // A purely resistive feed point.
        {entrees(145, 25, 0, 50, 20, 5, 20), "1003.44", "241.28", "9.2"},
        // Rod and element nearly touching: a longer rod.
        {entrees(145, 25, -25, 50, 20, 5, 12.6), "1003.44", "469.98", "4.51"},
        {entrees(28.5, 35, -20, 50, 25, 8, 60), "5105.26", "681.84", "46.43"},
    };
    for (const auto& c : cas) {
        const Gamma::Resultat r = Gamma::Calculer(c.e);
        // ASSERT so that a case ending in an error skips the text comparisons, which would only
        // repeat the failure.
        ASSERT_EQ(r.erreur, Gamma::Erreur::Aucune) << c.e.F;
        EXPECT_EQ(r.txtLongPilote, c.pilote) << c.e.F;
        EXPECT_EQ(r.txtGamma, c.gamma) << c.e.F;
        EXPECT_EQ(r.txtCapa, c.capa) << c.e.F;
    }
}

// Each input set must produce its own error kind and leave txtGamma empty. With a 20 mm element
// and a 5 mm rod the radii add to 12.5 mm, so a spacing of 12.5 touches and 10 overlaps, while
// Exemples shows that 12.6 still computes.
TEST(GammaCalcul, SansSolution)
{
    using Gamma::Erreur;
    const struct {
        Gamma::Entrees e;
        Erreur erreur;
        const char* pourquoi;
    } cas[] = {
        {entrees(145, 0, -25, 50, 20, 5, 20), Erreur::Resistance, "RA = 0"},
        {entrees(145, -25, -25, 50, 20, 5, 20), Erreur::Resistance, "RA < 0"},
        {entrees(145, 25, -25, 50, 20, 5, 12.5), Erreur::EntreAxes, "rod touching the element"},
        {entrees(145, 25, -25, 50, 20, 5, 10), Erreur::EntreAxes, "rod inside the element"},
        {entrees(145, 1, 0, 50, 20, 5, 20), Erreur::PasDeSolution, "A^2 + B < 0"},
        {entrees(145, 1, -25, 50, 20, 5, 20), Erreur::PasDeSolution, "Xc < 0"},
        {entrees(1e-320, 25, -25, 50, 20, 5, 20), Erreur::PasDeSolution, "wavelength beyond the double range"},
    };
    for (const auto& c : cas) {
        const Gamma::Resultat r = Gamma::Calculer(c.e);
        EXPECT_EQ(r.erreur, c.erreur) << c.pourquoi;
        EXPECT_TRUE(r.txtGamma.isEmpty()) << c.pourquoi;
    }
    // Only two error texts are checked here; the EntreAxes message appears in the window test
    // further down.
    EXPECT_EQ(Gamma::Message(Erreur::Resistance), "La résistance doit être positive et supérieure à zéro");
    EXPECT_EQ(Gamma::Message(Erreur::PasDeSolution), "Pas de solution pour ces valeurs");
}

TEST(GammaCalcul, EntreAxesConseille)
{
    // The advised spacing is an optional text with two spaces after the colon: 145 MHz gives 20,
    // 14.175 MHz gives 211 and a huge frequency gives 0, while 1e-320 MHz, whose wavelength leaves
    // the double range, gives no text.
    EXPECT_EQ(Gamma::LegendeEntreAxes(145), "Entre-axes conseillé :  20");
    EXPECT_EQ(Gamma::LegendeEntreAxes(14.175), "Entre-axes conseillé :  211");
    EXPECT_EQ(Gamma::LegendeEntreAxes(1e9), "Entre-axes conseillé :  0");
    EXPECT_FALSE(Gamma::LegendeEntreAxes(1e-320).has_value());
}

// ---- The window ----

const QString W = QStringLiteral("GammaMatch");

// Each test opens the gamma match window from its menu; the helpers read results, inputs and the
// option labels' colour.
class GammaFenetre : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu(QStringLiteral("mnuGammaMatch"));
    }
    void calculer() { cliquer(W, "BtnCalculer"); }
    QStringList resultats() const
    {
        return {texte(W, "TxtLongPilote"), texte(W, "TxtGamma"), texte(W, "TxtCapa")};
    }
    QStringList entreesTextes() const
    {
        QStringList t;
        // Input texts from TxtFreq through TxtS, in the order the expected lists use.
        for (const char* nom : {"TxtFreq", "TxtRA", "TxtXa", "TxtR0", "TxtDE", "TxtDR", "TxtS"}) t << texte(W, nom);
        return t;
    }
    QColor couleurTexte(const char* option) const
    {
        // The selected variant's label shows in red and the other in black, read from the option's
        // WindowText palette colour.
        return controle<Option>(W, QString::fromUtf8(option))->palette().color(QPalette::WindowText);
    }
};

// These are the first two Exemples cases. The window's dipole result matches inputs with RA and XA
// at 150 and −150, half the 300 and −300 its fields show.
const QStringList MonopoleParDefaut = {"1003.44", "249.87", "6.24"};
const QStringList DipoleParDefaut = {"10264.55", "4697.71", "7.84"};

TEST_F(GammaFenetre, OuvertureEnMonopole)
{
    Feuille* f = fenetre(W);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Gamma Match");
    EXPECT_FLOAT_EQ(f->Width(), 12240);
    EXPECT_FLOAT_EQ(f->Height(), 7755);
    EXPECT_EQ(entreesTextes(), QStringList({"145", "25", "-25", "50", "20", "5", "20"}));
    EXPECT_TRUE(controle<Option>(W, "OptMonopole")->Value());
    EXPECT_FALSE(controle<Option>(W, "OptDipôle")->Value());
    EXPECT_EQ(couleurTexte("OptMonopole"), QColor(Qt::red));
    EXPECT_EQ(couleurTexte("OptDipôle"), QColor(Qt::black));
    EXPECT_TRUE(visible(W, "Image1"));
    EXPECT_FALSE(visible(W, "Image2"));
    EXPECT_EQ(texte(W, "Label4"), "Entre-axes conseillé :  20");
    EXPECT_EQ(texte(W, "Label5"), "Référence :  The ARRL ANTENNA BOOK 1985");
    // Nothing is computed before "Calculer".
    EXPECT_EQ(resultats(), QStringList({"", "", ""}));
    EXPECT_TRUE(messages.empty());

    calculer();
    EXPECT_EQ(resultats(), MonopoleParDefaut);
    EXPECT_TRUE(messages.empty());
}

TEST_F(GammaFenetre, DipoleEtRetourAuMonopole)
{
    saisir(W, "TxtDE", "25");
    saisir(W, "TxtS", "30");
    // Switching to the dipole replaces frequency, RA, XA and R0 with the dipole defaults and swaps
    // the pictures, while DE and S keep the 25 and 30 typed just before.
    cliquer(W, "OptDipôle");
    EXPECT_FALSE(controle<Option>(W, "OptMonopole")->Value());
    EXPECT_EQ(couleurTexte("OptDipôle"), QColor(Qt::red));
    EXPECT_EQ(couleurTexte("OptMonopole"), QColor(Qt::black));
    EXPECT_FALSE(visible(W, "Image1"));
    EXPECT_TRUE(visible(W, "Image2"));
    // Diameters and spacing are the user's: they stay.
    EXPECT_EQ(entreesTextes(), QStringList({"14.175", "300", "-300", "600", "25", "5", "30"}));
    EXPECT_EQ(texte(W, "Label4"), "Entre-axes conseillé :  211");

    // Spacing and element diameter go back to 20 so that the press can be compared with
    // DipoleParDefaut.
    saisir(W, "TxtDE", "20");
    saisir(W, "TxtS", "20");
    calculer();
    EXPECT_EQ(resultats(), DipoleParDefaut);

    saisir(W, "TxtDR", "8");
    // Back to the monopole: the four variant values return to theirs, and the 8 mm rod typed in
    // dipole mode stays.
    cliquer(W, "OptMonopole");
    EXPECT_EQ(entreesTextes(), QStringList({"145", "25", "-25", "50", "20", "8", "20"}));
    EXPECT_EQ(texte(W, "Label4"), "Entre-axes conseillé :  20");
    EXPECT_TRUE(visible(W, "Image1"));
    EXPECT_FALSE(visible(W, "Image2"));
    EXPECT_TRUE(messages.empty());
}

// Each refused text gives exactly one message box titled Ondaric with an OK button and empties the
// field; typing the earlier text back restores the field for the next case.
TEST_F(GammaFenetre, ChaqueValeurRefuseeAUnSeulMessage)
{
    const struct {
        const char* champ;
        const char* texte;
        const char* message;
    } cas[] = {
        {"TxtFreq", "0", "La valeur de frequence doit être positive et supérieure à zéro"},
        {"TxtFreq", "-145", "La valeur de frequence doit être positive et supérieure à zéro"},
        {"TxtFreq", "abc", "La valeur de frequence doit être positive et supérieure à zéro"},
        {"TxtRA", "0", "La résistance doit être positive et supérieure à zéro"},
        {"TxtRA", "-", "La résistance doit être positive et supérieure à zéro"},
        {"TxtXa", "5", "La réactance doit être négative et inférieure à zéro"},
        {"TxtXa", "0", "La réactance doit être négative et inférieure à zéro"},
        {"TxtR0", "-50", "L'impédance doit être positive et supérieure à zéro"},
        {"TxtDE", "0", "Le diamètre extérieur doit être positif et supérieure à zéro"},
        {"TxtDR", "-5", "Le diamètre extérieur doit être positif et supérieure à zéro"},
        {"TxtS", "0", "L'entre-axes doit être positif et supérieur à zéro"},
    };
    for (const auto& c : cas) {
        // Cleared per case so the count covers only this entry.
        messages.clear();
        const QString avant = texte(W, c.champ);
        saisir(W, c.champ, c.texte);
        ASSERT_EQ(messages.size(), 1u) << c.champ << " = " << c.texte;
        EXPECT_EQ(messages[0].texte, QString::fromUtf8(c.message)) << c.champ;
        EXPECT_EQ(messages[0].titre, "Ondaric");
        EXPECT_EQ(messages[0].boutons, Boutons::Ok);
        EXPECT_EQ(texte(W, c.champ), "") << c.champ;
        saisir(W, c.champ, avant);
    }
    // Typed again, every field is in force again.
    messages.clear();
    // The final press must compute the defaults with no message, showing that each restored text
    // was taken as a value.
    calculer();
    EXPECT_EQ(resultats(), MonopoleParDefaut);
    EXPECT_TRUE(messages.empty());
}

// A field emptied after its message holds no value: a press, even after
// another input changed, computes nothing and shows that field's message
// again; typed again, the field is in force again.
TEST_F(GammaFenetre, UnChampVideApresSonMessageNeCalculePas)
{
    const QStringList entraxe40 = {"1003.44", "139.79", "7.88"};
    const struct {
        const char *champ, *refuse, *message, *autre, *autreTexte;
        QStringList ensuite;
    } cas[] = {
        {"TxtFreq", "0", "La valeur de frequence doit être positive et supérieure à zéro", "TxtS", "40", entraxe40},
        {"TxtRA", "", "La résistance doit être positive et supérieure à zéro", "TxtS", "40", entraxe40},
        {"TxtXa", "", "La réactance doit être négative et inférieure à zéro", "TxtS", "40", entraxe40},
        // A lone minus sign stands without a message, but is no reactance.
        {"TxtXa", "-", "La réactance doit être négative et inférieure à zéro", "TxtS", "40", entraxe40},
        {"TxtR0", "abc", "L'impédance doit être positive et supérieure à zéro", "TxtS", "40", entraxe40},
        {"TxtDE", "0", "Le diamètre extérieur doit être positif et supérieure à zéro", "TxtS", "40", entraxe40},
        {"TxtDR", "-5", "Le diamètre extérieur doit être positif et supérieure à zéro", "TxtS", "40", entraxe40},
        {"TxtS", "0", "L'entre-axes doit être positif et supérieur à zéro", "TxtDR", "8",
         {"1003.44", "253.52", "7.63"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " = " + c.refuse);
        // Reopening from the menu and pressing must give the defaults, checked by the ASSERT, so
        // each case starts from the same window.
        menu(QStringLiteral("mnuGammaMatch"));
        calculer();
        ASSERT_EQ(resultats(), MonopoleParDefaut);
        const QString avant = texte(W, c.champ);
        saisir(W, c.champ, c.refuse);
        // Another field changes after the refusal; its effect shows only once the refused field is
        // valid again, in ensuite.
        saisir(W, c.autre, c.autreTexte);
        messages.clear();
        calculer();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].texte, QString::fromUtf8(c.message));
        EXPECT_EQ(resultats(), MonopoleParDefaut);

        messages.clear();
        saisir(W, c.champ, avant);
        calculer();
        // With TxtS at 40 the gamma length and capacitor change to 139.79 and 7.88 while the pilot
        // length stays 1003.44; in the last case the 8 mm rod gives 253.52 and 7.63.
        EXPECT_EQ(resultats(), c.ensuite);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(GammaFenetre, UnSigneMoinsSeulEstAccepteEnReactance)
{
    saisir(W, "TxtXa", "");
    EXPECT_EQ(messages.size(), 1u);
    messages.clear();
    // taper types key by key, so the field passes through a lone "-" on the way to -25; no message
    // comes from it.
    taper(W, "TxtXa", "-25");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(texte(W, "TxtXa"), "-25");
    calculer();
    EXPECT_EQ(resultats(), MonopoleParDefaut);
}

TEST_F(GammaFenetre, ViderLaFrequenceMontreLeMessageUneFois)
{
    // A real Backspace on the selected text empties the field through key events rather than
    // saisir; the message must come once, not once per change.
    QLineEdit* frequence = champ(W, "TxtFreq");
    frequence->setFocus();
    frequence->selectAll();
    QTest::keyClick(frequence, Qt::Key_Backspace);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, "La valeur de frequence doit être positive et supérieure à zéro");
    EXPECT_EQ(texte(W, "TxtFreq"), "");
    // The press answers with the message again and computes nothing.
    calculer();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].texte, messages[0].texte);
    EXPECT_EQ(resultats(), QStringList({"", "", ""}));
}

TEST_F(GammaFenetre, CalculerSansSolutionGardeLesResultats)
{
    calculer();
    ASSERT_EQ(resultats(), MonopoleParDefaut);
    // Each case is accepted by its field but fails at the press: one message, results left as they
    // were, then the field restored.
    const struct {
        const char* champ;
        const char* texte;
        const char* message;
    } cas[] = {
        // Accepted by the spacing field, but the rod would cut into the element.
        {"TxtS", "10", "Entre-axes trop faible : les tubes se touchent ou se chevauchent"},
        {"TxtRA", "1", "Pas de solution pour ces valeurs"},
    };
    for (const auto& c : cas) {
        const QString avant = texte(W, c.champ);
        saisir(W, c.champ, c.texte);
        messages.clear();
        calculer();
        ASSERT_EQ(messages.size(), 1u) << c.champ;
        EXPECT_EQ(messages[0].texte, QString::fromUtf8(c.message)) << c.champ;
        EXPECT_EQ(resultats(), MonopoleParDefaut) << c.champ;
        saisir(W, c.champ, avant);
    }
    // A resistance emptied after its message is 0 for "Calculer".
    saisir(W, "TxtRA", "0");
    messages.clear();
    calculer();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, "La résistance doit être positive et supérieure à zéro");
    EXPECT_EQ(resultats(), MonopoleParDefaut);
}

} // namespace
