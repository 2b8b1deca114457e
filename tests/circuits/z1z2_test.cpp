/*
 * Drives the impedance-matching window through the Appli fixture. Each test opens the window from
 * its menu entry, types into the Z1, N1 and Z2 fields, and reads the N2 field that the window
 * computes. The expected N2 is N1 times the square root of Z2 over Z1, cut to a tenth of a turn.
 * The defaults 50, 5.5 and 75 give 6.736, shown as 6.7.
 */
#include <QLineEdit>

#include "appli.h"
#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

const QString Fen = "Z1Z2";

class Adaptation : public Appli {
protected:
    // Every helper finds the window by name, so the test stops here if the menu entry did not open
    // it.
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuAdaptationImpedance");
        ASSERT_NE(fenetre(Fen), nullptr);
    }
    QString resultat() const { return texte(Fen, "TxtNbSpZ2"); }
};

TEST_F(Adaptation, OuvertureAvecSesValeursParDefaut)
{
    Feuille* f = fenetre(Fen);
    EXPECT_EQ(f->Caption(), "Z1 vers Z2");
    // Centred: Left is half the width left over, as a float so that an odd difference keeps its
    // half.
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);
    EXPECT_EQ(f->Top(), (principale()->Height() - f->Height()) / 2.0f);
    const struct {
        const char* nom;
        const char* texte;
    } textes[] = {
        {"LblZ1", "Z1 en Ohms"}, {"TxtZ1", "50"},
        {"LblNbSpZ1", "Nombre de spires pour Z1"}, {"TxtNbSpZ1", "5.5"},
        {"LblZ2", "Z2 en Ohms"}, {"TxtZ2", "75"},
        {"LblNbSpZ2", "Nombre de spires pour Z2"}, {"TxtNbSpZ2", "6.7"},
    };
    for (const auto& t : textes) EXPECT_EQ(texte(Fen, t.nom), t.texte) << t.nom;
    EXPECT_NE(controle<Image>(Fen, "Image1"), nullptr);
    // One column, Z1, N1, Z2, N2 from the top, right of the picture.
    int y = -1;
    // y starts at -1 so the first field may sit at 0, and each following field must lie strictly
    // lower.
    for (const char* nom : {"TxtZ1", "TxtNbSpZ1", "TxtZ2", "TxtNbSpZ2"}) {
        QLineEdit* c = champ(Fen, nom);
        EXPECT_EQ(c->alignment(), Qt::AlignCenter) << nom;
        EXPECT_FALSE(c->isReadOnly()) << nom;
        EXPECT_GT(c->y(), y) << nom;
        EXPECT_GE(c->x(), controle(Fen, "Image1")->geometry().right()) << nom;
        y = c->y();
    }
    EXPECT_EQ(champ(Fen, "TxtNbSpZ2")->palette().color(QPalette::Base), CouleurVB(Couleurs::Cyan));
}

TEST_F(Adaptation, ChaqueChangementRecalcule)
{
    const struct {
        const char *z1, *n1, *z2, *n2;
    } cas[] = {
        {"50", "10", "200", "20"},
        {"200", "20", "50", "10"},
        {"50", "0.05", "50", "0"}, // below a tenth of a turn
        {"75", "6.7", "50", "5.4"},
        {"300", "12", "50", "4.8"},
    };
    // Each case sets all three inputs, so it does not depend on the case before. 75, 6.7 and 50
    // give 5.47, which is cut to 5.4, not rounded to 5.5.
    for (const auto& c : cas) {
        saisir(Fen, "TxtZ1", c.z1);
        saisir(Fen, "TxtNbSpZ1", c.n1);
        saisir(Fen, "TxtZ2", c.z2);
        EXPECT_EQ(resultat(), c.n2) << c.z1 << " " << c.n1 << " " << c.z2;
    }
}

TEST_F(Adaptation, UneEntreeVideNulleOuNegativeGardeLeResultat)
{
    for (const char* nom : {"TxtZ1", "TxtNbSpZ1", "TxtZ2"}) {
        const QString avant = texte(Fen, nom);
        // 1e999 overflows a double, so it is as unusable as the others. The field is put back
        // after its loop so that the next field starts from the defaults.
        for (const char* t : {"", "abc", "0", "-", "1e999"}) {
            saisir(Fen, nom, t);
            EXPECT_EQ(resultat(), "6.7") << nom << " = " << t;
        }
        saisir(Fen, nom, avant);
    }
    // A negative impedance has no tap; typed key by key, "-" reads 0 and
    // "-5" is negative already.
    for (const char* nom : {"TxtZ1", "TxtZ2"}) {
        const QString avant = texte(Fen, nom);
        saisir(Fen, nom, "");
        taper(Fen, nom, "-50");
        EXPECT_EQ(resultat(), "6.7") << nom;
        saisir(Fen, nom, avant);
    }
    // A negative number of turns is squared: the tap is found all the same.
    saisir(Fen, "TxtZ2", "200");
    // 5.5 turns times the square root of 200 over 50 is exactly 11.
    EXPECT_EQ(resultat(), "11");
    saisir(Fen, "TxtNbSpZ1", "-5.5");
    EXPECT_EQ(resultat(), "11");
}

TEST_F(Adaptation, UneEntreeInutilisableArreteLesChangementsDesAutres)
{
    // While one input is unusable, a change of another computes nothing; the
    // input typed right again computes with all three as shown.
    const struct {
        const char *champ, *inutilisable, *valide, *autre, *valeurAutre, *apres;
    } cas[] = {
        {"TxtZ1", "abc", "50", "TxtZ2", "200", "11"},
        {"TxtZ2", "-75", "75", "TxtNbSpZ1", "10", "12.2"},
        {"TxtNbSpZ1", "", "5.5", "TxtZ1", "300", "2.7"},
    };
    for (const auto& c : cas) {
        // Reopening through the menu brings back the defaults: the second case expects 6.7, not
        // the 11 that the first case left.
        menu("MenuAdaptationImpedance");
        saisir(Fen, c.champ, c.inutilisable);
        saisir(Fen, c.autre, c.valeurAutre);
        EXPECT_EQ(resultat(), "6.7") << c.champ << " = " << c.inutilisable;
        saisir(Fen, c.champ, c.valide);
        EXPECT_EQ(resultat(), c.apres) << c.champ << " = " << c.valide;
    }
}

} // namespace
