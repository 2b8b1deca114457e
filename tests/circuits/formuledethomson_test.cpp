#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "appli.h"
#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

const QString W = QStringLiteral("FormuleDeThomson");
const QString Spires = QStringLiteral("CalculNombreSpires");

class Thomson : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuThomson");
        ASSERT_NE(fenetre(W), nullptr);
    }
    Option* option(const char* nom) const { return controle<Option>(W, nom); }
    // "verrouillé" or "ouvert", as the field looks and behaves.
    QString etat(const char* nom) const
    {
        QLineEdit* c = champ(W, nom);
        const QColor fond = c->palette().color(QPalette::Base);
        if (c->isReadOnly() && fond == CouleurVB(0xC0E0FF)) return "verrouillé";
        if (!c->isReadOnly() && fond == CouleurVB(0xC0FFC0)) return "ouvert";
        return "incohérent";
    }
    QStringList textes() const { return {texte(W, "TxtFreq"), texte(W, "TxtSelf"), texte(W, "TxtCapa")}; }
    // The coil-turns window keeps its own defaults: nothing is written there.
    void spiresIntactes() const
    {
        EXPECT_EQ(texte(Spires, "TxtS"), "10");
        EXPECT_EQ(texte(Spires, "TxtD"), "100");
        EXPECT_EQ(texte(Spires, "TxtN"), "7.8");
    }
};

TEST_F(Thomson, OuvertureEtPlacement)
{
    Feuille* f = fenetre(W);
    EXPECT_EQ(f->Caption(), "Formule de Thomson");
    EXPECT_EQ(f->Top(), 2000);
    EXPECT_EQ(f->Left(), 1200);
    // The menu places and shows the coil-turns window that the load hid.
    Feuille* s = fenetre(Spires);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->estVisible());
    EXPECT_EQ(s->Top(), 5000);
    EXPECT_EQ(s->Left(), 7800);
    spiresIntactes();

    EXPECT_TRUE(option("OptF")->Value());
    EXPECT_FALSE(option("OptL")->Value());
    EXPECT_FALSE(option("OptC")->Value());
    EXPECT_EQ(etat("TxtFreq"), "verrouillé");
    EXPECT_EQ(etat("TxtSelf"), "ouvert");
    EXPECT_EQ(etat("TxtCapa"), "ouvert");
    EXPECT_EQ(textes(), QStringList({"", "", ""}));
    EXPECT_EQ(texte(W, "LblFrequ"), "Fréquence en MHz");
    EXPECT_EQ(texte(W, "Label12"), "Inductance en µH");
    EXPECT_EQ(texte(W, "LblCapa"), "Capacitance en pF");
    for (const char* n : {"Picture1", "ImageFormuleF", "ImageFormuleL", "ImageFormuleC"})
        EXPECT_TRUE(visible(W, n)) << n;
    for (const char* n : {"TxtFreq", "TxtSelf", "TxtCapa"})
        EXPECT_EQ(champ(W, n)->alignment(), Qt::AlignCenter) << n;
}

TEST_F(Thomson, ChaqueModeCalculeSaGrandeur)
{
    saisir(W, "TxtSelf", "10");
    saisir(W, "TxtCapa", "100");
    EXPECT_EQ(texte(W, "TxtFreq"), "5.032921");

    // Choosing a mode leaves every text as it was.
    cliquer(W, "OptL");
    EXPECT_EQ(textes(), QStringList({"5.032921", "10", "100"}));
    EXPECT_EQ(etat("TxtFreq"), "ouvert");
    EXPECT_EQ(etat("TxtSelf"), "verrouillé");
    EXPECT_EQ(etat("TxtCapa"), "ouvert");
    saisir(W, "TxtFreq", "7");
    EXPECT_EQ(texte(W, "TxtSelf"), "5.16944814501723");

    cliquer(W, "OptC");
    EXPECT_EQ(etat("TxtFreq"), "ouvert");
    EXPECT_EQ(etat("TxtSelf"), "ouvert");
    EXPECT_EQ(etat("TxtCapa"), "verrouillé");
    EXPECT_EQ(texte(W, "TxtCapa"), "100");
    saisir(W, "TxtSelf", "10");
    EXPECT_EQ(texte(W, "TxtCapa"), "51.6944814501723");
    spiresIntactes();
}

TEST_F(Thomson, LaFenetreDesSpiresSuitLeMode)
{
    Feuille* f = fenetre(W);
    Feuille* s = fenetre(Spires);
    cliquer(W, "OptC");
    EXPECT_TRUE(Feuilles::estChargee(Spires));
    EXPECT_FALSE(s->estVisible());
    // Shown again beside this window, 500 twips lower and to its right.
    cliquer(W, "OptL");
    EXPECT_TRUE(s->estVisible());
    EXPECT_EQ(s->Top(), f->Top() + 500);
    EXPECT_EQ(s->Left(), f->Left() + f->Width() + 500);
    cliquer(W, "OptF");
    EXPECT_FALSE(s->estVisible());

    // Closed by the user, it is loaded again when needed.
    s->cadreMdi()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(Feuilles::estChargee(Spires));
    cliquer(W, "OptL");
    ASSERT_TRUE(Feuilles::estChargee(Spires));
    EXPECT_TRUE(fenetre(Spires)->estVisible());
    EXPECT_EQ(fenetre(Spires)->Left(), f->Left() + f->Width() + 500);
    spiresIntactes();
}

TEST_F(Thomson, LeModeChoisiDonneLaMainALaFrequence)
{
    principale()->activateWindow();
    QApplication::setActiveWindow(principale());
    for (const char* mode : {"OptL", "OptC"}) {
        cliquer(W, "OptF");
        cliquer(W, mode);
        EXPECT_TRUE(champ(W, "TxtFreq")->hasFocus()) << mode;
        // Typing goes on in this window, not in the coil-turns window shown
        // beside it.
        EXPECT_EQ(Feuilles::zone()->activeSubWindow(), fenetre(W)->cadreMdi()) << mode;
    }
}

TEST_F(Thomson, UnClicSurUneFormuleLaChoisit)
{
    QTest::mouseClick(controle(W, "ImageFormuleC"), Qt::LeftButton);
    EXPECT_TRUE(option("OptC")->Value());
    EXPECT_EQ(etat("TxtCapa"), "verrouillé");
    EXPECT_FALSE(fenetre(Spires)->estVisible());
}

TEST_F(Thomson, ValeursInutilisablesLaissentLesChamps)
{
    saisir(W, "TxtSelf", "10");
    saisir(W, "TxtCapa", "100");
    // A negative product L C has no square root; 0 and empty fields are no
    // value; the result stays.
    for (const char* capa : {"-100", "0", "", "abc"}) {
        saisir(W, "TxtCapa", capa);
        EXPECT_EQ(texte(W, "TxtFreq"), "5.032921") << capa;
    }
    cliquer(W, "OptL");
    saisir(W, "TxtCapa", "100");
    saisir(W, "TxtFreq", "7");
    // So high a frequency that the inductance is 0.
    saisir(W, "TxtFreq", "1e300");
    EXPECT_EQ(texte(W, "TxtSelf"), "5.16944814501723");
}

// Each quantity is the one its field shows now: a capacitance made
// unreadable does not come back with the next frequency.
TEST_F(Thomson, UneValeurQueSonChampNeMontrePlusNeSertPlus)
{
    cliquer(W, "OptL");
    saisir(W, "TxtCapa", "100");
    saisir(W, "TxtFreq", "7");
    ASSERT_EQ(texte(W, "TxtSelf"), "5.16944814501723");
    saisir(W, "TxtCapa", "abc");
    saisir(W, "TxtFreq", "14");
    EXPECT_EQ(texte(W, "TxtSelf"), "5.16944814501723");
    saisir(W, "TxtCapa", "100");
    EXPECT_EQ(texte(W, "TxtSelf"), "1.29236203625431");
}

} // namespace
