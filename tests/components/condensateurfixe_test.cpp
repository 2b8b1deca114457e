/*
 * Tests the fixed capacitor window, opened from its menu with glass selected. It checks layout,
 * styling and texts, each dielectric's sheet and proposed permittivity, and the area and thickness
 * units. It also checks that partial, zero, negative or out-of-range entries keep the last
 * capacitance. The expected values grow with permittivity times area over thickness, about 8.85 pF
 * per metre of that ratio, and are shown with the engineering-prefix format.
 */
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "appli.h"
#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

const QString W = QStringLiteral("CondensateurFixe");

class CondensateurFixeTest : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuCondensateurFixe");
        ASSERT_NE(fenetre(W), nullptr);
    }
    QString t(const QString& nom) const { return texte(W, nom); }
    bool visible(const QString& nom) const { return Appli::visible(W, nom); }
    // Selects the single exactly matching row through setListIndex. A failed ASSERT here ends only
    // this helper, not the calling test.
    void choisir(const QString& nomListe, const QString& entree)
    {
        Liste* l = controle<Liste>(W, nomListe);
        ASSERT_NE(l, nullptr) << nomListe.toStdString();
        const auto trouves = l->findItems(entree, Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1) << entree.toStdString();
        l->setListIndex(l->row(trouves.first()));
    }
    QColor couleur(const QString& nom, QPalette::ColorRole role) const
    {
        return controle(W, nom)->palette().color(role);
    }
};

TEST_F(CondensateurFixeTest, OuvertureSurLeVerre)
{
    Feuille* f = fenetre(W);
    EXPECT_EQ(f->Caption(), "Condensateurs fixes");
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);
    EXPECT_EQ(f->width(), Px(6345));
    EXPECT_EQ(f->height(), Px(5145));

    Liste* l = controle<Liste>(W, "LstDielectrique");
    ASSERT_EQ(l->ListCount(), 12);
    EXPECT_EQ(l->List(0), "Air");
    // Glass is the last of twelve entries, index 11, and is the one selected on opening.
    EXPECT_EQ(l->ListIndex(), 11);
    struct Texte { const char* nom; const char* texte; };
    // The default capacitance: 10 cm² over 2 mm is 0.5 m, and 5.25 × 0.5 × 8.85 pF = 23.23125, cut
    // to 23.231249.
    const Texte textes[] = {
        {"LstDielectrique", "Verre"}, {"TxtCstDielMin", "4"}, {"TxtCstDielMax", "6.5"}, {"TxtCstDiel", "5.25"},
        {"TxtDomFreq", "1KHz à 10GHz"}, {"TxtPhi", "0.001"},
        {"TxtUtil", "Remplace le mica dans toutes les applications HF"}, {"TxtSurface", "10"}, {"LstUnités", "cm²"},
        {"TxtEpaisseur", "2"}, {"LstUniteE", "mm"}, {"TxtCapacite", " 23.231249 pico"},
        {"Lbl_Isolant", "Diélectrique"}, {"Label1", "Valeur Min"}, {"LblCstDielMax", "Valeur Max"},
        {"Label3", "Valeur de calcul"}, {"LblCsteDiel", "Constante diélectrique"},
        {"LblDomFreq", "Domaine de Fréquence"}, {"LblPhi", "Angle de pertes"}, {"LblUtilisation", "Utilisation"},
        {"LblSurface", "Surface"}, {"LblUnitésS", "Unité"}, {"LblEspace", "Epaisseur diélectrique"},
        {"LblUnitéE", "Unité"}, {"Lbl_Capacité", "Capacité"},
    };
    for (const Texte& x : textes) EXPECT_EQ(t(QString::fromUtf8(x.nom)), QString::fromUtf8(x.texte)) << x.nom;
    for (const char* nom : {"TxtCstDielMax", "LblCstDielMax", "TxtCapacite", "Lbl_Capacité"})
        EXPECT_TRUE(visible(QString::fromUtf8(nom))) << nom;
    EXPECT_EQ(controle<Liste>(W, "LstUnités")->List(0), "m²");
    EXPECT_EQ(controle<Liste>(W, "LstUniteE")->List(1), "dm");
    for (int i = 1; i <= 12; ++i) EXPECT_NE(controle(W, QStringLiteral("Line%1").arg(i)), nullptr) << i;
    EXPECT_EQ(couleur("Picture1", QPalette::Window), CouleurVB(0x008080));

    // Locked data fields on the pale background, the permittivity open.
    for (const char* nom : {"TxtCstDielMin", "TxtCstDielMax", "TxtDomFreq", "TxtPhi", "TxtCapacite"}) {
        EXPECT_TRUE(champ(W, nom)->isReadOnly()) << nom;
        EXPECT_EQ(couleur(nom, QPalette::Base), CouleurVB(0xFFFF80)) << nom;
    }
    EXPECT_EQ(couleur("TxtUtil", QPalette::Window), CouleurVB(0xFFFF80));
    EXPECT_FALSE(champ(W, "TxtCstDiel")->isReadOnly());
    // The permittivity field shares the editable surface field's background, not the pale locked
    // one.
    EXPECT_EQ(couleur("TxtCstDiel", QPalette::Base), couleur("TxtSurface", QPalette::Base));
    QLineEdit* capacite = champ(W, "TxtCapacite");
    EXPECT_EQ(capacite->palette().color(QPalette::Text), CouleurVB(0xFF80FF));
    EXPECT_TRUE(capacite->font().bold());
    EXPECT_EQ(capacite->font().pointSize(), 12);
    EXPECT_EQ(capacite->font().family(), "Times New Roman");
    EXPECT_TRUE(controle<QLabel>(W, QString::fromUtf8("Lbl_Capacité"))->font().bold());
}

// Each dielectric fills its sheet and proposes its permittivity: the middle
// of its range, or its one value.
TEST_F(CondensateurFixeTest, ChaqueDielectrique)
{
    struct Cas { const char* nom; const char* min; const char* max; const char* calcul; const char* capacite; };
    // A dielectric with a range proposes its middle, for example (500 + 15000) / 2 = 7750. One
    // with a single value hides the maximum field and its label. At the default 0.5 m each unit of
    // permittivity gives 4.425 pF, so Air shows 4.424999 pico.
    const Cas cas[] = {
        {"Air", "1", nullptr, "1", " 4.424999 pico"},
        {"Céramique I", "5.4", "20", "12.7", " 56.197499 pico"},
        {"Céramique II", "500", "15000", "7750", " 34.293749 nano"},
        {"Electrolytique", "9", nullptr, "9", " 39.824999 pico"},
        {"Mica", "6.5", "7", "6.75", " 29.868749 pico"},
        {"Mylar", "3.2", "3.3", "3.25", " 14.381249 pico"},
        {"Papier", "4.5", nullptr, "4.5", " 19.912499 pico"},
        {"Polycarbonate", "2.8", "3", "2.9", " 12.832499 pico"},
        {"Polystyrène", "2", "3", "2.5", " 11.062499 pico"},
        {"Tantale", "26", nullptr, "26", " 115.049999 pico"},
        {"Téflon", "2", "2.1", "2.05", " 9.071249 pico"},
        {"Verre", "4", "6.5", "5.25", " 23.231249 pico"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        choisir("LstDielectrique", QString::fromUtf8(c.nom));
        EXPECT_EQ(t("TxtCstDielMin"), c.min);
        EXPECT_EQ(visible("TxtCstDielMax"), c.max != nullptr);
        EXPECT_EQ(visible("LblCstDielMax"), c.max != nullptr);
        if (c.max) {
            EXPECT_EQ(t("TxtCstDielMax"), c.max);
        }
        EXPECT_EQ(t("TxtCstDiel"), c.calcul);
        EXPECT_EQ(t("TxtCapacite"), c.capacite);
    }
    // A dielectric without a range keeps the former maximum's text, hidden.
    choisir("LstDielectrique", "Tantale");
    EXPECT_EQ(t("TxtCstDielMax"), "6.5");
}

TEST_F(CondensateurFixeTest, PermittiviteTapeeJusquAuProchainDielectrique)
{
    choisir("LstUnités", "m²");
    choisir("LstUniteE", "m");
    saisir(W, "TxtSurface", "1");
    saisir(W, "TxtEpaisseur", "1");
    // With 1 m² over 1 m, 10 gives 88.499999 pico. Choosing Mica then replaces the typed 10 with
    // its own 6.75, and 6.75 × 8.85 gives 59.7375.
    saisir(W, "TxtCstDiel", "10");
    EXPECT_EQ(t("TxtCapacite"), " 88.499999 pico");
    choisir("LstDielectrique", "Mica");
    EXPECT_EQ(t("TxtCstDiel"), "6.75");
    EXPECT_EQ(t("TxtCapacite"), " 59.737499 pico");
}

TEST_F(CondensateurFixeTest, UnitesEtValeursNulles)
{
    // Area in mm² is a hundredth of cm², giving 0.232312 pico, and dm² is a hundred times cm²,
    // giving 2.323124 nano. Reading the 2 as cm makes the thickness ten times larger, dividing the
    // result to 232.312499 pico.
    choisir("LstUnités", "mm²");
    EXPECT_EQ(t("TxtCapacite"), " 0.232312 pico");
    choisir("LstUnités", "dm²");
    EXPECT_EQ(t("TxtCapacite"), " 2.323124 nano");
    choisir("LstUniteE", "cm");
    EXPECT_EQ(t("TxtCapacite"), " 232.312499 pico");

    // A value at 0 leaves the last capacitance shown.
    for (const char* nom : {"TxtSurface", "TxtEpaisseur", "TxtCstDiel"}) {
        const QString avant = t(nom);
        // Each unusable entry leaves the result alone. Restoring the saved text recomputes the
        // same value.
        for (const char* vide : {"", "0", "abc"}) {
            saisir(W, nom, vide);
            EXPECT_EQ(t("TxtCapacite"), " 232.312499 pico") << nom << " = " << vide;
        }
        saisir(W, nom, avant);
    }
    EXPECT_EQ(t("TxtCapacite"), " 232.312499 pico");
    EXPECT_TRUE(messages.empty());
}

// A permittivity being typed is no number yet ("", "-", ".", "1e"): it
// computes nothing and says nothing, until it is one.
TEST_F(CondensateurFixeTest, PermittiviteEnCoursDeSaisie)
{
    for (const char* partiel : {" ", "-", ".", ""}) {
        saisir(W, "TxtCstDiel", partiel);
        EXPECT_EQ(t("TxtCapacite"), " 23.231249 pico") << partiel;
    }
    // taper appends to the field, emptied by the loop. 2 gives 8.849999 pico, and "2e" is no
    // number. Then "2e1" is 20, over 20 cm² and 2 mm (1 m), giving 176.999999.
    taper(W, "TxtCstDiel", "2");
    EXPECT_EQ(t("TxtCapacite"), " 8.849999 pico");
    taper(W, "TxtCstDiel", "e");
    EXPECT_EQ(t("TxtCapacite"), " 8.849999 pico");
    // Still no number: a new surface computes nothing either.
    saisir(W, "TxtSurface", "20");
    EXPECT_EQ(t("TxtCapacite"), " 8.849999 pico");
    taper(W, "TxtCstDiel", "1");
    EXPECT_EQ(t("TxtCstDiel"), "2e1");
    EXPECT_EQ(t("TxtCapacite"), " 176.999999 pico");
    // Padding around a number is accepted: 2.5 × 1 m gives 22.124999.
    saisir(W, "TxtCstDiel", " 2.5 ");
    EXPECT_EQ(t("TxtCapacite"), " 22.124999 pico");
    // A lenient reading would take 3 here; the strict one takes nothing.
    saisir(W, "TxtCstDiel", "3,5");
    saisir(W, "TxtSurface", "10");
    EXPECT_EQ(t("TxtCapacite"), " 22.124999 pico");
    EXPECT_TRUE(messages.empty());
}

// The range's middle follows the maximum field's own state, even while the
// window itself is hidden.
TEST_F(CondensateurFixeTest, MilieuDeLaPlageFenetreCachee)
{
    fenetre(W)->Hide();
    choisir("LstDielectrique", "Mica");
    EXPECT_EQ(t("TxtCstDiel"), "6.75");
    choisir("LstDielectrique", "Papier");
    EXPECT_EQ(t("TxtCstDiel"), "4.5");
    choisir("LstDielectrique", "Céramique I");
    EXPECT_EQ(t("TxtCstDiel"), "12.7");
}

TEST_F(CondensateurFixeTest, ValeursNegativesEcritesNegatives)
{
    // A negative area gives a negative result, written with a minus in place of the leading space.
    // Negating the permittivity as well restores the sign.
    saisir(W, "TxtSurface", "-10");
    EXPECT_EQ(t("TxtCapacite"), "-23.231249 pico");
    saisir(W, "TxtCstDiel", "-5.25");
    EXPECT_EQ(t("TxtCapacite"), " 23.231249 pico");
    // Beyond the double range: the last capacitance stays.
    saisir(W, "TxtEpaisseur", "1e-300");
    const QString avant = t("TxtCapacite");
    EXPECT_TRUE(avant.endsWith(" Téra"));
    // Thickness at 1e-300 still gives a finite result, shown in Téra. Area 1e300 then leaves the
    // ratio beyond the double range, so the text stays.
    saisir(W, "TxtSurface", "1e300");
    EXPECT_EQ(t("TxtCapacite"), avant);
}

} // namespace
