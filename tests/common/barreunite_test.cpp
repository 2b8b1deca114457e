/*
 * Tests BarreUnite, which reads a scroll bar's position times the chosen unit's factor and writes
 * the prefix, the position and the unit into a label.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "common/barreunite.h"
#include "common/controles.h"

namespace {
constexpr Unite unites[] = {{"Hz", 1}, {"KHz", 1000}};
} // namespace

TEST(BarreUnite, LaBarreMiseALEchelleParLUniteChoisie)
{
    BarreDefilement barre(Qt::Horizontal);
    barre.setMin(1);
    barre.setMax(1000);
    QLabel label;
    Liste liste;
    liste.addItems(TextesUnites(unites));
    const BarreUnite paire(&barre, &label, "Fréquence : ", &liste, unites);

    barre.setValue(50);
    // No unit chosen yet: the position alone, and nothing after the blank.
    EXPECT_EQ(paire.Lire(), 50);
    EXPECT_EQ(label.text(), QString::fromUtf8("Fréquence :  50 "));
    liste.setListIndex(1);
    // KHz has a factor of 1000, so position 50 reads 50000, and the label gains the unit text
    // after its blank.
    EXPECT_EQ(paire.Lire(), 50000);
    EXPECT_EQ(label.text(), QString::fromUtf8("Fréquence :  50 KHz"));
}

TEST(BarreUnite, UniteFixeSansListe)
{
    BarreDefilement barre(Qt::Horizontal);
    barre.setMin(1);
    barre.setMax(99);
    barre.setValue(7);
    QLabel label;
    // With a fixed unit, the label has no blank before the unit, and the position reads unchanged.
    const BarreUnite paire(&barre, &label, "Rapport cyclique ", "%");
    EXPECT_EQ(paire.Lire(), 7);
    EXPECT_EQ(label.text(), "Rapport cyclique  7%");
}
