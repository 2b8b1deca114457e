/*
 * Drives the Astable window, opened from its menu in SetUp. The tests check its size, centring,
 * default texts and control ranges. They then feed it frequency and capacitance through two scroll
 * bars and two unit lists, and expect the frequency, capacitance and both resistance labels to
 * follow. The last test sets a unit click against a page step of the bar and back.
 */
#include "appli.h"

#include <QLabel>
#include <QTest>

#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

const QString W = QStringLiteral("Astable");

class AstableTest : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuAstable");
        ASSERT_NE(fenetre(W), nullptr);
    }
    QString t(const QString& nom) const { return texte(W, nom); }
    BarreDefilement* barre(const QString& nom) const { return controle<BarreDefilement>(W, nom); }
    Liste* liste(const QString& nom) const { return controle<Liste>(W, nom); }
    // The four inputs, as a user sets them.
    void entrer(int freq, int uniteFreq, int capa, int uniteCapa)
    {
        barre("HscrFreq")->setValue(freq);
        liste("LstFreq")->setListIndex(uniteFreq);
        barre("HscrCapa")->setValue(capa);
        liste("LstCapa")->setListIndex(uniteCapa);
    }
};

TEST_F(AstableTest, OuvertureDimensionneeEtCentreeAvecLesValeursParDefaut)
{
    Feuille* f = fenetre(W);
    EXPECT_EQ(f->Caption(), "Montage astable");
    EXPECT_EQ(f->Width(), 7245.0f);
    EXPECT_EQ(f->Height(), 8400.0f);
    // Centred in the main window: each offset is half the difference in size, in the twip units
    // Width and Height report.
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);
    EXPECT_EQ(f->Top(), (principale()->Height() - f->Height()) / 2.0f);

    struct Cas {
        const char *nom, *attendu;
    };
    // R2 is worked from the unrounded R1. At 50 Hz and 10 µF, three times the shown 412.28 would
    // be 1236.84, yet 1236.85 is expected.
    const Cas cas[] = {
        {"Label1", "R2 = 3 x R1"},
        {"LblFreq", "Fréquence :  50 Hz"},
        {"LblCapa", "Condensateur :  10 µF"},
        {"LblR1", "Résistance R1 =  412.28 Ohms"},
        {"LblR2", "Résistance R2 =  1236.85 Ohms"},
        {"Label2", "1"},
        {"Label3", "1000"},
        {"Label4", "1"},
        {"Label5", "1000"},
    };
    for (const Cas& c : cas) EXPECT_EQ(t(c.nom), QString::fromUtf8(c.attendu)) << c.nom;

    const QFont regle = controle<QLabel>(W, "Label1")->font();
    EXPECT_TRUE(regle.bold());
    EXPECT_EQ(regle.pointSizeF(), 12);
    EXPECT_TRUE(controle<QLabel>(W, "LblR1")->font().bold());
    EXPECT_NE(controle(W, "Picture1"), nullptr);

    for (const char* nom : {"HscrFreq", "HscrCapa"}) {
        BarreDefilement* b = barre(nom);
        EXPECT_EQ(b->Min(), 1) << nom;
        EXPECT_EQ(b->Max(), 1000) << nom;
        // Both bars run from 1 to 1000 with a page step of 10, so one page step later moves 50 to
        // 60.
        EXPECT_EQ(b->pageStep(), 10) << nom;
    }
    EXPECT_EQ(barre("HscrFreq")->Value(), 50);
    EXPECT_EQ(barre("HscrCapa")->Value(), 10);
    EXPECT_EQ(liste("LstFreq")->ListCount(), 2);
    EXPECT_EQ(liste("LstFreq")->List(1), "KHz");
    EXPECT_EQ(liste("LstCapa")->ListCount(), 3);
    EXPECT_EQ(t("LstFreq"), "Hz");
    EXPECT_EQ(t("LstCapa"), "µF");
}

TEST_F(AstableTest, ResistancesPourLaFrequenceDemandee)
{
    struct Cas {
        int freq, uniteFreq, capa, uniteCapa;
        const char *lblFreq, *lblCapa, *R1, *R2;
    };
    // R1 varies inversely with frequency times capacitance. The second case's 1e-3 gives 206.14,
    // the defaults' 5e-4 give twice that, and the first case's 1e-6 gives a thousand times it.
    // Capacitance index 2 is pF.
    const Cas cas[] = {
        {1000, 1, 1, 2, "Fréquence :  1000 KHz", "Condensateur :  1 pF", "Résistance R1 =  206143.06 Ohms",
         "Résistance R2 =  618429.18 Ohms"},
        {1, 0, 1000, 0, "Fréquence :  1 Hz", "Condensateur :  1000 µF", "Résistance R1 =  206.14 Ohms",
         "Résistance R2 =  618.42 Ohms"},
    };
    for (const Cas& c : cas) {
        entrer(c.freq, c.uniteFreq, c.capa, c.uniteCapa);
        EXPECT_EQ(t("LblFreq"), QString::fromUtf8(c.lblFreq));
        EXPECT_EQ(t("LblCapa"), QString::fromUtf8(c.lblCapa));
        EXPECT_EQ(t("LblR1"), QString::fromUtf8(c.R1));
        EXPECT_EQ(t("LblR2"), QString::fromUtf8(c.R2));
    }
}

// A unit click alone rescales the value the bar holds; a bar move keeps
// the unit chosen: both end on the same texts.
TEST_F(AstableTest, LaBarreEtLaListeDonnentLeMemeResultat)
{
    QListWidget* l = liste("LstFreq");
    // A real mouse click on the KHz row drives the list through its own click path. The bar keeps
    // 50 while R1 drops a thousandfold, from 412.28 to 0.41.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
    EXPECT_EQ(t("LblFreq"), "Fréquence :  50 KHz");
    EXPECT_EQ(t("LblR1"), "Résistance R1 =  0.41 Ohms");
    const QStringList parLaListe = {t("LblFreq"), t("LblR1"), t("LblR2")};

    // A large step of the bar, and back.
    barre("HscrFreq")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(t("LblFreq"), "Fréquence :  60 KHz");
    EXPECT_EQ(t("LblR1"), "Résistance R1 =  0.34 Ohms");
    barre("HscrFreq")->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(QStringList({t("LblFreq"), t("LblR1"), t("LblR2")}), parLaListe);
}

} // namespace
