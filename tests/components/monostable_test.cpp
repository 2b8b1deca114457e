/*
 * Checks the monostable window, whose duration label is 1.1 × R × C, with R and C each read from a
 * scroll bar (1 to 1000) and a unit list. Opening it through the menu sets 434 KOhms and 10 µF
 * after the load handler's own 541 KOhms and 78 nF, so the way the window is opened decides the
 * shown values. For the menu's values, 1.1 × 434 kΩ × 10 µF = 4.774 s, shown as 4.77 s.
 */
#include "appli.h"

#include <QLabel>

#include "common/twips.h"
#include "components/Monostable.h"
#include "frame/MDIOndaric.h"

namespace {

const QString W = QStringLiteral("Monostable");

class MonostableTest : public Appli {
protected:
    QString t(const QString& nom) const { return texte(W, nom); }
    BarreDefilement* barre(const QString& nom) const { return controle<BarreDefilement>(W, nom); }
    Liste* liste(const QString& nom) const { return controle<Liste>(W, nom); }
};

// The menu sets its own inputs after the load handler's: the window shows
// the menu's values, recomputed.
TEST_F(MonostableTest, OuvertureParLeMenuAvecSesValeurs)
{
    menu("MenuMonostable");
    Feuille* f = fenetre(W);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Montage en monostable");
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);
    EXPECT_EQ(barre("HscrRes")->Value(), 434);
    EXPECT_EQ(barre("HscrCapa")->Value(), 10);
    // Unit index 1 of LstRes is KOhms and index 0 of LstCapa is µF, matching the labels.
    EXPECT_EQ(liste("LstRes")->ListIndex(), 1);
    EXPECT_EQ(liste("LstCapa")->ListIndex(), 0);
    EXPECT_EQ(t("LblRes"), "Résistance :  434 KOhms");
    EXPECT_EQ(t("LblCapa"), "Condensateur :  10 µF");
    EXPECT_EQ(t("LblDuree"), "Durée  4.77 s");

    auto* duree = controle<QLabel>(W, "LblDuree");
    EXPECT_TRUE(duree->font().bold());
    EXPECT_EQ(duree->font().pointSizeF(), 12);
    EXPECT_EQ(duree->palette().color(QPalette::WindowText), CouleurVB(0x808000));
    for (const char* nom : {"LstRes", "LstCapa"})
        EXPECT_EQ(liste(nom)->palette().color(QPalette::Base), CouleurVB(0xFFFFFF)) << nom;
    EXPECT_EQ(liste("LstRes")->List(2), "MOhms");
    EXPECT_EQ(liste("LstCapa")->List(2), "pF");
    for (const char* nom : {"HscrRes", "HscrCapa"}) {
        EXPECT_EQ(barre(nom)->Min(), 1) << nom;
        EXPECT_EQ(barre(nom)->Max(), 1000) << nom;
        EXPECT_EQ(barre(nom)->pageStep(), 10) << nom;
    }
}

// Loaded without the menu, it shows the load handler's own defaults.
TEST_F(MonostableTest, ValeursDuChargement)
{
    // No menu here: the load handler alone sets the values, and 1.1 × 541 kΩ × 78 nF = 46.41 ms.
    ASSERT_NE(Feuilles::de<Monostable>(), nullptr);
    EXPECT_EQ(t("LblRes"), "Résistance :  541 KOhms");
    EXPECT_EQ(t("LblCapa"), "Condensateur :  78 nF");
    EXPECT_EQ(t("LblDuree"), "Durée  46.41 ms");
}

TEST_F(MonostableTest, DureesSelonLesEntrees)
{
    menu("MenuMonostable");
    struct Cas {
        int res, uniteRes, capa, uniteCapa;
        const char* duree;
    };
    // Rows run in turn on one window: 1.1 × 1 Ω × 1 pF = 1.1 ps shows resistance index 0 is ohms,
    // and 1.1 × 1000 MΩ × 1000 µF = 1100000 s.
    const Cas cas[] = {
        {434, 1, 10, 1, "Durée  4.77 ms"},
        {1, 0, 1, 2, "Durée  1.1 ps"},
        {1000, 2, 1000, 0, "Durée  1100000 s"},
    };
    for (const Cas& c : cas) {
        // Values and units are set one at a time; only the state after all four calls is checked.
        barre("HscrRes")->setValue(c.res);
        liste("LstRes")->setListIndex(c.uniteRes);
        barre("HscrCapa")->setValue(c.capa);
        liste("LstCapa")->setListIndex(c.uniteCapa);
        EXPECT_EQ(t("LblDuree"), QString::fromUtf8(c.duree)) << c.res << " " << c.capa;
    }
}

TEST_F(MonostableTest, UneUniteSeuleRecalcule)
{
    menu("MenuMonostable");
    // Changing only the resistance unit to MOhms multiplies the duration by 1000: 4774 s.
    liste("LstRes")->setListIndex(2);
    EXPECT_EQ(t("LblRes"), "Résistance :  434 MOhms");
    EXPECT_EQ(t("LblDuree"), "Durée  4774 s");
    // Then pF for the capacitor divides it by a million: 4.774 ms, shown as 4.77 ms.
    liste("LstCapa")->setListIndex(2);
    EXPECT_EQ(t("LblCapa"), "Condensateur :  10 pF");
    EXPECT_EQ(t("LblDuree"), "Durée  4.77 ms");
}

} // namespace
