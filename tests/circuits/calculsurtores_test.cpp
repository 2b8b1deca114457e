/*
 * Tests the toroid inductance window, which the fixture opens from its menu. The window has two
 * independent groups, powdered iron and ferrite, each with AL, thickness, diameters, a turns field
 * and a vertical scroll bar. Each edit recomputes that group's inductance field with no button.
 * The tests cover the default values and looks, the independence of the two groups, the bar and
 * turns field kept in step in tenths of a turn, and out-of-range or unusable inputs.
 */
#include "appli.h"

#include <QLabel>

#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

// Window name passed to every lookup of a window or control in this file.
const QString W = QStringLiteral("CalculSurTores");

class Tores : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("mnuCalculSelfSurTore");
        // Stops each test at once if the menu failed to open the window.
        ASSERT_NE(fenetre(W), nullptr);
    }
    BarreDefilement* barre(const char* nom) const { return controle<BarreDefilement>(W, nom); }
    // Result text with its multiplier word, as shown, e.g. " 19.999999 micro".
    QString fer() const { return texte(W, "TxtInductanceFerPul"); }
    QString ferrite() const { return texte(W, "TxtInductanceFerrite"); }
};

TEST_F(Tores, OuvertureAvecLesValeursParDefaut)
{
    Feuille* f = fenetre(W);
    EXPECT_EQ(f->Caption(), "Calcul des inductances sur tores");
    // Horizontally centred: the left edge is half of the width the main window has left over.
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);
    const std::pair<const char*, const char*> entrees[] = {
        {"TxtAlFerPulverise", "20"}, {"TxtEpFePul", "15"},     {"TxtDiamIntFerPul", "23"},
        {"TxtDiamExtFerPul", "36"},  {"TxtSpiresFerPul", "100"}, {"TxtAlFerrite", "120"},
        {"TxtEpFerrite", "15"},      {"TxtDiamIntFerrite", "23"}, {"TxtDiamExtFerrite", "36"},
        {"TxtSpiresFerrite", "1000"},
    };
    for (const auto& [nom, valeur] : entrees) {
        QLineEdit* c = champ(W, nom);
        EXPECT_EQ(c->text(), valeur) << nom;
        EXPECT_FALSE(c->isReadOnly()) << nom;
        EXPECT_EQ(c->alignment(), Qt::AlignCenter) << nom;
        EXPECT_EQ(c->palette().color(QPalette::Base), CouleurVB(0xFFFFFF)) << nom;
    }
    EXPECT_EQ(fer(), " 19.999999 micro");
    EXPECT_EQ(ferrite(), " 119.999999 mili");
    for (const char* nom : {"TxtInductanceFerPul", "TxtInductanceFerrite"}) {
        EXPECT_TRUE(champ(W, nom)->isReadOnly()) << nom;
        EXPECT_EQ(champ(W, nom)->palette().color(QPalette::Base), CouleurVB(0xFFFFC0)) << nom;
    }
    // 32767 at the top, 0 at the bottom.
    for (const auto& [nom, position] : {std::pair{"VScrollSpiresFerPul", 1000}, {"VScrollSpiresFerrite", 10000}}) {
        // The bar holds ten times the turns: 100 turns gives 1000 and 1000 turns gives 10000. Min
        // above Max puts the high values at the top.
        EXPECT_EQ(barre(nom)->Value(), position) << nom;
        EXPECT_EQ(barre(nom)->Min(), 32767) << nom;
        EXPECT_EQ(barre(nom)->Max(), 0) << nom;
        EXPECT_EQ(barre(nom)->pageStep(), 10) << nom;
        EXPECT_EQ(barre(nom)->orientation(), Qt::Vertical) << nom;
    }
    const std::pair<const char*, const char*> libelles[] = {
        {"LblTitre1", "Tores à fer pulvérisé"},      {"LblTitre2", "Tores en ferrites"},
        {"LblAlFerPulverise", "AL (µH par 100 tours)"}, {"LblAlFerrite", "AL (mH par 1000 tours)"},
        {"LblEpFePul", "Epaisseur du tore en mm"},   {"LblDiamIntFerrite", "Diamètre intérieur en mm"},
        {"LblDiamExtFerPul", "Diamètre extérieur en mm"}, {"LblSpiresFerrite", "Nombre de spires"},
        {"LblInductanceFerPul", "Valeur d'inductance en H"},
    };
    for (const auto& [nom, t] : libelles) EXPECT_EQ(texte(W, nom), QString::fromUtf8(t)) << nom;
    const QFont titre = controle<QLabel>(W, "LblTitre1")->font();
    EXPECT_TRUE(titre.bold());
    EXPECT_EQ(titre.pointSizeF(), 12);
    for (const char* n : {"Picture1", "ImageTore1", "ImageTore2", "LigneSeparation"}) EXPECT_TRUE(visible(W, n)) << n;
}

TEST_F(Tores, UnGroupeFigeNArretePasLAutre)
{
    // Emptying the powdered-iron thickness freezes only that group: its result keeps 20 µH despite
    // AL 30, while the ferrite group still recomputes.
    saisir(W, "TxtEpFePul", "");
    saisir(W, "TxtAlFerPulverise", "30");
    EXPECT_EQ(fer(), " 19.999999 micro");
    // 120 mH × (999.9/1000)² = 120 × 0.99980001 = 119.976001 mH.
    saisir(W, "TxtSpiresFerrite", "999.9");
    EXPECT_EQ(ferrite(), " 119.976001 mili");
    saisir(W, "TxtEpFePul", "15");
    // Refilling the thickness recomputes with the AL of 30 typed meanwhile: 30 µH at 100 turns.
    EXPECT_EQ(fer(), " 29.999999 micro");
}

// While an input of a group reads nothing, neither its scroll bar nor its
// turns field computes with the value it showed before.
TEST_F(Tores, UneEntreeVideArreteAussiLaBarre)
{
    saisir(W, "TxtAlFerPulverise", "abc");
    barre("VScrollSpiresFerPul")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // The bar still writes 100.1 into the turns field, but the group does not compute while AL
    // reads nothing.
    EXPECT_EQ(texte(W, "TxtSpiresFerPul"), "100.1");
    EXPECT_EQ(fer(), " 19.999999 micro");
    saisir(W, "TxtAlFerPulverise", "20");
    // 20 × (100.1/100)² = 20 × 1.002001 = 20.04002 µH.
    EXPECT_EQ(fer(), " 20.040019 micro");

    saisir(W, "TxtDiamExtFerrite", "");
    saisir(W, "TxtSpiresFerrite", "999.9");
    EXPECT_EQ(ferrite(), " 119.999999 mili");
    saisir(W, "TxtDiamExtFerrite", "36");
    EXPECT_EQ(ferrite(), " 119.976001 mili");
}

TEST_F(Tores, LaBarreEtLeChampSeSuivent)
{
    // Moving the thumb up one small step adds a tenth of a turn.
    BarreDefilement* b = barre("VScrollSpiresFerPul");
    b->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(b->Value(), 1001);
    EXPECT_EQ(texte(W, "TxtSpiresFerPul"), "100.1");
    EXPECT_EQ(fer(), " 20.040019 micro");

    // Typed key by key: 12.36 moves the bar to 124 and is written back in
    // tenths; 12.34 leaves it at 123 and is used as typed.
    saisir(W, "TxtSpiresFerPul", "");
    taper(W, "TxtSpiresFerPul", "12.36");
    // 12.36 rounds to 124 tenths, so the field is rewritten as 12.4, and 20 µH × (12.4/100)² =
    // 307.52 nH.
    EXPECT_EQ(texte(W, "TxtSpiresFerPul"), "12.4");
    EXPECT_EQ(b->Value(), 124);
    EXPECT_EQ(fer(), " 307.519999 nano");
    saisir(W, "TxtSpiresFerPul", "");
    taper(W, "TxtSpiresFerPul", "12.34");
    // 12.34 rounds to 123 tenths, yet the field keeps 12.34, and 20 × (12.34/100)² = 0.3045512 µH
    // is computed from it.
    EXPECT_EQ(texte(W, "TxtSpiresFerPul"), "12.34");
    EXPECT_EQ(b->Value(), 123);
    EXPECT_EQ(fer(), " 304.551199 nano");
}

TEST_F(Tores, SpiresHorsDeLaPlageDeLaBarre)
{
    // The bar stands at its end; the typed number stays and counts.
    saisir(W, "TxtSpiresFerPul", "5000");
    // 5000 turns is past the bar's 3276.7, so the bar is pinned at 32767 while 20 µH × 50² = 50
    // mH.
    EXPECT_EQ(barre("VScrollSpiresFerPul")->Value(), 32767);
    EXPECT_EQ(texte(W, "TxtSpiresFerPul"), "5000");
    EXPECT_EQ(fer(), " 49.999999 mili");
    // -5 turns pins the bar at 0; the turns are squared, so 120 mH × (5/1000)² = 3 µH.
    saisir(W, "TxtSpiresFerrite", "-5");
    EXPECT_EQ(barre("VScrollSpiresFerrite")->Value(), 0);
    EXPECT_EQ(texte(W, "TxtSpiresFerrite"), "-5");
    EXPECT_EQ(ferrite(), " 2.999999 micro");
    // Moving the bar then writes its own value.
    barre("VScrollSpiresFerrite")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // One step up from 0 gives 1, which is written as 0.1 turn.
    EXPECT_EQ(texte(W, "TxtSpiresFerrite"), "0.1");
}

TEST_F(Tores, ALNegatifNeDonneAucunResultat)
{
    saisir(W, "TxtAlFerrite", "-120");
    // A negative AL empties the ferrite result and leaves the other group untouched.
    EXPECT_EQ(ferrite(), "");
    EXPECT_EQ(fer(), " 19.999999 micro");
    saisir(W, "TxtAlFerrite", "120");
    EXPECT_EQ(ferrite(), " 119.999999 mili");
    // Too large to compute: the last result stays.
    saisir(W, "TxtAlFerrite", "1e300");
    const QString avant = ferrite();
    // 1e300 × (1e10/1000)² exceeds the range of a double, so no new result is written.
    saisir(W, "TxtSpiresFerrite", "1e10");
    EXPECT_EQ(ferrite(), avant);
}

} // namespace
