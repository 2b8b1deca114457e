/*
 * Checks the 555 duty-cycle window. The fixture opens it from its menu, and the tests then move
 * its three horizontal scrollbars for frequency, capacitor and duty cycle and change its two unit
 * lists. They read the four result labels and the five Line controls that draw one period of the
 * output wave. ligneEntre builds a Ligne on the same window from the expected twip coordinates.
 * Positions are therefore compared after the window's own twips-to-pixel conversion, not as
 * hand-computed pixels.
 */
#include "appli.h"

#include <QLabel>

#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

const QString W = QStringLiteral("RapportCyclique");

class RapportCycliqueTest : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuRapportCyclique");
        ASSERT_NE(fenetre(W), nullptr);
    }
    QString t(const QString& nom) const { return texte(W, nom); }
    BarreDefilement* barre(const QString& nom) const { return controle<BarreDefilement>(W, nom); }
    Liste* liste(const QString& nom) const { return controle<Liste>(W, nom); }
    QStringList resultats() const { return {t("LblR1"), t("LblP1a"), t("LblP1b"), t("LblPotar")}; }
    // Where the line lies on screen, against a line drawn from the given
    // twips in the same window.
    void ligneEntre(int i, double x1, double y1, double x2, double y2)
    {
        Ligne* l = controle<Ligne>(W, QStringLiteral("Line%1").arg(i));
        ASSERT_NE(l, nullptr);
        // It is built on the same window with the same thickness, so its geometry is what Line%1
        // must have if drawn from these twips.
        Ligne attendue(fenetre(W));
        attendue.setPoints(x1, y1, x2, y2);
        attendue.setEpaisseur(2);
        EXPECT_EQ(l->geometry(), attendue.geometry()) << "Line" << i;
    }
};

TEST_F(RapportCycliqueTest, OuvertureAvecLesValeursParDefaut)
{
    Feuille* f = fenetre(W);
    EXPECT_EQ(f->Caption(), "Le 555 : Rapport Cyclique variable à fréquence constante");
    EXPECT_EQ(f->Width(), 6555.0f);
    EXPECT_EQ(f->Height(), 8085.0f);
    // The window is centred horizontally over the main window.
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);

    struct Cas {
        const char *nom, *attendu;
    };
    const Cas cas[] = {
        {"LblFreq", "Frequence  440 Hz"},
        {"LblCondo", "Condenstaeur  330 nF"},
        {"LblRapportCyclique", "Rapport cyclique  50%"},
        {"LblR1", "R1 =  99.38 Ohms"},
        {"LblP1a", "P1a =  4820.93 Ohms"},
        {"LblP1b", "P1b =  5017.7 Ohms"},
        {"LblPotar", "Potar =  9838.63 Ohms"},
        {"Label1", "1"},
        {"Label2", "1000"},
        {"Label3", "1"},
        {"Label4", "1000"},
        {"Label5", "1%1"},
        {"Label6", "99%"},
    };
    for (const Cas& c : cas) EXPECT_EQ(t(c.nom), QString::fromUtf8(c.attendu)) << c.nom;

    // The duty cycle runs from 1 to 99 %, so neither level ever takes the whole period.
    EXPECT_EQ(barre("HScrlRapportCyclique")->Min(), 1);
    EXPECT_EQ(barre("HScrlRapportCyclique")->Max(), 99);
    for (const char* nom : {"HScrlFreq", "HScrlCondo"}) EXPECT_EQ(barre(nom)->Max(), 1000) << nom;
    for (const char* nom : {"HScrlFreq", "HScrlCondo", "HScrlRapportCyclique"})
        EXPECT_EQ(barre(nom)->pageStep(), 10) << nom;
    EXPECT_EQ(t("LstFreq"), "Hz");
    EXPECT_EQ(t("LstCondo"), "nF");
    EXPECT_EQ(liste("LstCondo")->ListCount(), 3);
    for (const char* nom : {"LblR1", "LblPotar"}) EXPECT_TRUE(controle<QLabel>(W, nom)->font().bold()) << nom;
    EXPECT_NE(controle(W, "Picture1"), nullptr);

    // One period, high for half of it.
    ligneEntre(1, 3960, 6240, 3960, 5640);
    // The period runs from x 3960 to 5960, low at y 6240 and high at 5640. At 50 % the rising edge
    // sits midway, at 4960.
    ligneEntre(2, 3960, 6240, 4960, 6240);
    ligneEntre(3, 4960, 6240, 4960, 5640);
    ligneEntre(4, 4960, 5640, 5960, 5640);
    ligneEntre(5, 5960, 5640, 5960, 6240);
}

TEST_F(RapportCycliqueTest, AuxBoutsDuRapportCyclique)
{
    // At 1 %, P1a is 0 and P1b takes the whole pot; at 99 %, P1a takes nearly all of it. In both
    // cases P1a + P1b equals Potar, and R1 stays the same.
    barre("HScrlRapportCyclique")->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(t("LblRapportCyclique"), "Rapport cyclique  1%");
    EXPECT_EQ(resultats(),
              QStringList({"R1 =  99.38 Ohms", "P1a =  0 Ohms", "P1b =  9838.64 Ohms", "Potar =  9838.64 Ohms"}));

    barre("HScrlRapportCyclique")->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(t("LblRapportCyclique"), "Rapport cyclique  99%");
    EXPECT_EQ(resultats(), QStringList({"R1 =  99.38 Ohms", "P1a =  9641.87 Ohms", "P1b =  196.77 Ohms",
                                        "Potar =  9838.64 Ohms"}));
}

// The drawn period is high for the share the duty-cycle label shows: a
// 20 % wave is high over a fifth of it, in Hz as in KHz.
TEST_F(RapportCycliqueTest, OndeHautePendantLeRapportCyclique)
{
    struct Cas {
        int rapport;
        double xHaut; // twips: the rising edge; the period ends at 5960
    };
    // The high part is 2000 × rapport / 100 twips before 5960. So 20 % gives 400 and the edge at
    // 5560, and 37 % gives 740 and the edge at 5220.
    const Cas cas[] = {{20, 5560}, {1, 5940}, {50, 4960}, {80, 4360}, {99, 3980}, {37, 5220}};
    // The same edges are expected in Hz and in KHz.
    for (const bool kilohertz : {false, true}) {
        liste("LstFreq")->setListIndex(kilohertz ? 1 : 0);
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.rapport << " %" << (kilohertz ? ", KHz" : ""));
            barre("HScrlRapportCyclique")->setValue(c.rapport);
            EXPECT_EQ(t("LblRapportCyclique"), QStringLiteral("Rapport cyclique  %1%").arg(c.rapport));
            ligneEntre(1, 3960, 6240, 3960, 5640);
            ligneEntre(2, 3960, 6240, c.xHaut, 6240);
            ligneEntre(3, c.xHaut, 6240, c.xHaut, 5640);
            ligneEntre(4, c.xHaut, 5640, 5960, 5640);
            ligneEntre(5, 5960, 5640, 5960, 6240);

            // On screen, the upper level against the whole period, to the
            // pixel.
            const QRect debut = controle(W, "Line1")->geometry(), fin = controle(W, "Line5")->geometry();
            const QRect haut = controle(W, "Line4")->geometry();
            const double periode = fin.x() - debut.x();
            // Pixel rounding can move each edge, so the high share may be off by one pixel over
            // the measured period.
            EXPECT_NEAR(haut.width() / periode, c.rapport / 100.0, 1 / periode);
        }
    }
}

TEST_F(RapportCycliqueTest, LesUnitesSeulesRecalculent)
{
    // Choosing KHz alone recomputes: the frequency label and R1 change with no scrollbar moved.
    liste("LstFreq")->setListIndex(1);
    EXPECT_EQ(t("LblFreq"), "Frequence  440 KHz");
    EXPECT_EQ(t("LblR1"), "R1 =  0.09 Ohms");

    barre("HScrlFreq")->setValue(1000);
    barre("HScrlCondo")->setValue(1);
    // Index 2 is the third capacitor unit, pF.
    liste("LstCondo")->setListIndex(2);
    EXPECT_EQ(t("LblFreq"), "Frequence  1000 KHz");
    EXPECT_EQ(t("LblCondo"), "Condenstaeur  1 pF");
    EXPECT_EQ(resultats(), QStringList({"R1 =  14430.01 Ohms", "P1a =  700000 Ohms", "P1b =  728571.42 Ohms",
                                        "Potar =  1428571.42 Ohms"}));
}

} // namespace
