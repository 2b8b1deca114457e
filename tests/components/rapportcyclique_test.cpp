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

    // One period: low over 980 twips, high over 1020.
    ligneEntre(1, 3960, 6240, 3960, 5640);
    ligneEntre(2, 3960, 6240, 4940, 6240);
    ligneEntre(3, 4940, 6240, 4940, 5640);
    ligneEntre(4, 4940, 5640, 5960, 5640);
    ligneEntre(5, 5960, 5640, 5960, 6240);
}

TEST_F(RapportCycliqueTest, AuxBoutsDuRapportCyclique)
{
    barre("HScrlRapportCyclique")->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(t("LblRapportCyclique"), "Rapport cyclique  1%");
    EXPECT_EQ(resultats(),
              QStringList({"R1 =  99.38 Ohms", "P1a =  0 Ohms", "P1b =  9838.64 Ohms", "Potar =  9838.64 Ohms"}));
    ligneEntre(2, 3960, 6240, 3960, 6240);
    ligneEntre(4, 3960, 5640, 5960, 5640);

    barre("HScrlRapportCyclique")->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(t("LblRapportCyclique"), "Rapport cyclique  99%");
    EXPECT_EQ(resultats(), QStringList({"R1 =  99.38 Ohms", "P1a =  9641.87 Ohms", "P1b =  196.77 Ohms",
                                        "Potar =  9838.64 Ohms"}));
    ligneEntre(3, 5920, 6240, 5920, 5640);
    ligneEntre(5, 5960, 5640, 5960, 6240);
}

TEST_F(RapportCycliqueTest, LesUnitesSeulesRecalculent)
{
    liste("LstFreq")->setListIndex(1);
    EXPECT_EQ(t("LblFreq"), "Frequence  440 KHz");
    EXPECT_EQ(t("LblR1"), "R1 =  0.09 Ohms");

    barre("HScrlFreq")->setValue(1000);
    barre("HScrlCondo")->setValue(1);
    liste("LstCondo")->setListIndex(2);
    EXPECT_EQ(t("LblFreq"), "Frequence  1000 KHz");
    EXPECT_EQ(t("LblCondo"), "Condenstaeur  1 pF");
    EXPECT_EQ(resultats(), QStringList({"R1 =  14430.01 Ohms", "P1a =  700000 Ohms", "P1b =  728571.42 Ohms",
                                        "Potar =  1428571.42 Ohms"}));
}

} // namespace
