#include <QListWidget>
#include <QMdiSubWindow>
#include <QPalette>
#include <QtTest/QTest>

#include "appli.h"
#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

const QString Fen = "Transformateur";

class Transfo : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("mnuCalcTransfo");
        ASSERT_NE(fenetre(Fen), nullptr);
    }
    QString t(const QString& nom) const { return texte(Fen, nom); }
    QString t(const char* nom, int i) const { return texte(Fen, NomIndice(nom, i)); }
    void s(const QString& nom, const QString& valeur) { saisir(Fen, nom, valeur); }
    void s(const char* nom, int i, const QString& valeur) { saisir(Fen, NomIndice(nom, i), valeur); }
    bool visible(const QString& nom) const { return Appli::visible(Fen, nom); }
    Liste* tole() const { return controle<Liste>(Fen, "LstTole"); }
    // A mouse click on an entry of the list, as the user makes it.
    void clicTole(int i)
    {
        QListWidget* l = tole();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
    }
    QColor fond(const QString& nom) const { return controle(Fen, nom)->palette().color(QPalette::Base); }
    // Everything the core computation writes.
    QStringList noyau() const
    {
        QStringList r;
        for (const char* nom : {"TxtPertes", "TxtSec", "TxtSecBrute", "Txta", "TxtSpiresPrimaire", "TxtDiamFilPrim"})
            r << t(nom);
        for (int i = 0; i < 4; ++i) r << t("TxtSpires", i) << t("TxtDiamFil", i);
        return r;
    }
};

TEST_F(Transfo, OuvertureCentreeAvecLesValeursParDefaut)
{
    Feuille* f = fenetre(Fen);
    EXPECT_EQ(f->Caption(), QString::fromUtf8("Calcul de transformateur à 50Hz"));
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);

    struct Cas { const char* nom; const char* attendu; };
    const Cas cas[] = {
        {"TxtNbreEnrSec", "2"}, {"TxtUSec(0)", "18"}, {"TxtIsec(0)", "5"}, {"TxtUSec(1)", "18"},
        {"TxtIsec(1)", "5"}, {"TxtPap(0)", "90"}, {"TxtPap(1)", "90"}, {"TxtPuissApp", "180"},
        {"TxtPuisPrim", "198.82"}, {"TxtPertes", "3.6 W/Kg"}, {"TxtSec", "15.51"}, {"TxtSecBrute", "18.61"},
        {"Txta", "2.15"}, {"TxtSpires(0)", "46.1"}, {"TxtSpires(1)", "46.1"}, {"TxtSpiresPrimaire", "532.4"},
        {"TxtDiamFil(0)", "1.348"}, {"TxtDiamFil(1)", "1.348"}, {"TxtDiamFilPrim", "0.619"},
        {"Label17(0)", "Usec(0)"}, {"Label7(1)", "Spires "}, {"Label25(0)", "Diamètre mm"}, {"TxtCoefficient", "a"},
    };
    for (const Cas& c : cas) EXPECT_EQ(t(c.nom), QString::fromUtf8(c.attendu)) << c.nom;

    EXPECT_EQ(tole()->ListIndex(), 0);
    EXPECT_EQ(tole()->count(), 3);
    EXPECT_EQ(tole()->List(2), QString::fromUtf8("Orientée"));
    EXPECT_TRUE(visible("TxtUSec(1)"));
    EXPECT_TRUE(visible("Label25(1)"));
    EXPECT_FALSE(visible("TxtUSec(2)"));
    EXPECT_FALSE(visible("Label17(3)"));
    EXPECT_EQ(fond("TxtPuisPrim"), CouleurVB(0xFFFF00));
    EXPECT_EQ(fond("TxtUSec(0)"), CouleurVB(0xFFFFFF));
    EXPECT_EQ(fond("LstTole"), CouleurVB(0xFFFFFF));
}

TEST_F(Transfo, QualitesDeTole)
{
    struct Cas { int tole; QStringList attendu; };
    const Cas cas[] = {
        {1, {"1.1 à 1.6 W/Kg", "15.51", "15.51", "1.96", "638.9", "0.619", "55.4", "1.348", "55.4", "1.348"}},
        {2, {"0.6 W/Kg", "15.51", "12.4", "1.76", "798.6", "0.619", "69.2", "1.348", "69.2", "1.348"}},
        {0, {"3.6 W/Kg", "15.51", "18.61", "2.15", "532.4", "0.619", "46.1", "1.348", "46.1", "1.348"}},
    };
    for (const Cas& c : cas) {
        clicTole(c.tole);
        EXPECT_EQ(noyau().mid(0, 10), c.attendu) << c.tole;
    }
}

// A secondary changed is a new transformer: the core, every winding's turns
// and wire follow its powers at once, not only at the next click on the list.
TEST_F(Transfo, UnSecondaireModifieRecalculeToutLeTransformateur)
{
    s("TxtUSec", 1, "24");
    struct Cas { const char* nom; const char* attendu; };
    const Cas cas[] = {
        {"TxtPap(1)", "120"}, {"TxtPuissApp", "210"},
        {"TxtPuisPrim", "231.44"}, // 90.7333 % between 100 and 250 VA
        {"TxtPertes", "3.6 W/Kg"}, {"TxtSec", "16.73"}, {"TxtSecBrute", "20.08"}, {"Txta", "2.24"},
        {"TxtSpires(0)", "42.7"}, {"TxtSpires(1)", "56.9"}, {"TxtSpiresPrimaire", "493.4"},
        {"TxtDiamFil(0)", "1.348"}, // 90 VA: 3.5 A/mm²
        {"TxtDiamFil(1)", "1.456"}, // 120 VA: 3 A/mm²
        {"TxtDiamFilPrim", "0.731"}, // 231.44 VA: 2.5 A/mm²
    };
    for (const Cas& c : cas) EXPECT_EQ(t(c.nom), QString::fromUtf8(c.attendu)) << c.nom;

    // A current too, with the lamination quality chosen.
    clicTole(2);
    s("TxtIsec", 0, "2");
    EXPECT_EQ(t("TxtPuissApp"), "156");
    EXPECT_EQ(t("TxtPuisPrim"), "172.61");
    EXPECT_EQ(noyau(), QStringList({"0.6 W/Kg", "14.45", "11.56", "1.7", "857.1", "0.577", "74.7", "0.797", "99.6",
                                    "1.456", "", "", "", ""}));

    // The list clicked again gives the same design.
    const QStringList apres = noyau();
    clicTole(2);
    EXPECT_EQ(noyau(), apres);
}

// New rows typed after the winding count changed get their turns and wires,
// from a core computed for them.
TEST_F(Transfo, LesNouveauxSecondairesOntLeursSpires)
{
    s("TxtNbreEnrSec", "3");
    EXPECT_EQ(t("TxtSec"), "15.51"); // the last design stays until a row is typed
    EXPECT_EQ(t("TxtSpiresPrimaire"), "532.4");
    const char* const lignes[][2] = {{"12", "2"}, {"24", "1"}, {"6", "0.5"}};
    for (int i = 0; i < 3; ++i) {
        s("TxtUSec", i, lignes[i][0]);
        s("TxtIsec", i, lignes[i][1]);
    }
    EXPECT_EQ(t("TxtPuissApp"), "51");
    EXPECT_EQ(t("TxtPuisPrim"), "59.92");
    EXPECT_EQ(noyau(), QStringList({"3.6 W/Kg", "8.51", "10.21", "1.59", "969.7", "0.314", "57.9", "0.797", "115.9",
                                    "0.564", "28.9", "0.398", "", ""}));
}

TEST_F(Transfo, UneLigneEnCoursDeSaisieGardeSaPuissance)
{
    s("TxtIsec", 1, "");
    EXPECT_EQ(t("TxtPap", 1), "90");
    EXPECT_EQ(t("TxtPuissApp"), "180");
    s("TxtIsec", 1, "2");
    EXPECT_EQ(t("TxtPap", 1), "36");
    EXPECT_EQ(t("TxtPuissApp"), "126");

    // Emptied of both its voltage and its current, the row holds nothing.
    s("TxtUSec", 1, "");
    s("TxtIsec", 1, "");
    EXPECT_EQ(t("TxtPap", 1), "");
    EXPECT_EQ(t("TxtPuissApp"), "90");
    EXPECT_EQ(t("TxtPuisPrim"), "101.12");
}

// Lowering the winding count empties the rows: no stale power stays behind
// in the total or the primary.
TEST_F(Transfo, MoinsDEnroulementsVideLesLignesEtLesPuissances)
{
    s("TxtNbreEnrSec", "1");
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(visible(QStringLiteral("TxtIsec(%1)").arg(i)));
    EXPECT_TRUE(visible("TxtIsec(0)"));
    for (const char* nom : {"TxtUSec", "TxtIsec", "TxtPap", "TxtSpires", "TxtDiamFil"})
        EXPECT_EQ(t(nom, 0), "") << nom;
    EXPECT_EQ(t("TxtPuissApp"), "");
    EXPECT_EQ(t("TxtPuisPrim"), "");
    // Nor does the list design anything from the rows that were there: row 0
    // gets no turns for the 18 V it no longer shows.
    QStringList attendu = noyau();
    attendu[0] = "0.6 W/Kg";
    clicTole(2);
    EXPECT_EQ(noyau(), attendu);

    s("TxtUSec", 0, "18");
    EXPECT_EQ(t("TxtPuissApp"), "");
    s("TxtIsec", 0, "5");
    EXPECT_EQ(t("TxtPuissApp"), "90");
    EXPECT_EQ(t("TxtPuisPrim"), "101.12");

    // Back to 2: the second row comes back empty and adds nothing.
    s("TxtNbreEnrSec", "2");
    EXPECT_TRUE(visible("TxtUSec(1)"));
    s("TxtUSec", 0, "18");
    s("TxtIsec", 0, "5");
    EXPECT_EQ(t("TxtPuissApp"), "90");
}

TEST_F(Transfo, NombreDEnroulementsTenuDeZeroAQuatre)
{
    struct Cas { const char* texte; int lignes; };
    const Cas cas[] = {{"4", 4}, {"7", 4}, {"1e9", 4}, {"2.5", 2}, {"3.5", 4}, {"-3", 0}, {"x", 0}, {"0.6", 1}};
    for (const Cas& c : cas) {
        s("TxtNbreEnrSec", c.texte);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(visible(QStringLiteral("TxtUSec(%1)").arg(i)), i < c.lignes) << c.texte << " row " << i;
    }
    s("TxtNbreEnrSec", "4");
    for (int i = 0; i < 4; ++i) {
        s("TxtUSec", i, "12");
        s("TxtIsec", i, "2.5");
    }
    EXPECT_EQ(t("TxtPuissApp"), "120");
    clicTole(2);
    EXPECT_EQ(t("TxtSpires", 3), "57.1");
    EXPECT_EQ(t("TxtSpiresPrimaire"), "975.9");
}

TEST_F(Transfo, ResetVideLesLignesEtLaListeNeCalculePlusRien)
{
    cliquer(Fen, "BtnReset");
    EXPECT_EQ(t("TxtNbreEnrSec"), "");
    for (const char* nom : {"TxtPuissApp", "TxtDiamFilPrim", "TxtSpiresPrimaire", "TxtPuisPrim"}) EXPECT_EQ(t(nom), "") << nom;
    EXPECT_EQ(t("TxtSec"), "15.51"); // the core texts stay
    EXPECT_EQ(t("Txta"), "2.15");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(visible(QStringLiteral("TxtPap(%1)").arg(i)));
    EXPECT_EQ(fond("LstTole"), CouleurVB(0xFFFF00));
    EXPECT_EQ(fond("TxtSec"), CouleurVB(0xFFFF00));

    // No rows, no primary power: a quality gives its loss text, and no core
    // from the power the rows had before.
    QStringList attendu = noyau();
    attendu[0] = "0.6 W/Kg";
    clicTole(2);
    EXPECT_EQ(noyau(), attendu);
    EXPECT_EQ(t("TxtPuisPrim"), "");

    // The earlier powers are gone: only the new row counts.
    s("TxtNbreEnrSec", "2");
    s("TxtUSec", 1, "12");
    s("TxtIsec", 1, "1");
    EXPECT_EQ(t("TxtPuissApp"), "12");
    EXPECT_EQ(t("TxtPuisPrim"), "16.82");
    EXPECT_EQ(fond("LstTole"), CouleurVB(0xFFFFFF));
    clicTole(1);
    EXPECT_EQ(t("TxtSpires", 0), ""); // an empty row gets neither turns nor wire
    EXPECT_EQ(t("TxtDiamFil", 0), "");
    EXPECT_EQ(t("TxtSpires", 1), "119.8"); // below 25 VA: no copper allowance
    EXPECT_EQ(t("TxtDiamFil", 1), "0.564");

    // A voltage without a current: no design until the row is whole.
    const QStringList uneLigne = noyau();
    s("TxtUSec", 0, "6");
    clicTole(1);
    EXPECT_EQ(noyau(), uneLigne);
    EXPECT_EQ(t("TxtPuissApp"), "12");
    s("TxtIsec", 0, "0.5");
    EXPECT_EQ(t("TxtPuissApp"), "15");
    EXPECT_EQ(t("TxtSpires", 0), "54.3");
    EXPECT_EQ(t("TxtDiamFil", 0), "0.398"); // 0.5 A at 4 A/mm²
}

// A row with one of its values missing or unreadable, or a power too large
// to be written, shows no power the total could count. Neither another row
// nor the list then computes a total or a design from the power it had; it
// keeps what it showed until it is whole again.
TEST_F(Transfo, UneLigneIncompleteArreteLeTotalEtLeNoyau)
{
    const QStringList depart = noyau();
    QStringList qualite2 = depart;
    qualite2[0] = "0.6 W/Kg";
    struct Cas { const char* u; const char* i; };
    const Cas cas[] = {{"", "5"}, {"18", ""}, {"18", "abc"}, {"0", "5"}, {"1e308", "1e308"}};
    for (const Cas& c : cas) {
        s("TxtUSec", 1, c.u);
        s("TxtIsec", 1, c.i);
        EXPECT_EQ(t("TxtPap", 1), "90") << c.u << " " << c.i;
        s("TxtIsec", 0, "2");
        EXPECT_EQ(t("TxtPap", 0), "36"); // a row of its own computes
        clicTole(2);
        EXPECT_EQ(t("TxtPuissApp"), "180") << c.u << " " << c.i;
        EXPECT_EQ(t("TxtPuisPrim"), "198.82") << c.u << " " << c.i;
        EXPECT_EQ(noyau(), qualite2) << c.u << " " << c.i;

        s("TxtUSec", 1, "24");
        s("TxtIsec", 1, "5");
        EXPECT_EQ(t("TxtPuissApp"), "156") << c.u << " " << c.i;
        EXPECT_EQ(t("TxtPuisPrim"), "172.61");
        EXPECT_EQ(noyau(), QStringList({"0.6 W/Kg", "14.45", "11.56", "1.7", "857.1", "0.577", "74.7", "0.797",
                                        "99.6", "1.456", "", "", "", ""}));

        s("TxtIsec", 0, "5");
        s("TxtUSec", 1, "18");
        clicTole(0);
        ASSERT_EQ(noyau(), depart);
    }
}

TEST_F(Transfo, PuissanceNegativeOuNulleSansNoyau)
{
    const QStringList avant = noyau();
    s("TxtIsec", 0, "-5");
    s("TxtIsec", 1, "-5");
    EXPECT_EQ(t("TxtPuissApp"), "-180");
    EXPECT_EQ(t("TxtPuisPrim"), "-300");
    clicTole(0);
    EXPECT_EQ(noyau(), avant);

    s("TxtIsec", 1, "5");
    EXPECT_EQ(t("TxtPuissApp"), "0");
    clicTole(1);
    EXPECT_EQ(t("TxtSpiresPrimaire"), "532.4");
}

TEST_F(Transfo, AuDelaDesTables)
{
    s("TxtNbreEnrSec", "1");
    s("TxtUSec", 0, "220");
    s("TxtIsec", 0, "10");
    EXPECT_EQ(t("TxtPuisPrim"), "2340.42"); // 94 %
    clicTole(2);
    EXPECT_EQ(t("TxtDiamFil", 0), "2.523");  // 2 A/mm²
    EXPECT_EQ(t("TxtDiamFilPrim"), "2.602");
    EXPECT_EQ(t("TxtSpiresPrimaire"), "232.7"); // no copper allowance above 1000 VA

    s("TxtIsec", 0, "0.01");
    EXPECT_EQ(t("TxtPuisPrim"), "3.66"); // 2.2 VA at 60 %
    clicTole(0);
    EXPECT_EQ(t("TxtSpiresPrimaire"), "3920.6");
    EXPECT_EQ(t("TxtDiamFilPrim"), "0.072");
}

TEST_F(Transfo, DesNombresDemesuresNAffichentNiInfNiNan)
{
    s("TxtNbreEnrSec", "4");
    s("TxtUSec", 0, "1e308");
    s("TxtIsec", 0, "1e308");
    s("TxtUSec", 1, "1e200");
    s("TxtIsec", 1, "1e100");
    s("TxtUSec", 2, "1e-300");
    s("TxtIsec", 2, "1e-300");
    clicTole(1);
    clicTole(2);
    cliquer(Fen, "BtnReset");
    clicTole(0);
    for (QLineEdit* c : fenetre(Fen)->findChildren<QLineEdit*>()) {
        EXPECT_FALSE(c->text().contains("inf", Qt::CaseInsensitive)) << c->objectName().toStdString();
        EXPECT_FALSE(c->text().contains("nan", Qt::CaseInsensitive)) << c->objectName().toStdString();
    }
}

} // namespace
