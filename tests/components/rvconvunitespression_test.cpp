/*
 * Checks pressure conversion. Convertir and UniteCible are called directly, with units numbered in
 * the order hPa, mm H2O, mm Hg, Kg/cm², N/m². The Conversion fixture then opens the
 * RVConvUnitesPression window. There, LstConversions chooses the source and shows only that
 * source's target list from Cibles, and a click in that list chooses the target and writes
 * TxtSortie. Each window example runs twice, typing the value before and after choosing the units,
 * to show that both orders give the same output.
 */
#include <QListWidget>
#include <QtTest/QTest>

#include "appli.h"
#include "common/nombres.h"
#include "components/pression.h"
#include "frame/MDIOndaric.h"

using namespace pression;

namespace {

const QString Fen = "RVConvUnitesPression";
// The order matches the source list, the rows of the factor matrix and the index that Convertir
// takes.
enum { hPa, mmH2O, mmHg, Kgcm2, Nm2 };
// Indexed by source unit. Each list holds the four other units, so a position in it is not a unit
// number; UniteCible maps one to the other.
const char* const Cibles[] = {"LsthPa", "LstmmH2O", "LstmmHg", "LstKgcm2", "LstNm2"};

QString converti(int de, int vers, double v)
{
    const auto r = Convertir(de, vers, v);
    return r ? FormatGeneral(*r) : QStringLiteral("<none>");
}

} // namespace

TEST(Pression, Exemples)
{
    EXPECT_EQ(converti(hPa, mmHg, 1013.25), "760");
    // 1013.25 × 10.2 = 10335.15 exactly.
    EXPECT_EQ(converti(hPa, mmH2O, 1013.25), "10335.15");
    EXPECT_EQ(converti(mmHg, hPa, 760), "1013.249");
    EXPECT_EQ(converti(hPa, mmH2O, 1.23456), "12.592512") << "not truncated";
    // Results in mm Hg are cut to three decimals: 1.23456 × 0.750061 = 0.92599 shows as 0.925, and
    // a negative value is cut the same way.
    EXPECT_EQ(converti(hPa, mmHg, 1.23456), "0.925");
    EXPECT_EQ(converti(hPa, mmHg, -1.23456), "-0.925");
    // By the matrix, 1 N/m² is 0.00001 Kg/cm², which the three-decimal cut turns into 0.
    EXPECT_EQ(converti(Nm2, Kgcm2, 1), "0");
    EXPECT_EQ(converti(hPa, Kgcm2, 1), "0.001");
    EXPECT_EQ(converti(Kgcm2, Nm2, 1), "98039.215");
    EXPECT_EQ(converti(mmH2O, hPa, 0), "0");
}

// Each factor as it stands, with 1000 units so that the truncation keeps
// its digits; the reverse pairs are not exact inverses.
TEST(Pression, MatriceDesFacteurs)
{
    const char* const attendu[5][5] = {
        {"", "10200", "750.061", "1.02", "100000"},
        {"98.039", "", "73.535", "0.1", "9803.921"},
        {"1333.223", "13598.881", "", "1.359", "133322.368"},
        {"980392.156", "10000000", "735354.591", "", "98039215.69"},
        {"10", "102", "7.5", "0.01", ""},
    };
    for (int de = 0; de < NombreUnites; ++de)
        for (int vers = 0; vers < NombreUnites; ++vers) {
            const auto r = Convertir(de, vers, 1000);
            // A unit converted to itself gives no result, hence the empty diagonal.
            if (de == vers)
                EXPECT_FALSE(r);
            else
                EXPECT_EQ(r ? FormatGeneral(*r) : QString(), attendu[de][vers]) << de << " -> " << vers;
        }
    // Unit indexes 5 and −1 fall outside the five units.
    EXPECT_FALSE(Convertir(hPa, 5, 1));
    EXPECT_FALSE(Convertir(-1, hPa, 1));
    // 1e305 × about 98039 exceeds the largest double.
    EXPECT_FALSE(Convertir(Kgcm2, Nm2, 1e305)) << "overflow";
}

TEST(Pression, LaListeCibleSauteLaSource)
{
    // UniteCible skips the source. hPa's list starts at mm H2O, so position 0 is mmH2O and
    // position 3 is Nm2. For mmHg, positions 1 and 2 fall on either side of the skipped unit.
    EXPECT_EQ(UniteCible(hPa, 0), mmH2O);
    EXPECT_EQ(UniteCible(hPa, 3), Nm2);
    EXPECT_EQ(UniteCible(mmHg, 1), mmH2O);
    EXPECT_EQ(UniteCible(mmHg, 2), Kgcm2);
    EXPECT_EQ(UniteCible(Nm2, 3), Kgcm2);
    // Each list has only four positions, and 5 is not a source.
    EXPECT_FALSE(UniteCible(hPa, 4));
    EXPECT_FALSE(UniteCible(hPa, -1));
    EXPECT_FALSE(UniteCible(5, 0));
}

class Conversion : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu(QString::fromUtf8("MenuUnitésDePression"));
        ASSERT_NE(fenetre(Fen), nullptr);
    }
    QString t(const QString& nom) const { return texte(Fen, nom); }
    Liste* liste(const QString& nom) const { return controle<Liste>(Fen, nom); }
    // A mouse click on an entry, as the user makes it.
    void clic(const QString& nom, int i)
    {
        QListWidget* l = liste(nom);
        // Clicking the centre of the item's rectangle in the viewport goes through the list's own
        // mouse handling, unlike setting its index directly.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
    }
    QString convertir(int de, const char* valeur, int indexCible)
    {
        clic("LstConversions", de);
        saisir(Fen, "TxtEntree", QString::fromUtf8(valeur));
        // The value is typed first, and the target click converts it.
        clic(Cibles[de], indexCible);
        return t("TxtSortie");
    }
    // The units first, then the value typed key by key.
    QString convertirApresLesUnites(int de, int indexCible, const char* valeur)
    {
        clic("LstConversions", de);
        clic(Cibles[de], indexCible);
        taper(Fen, "TxtEntree", QString::fromUtf8(valeur));
        return t("TxtSortie");
    }
};

TEST_F(Conversion, OuvertureSansSource)
{
    EXPECT_EQ(fenetre(Fen)->Caption(), "Conversions unités de pression");
    Liste* de = liste("LstConversions");
    // No source is selected at opening, so every target list is hidden.
    EXPECT_EQ(de->ListIndex(), -1);
    QStringList items;
    for (int i = 0; i < de->ListCount(); ++i) items << de->List(i);
    EXPECT_EQ(items, QStringList({"hPA", "mm H2O", "mm Hg", "Kg/cm²", "N/m²"}));
    for (const char* nom : Cibles) EXPECT_FALSE(visible(Fen, nom)) << nom;
    QStringList kg;
    for (int i = 0; i < liste("LstKgcm2")->ListCount(); ++i) kg << liste("LstKgcm2")->List(i);
    EXPECT_EQ(kg, QStringList({"hPa", "mm H2O", "mm Hg", "N/m²"}));
    EXPECT_EQ(t("Label1"), "De");
    EXPECT_EQ(t("Label2"), "Vers");
    EXPECT_EQ(t("LblEntree"), "Valeur en entrée");
    EXPECT_EQ(t("LblSortie"), "Valeur convertie");
    EXPECT_EQ(t("TxtEntree"), "");
    EXPECT_EQ(t("TxtSortie"), "");
    EXPECT_TRUE(champ(Fen, "TxtSortie")->isReadOnly());
}

TEST_F(Conversion, ExemplesDansLaFenetre)
{
    struct Cas { int de; const char* valeur; int cible; const char *sortie, *unite; };
    const Cas cas[] = {
        {hPa, "1013.25", 1, "760", "mm Hg"},
        {hPa, "1013.25", 0, "10335.15", "mm H2O"},
        {mmHg, "760", 0, "1013.249", "hPa"},
        {hPa, "1.23456", 0, "12.592512", "mm H2O"},
        {hPa, "-1.23456", 1, "-0.925", "mm Hg"},
        {Nm2, "1", 3, "0", "Kg/cm²"},
        {hPa, "1", 2, "0.001", "Kg/cm²"},
        {Kgcm2, "1", 3, "98039.215", "N/m²"},
        {mmH2O, "", 2, "0", "Kg/cm²"},
        {mmH2O, "1,5", 0, "0.098", "hPa"},
    };
    // An empty field converts as 0. 1,5 gives the result for 1: 0.098039 hPa, cut to 0.098.
    for (const Cas& c : cas) {
        EXPECT_EQ(convertir(c.de, c.valeur, c.cible), c.sortie) << c.de << " " << c.valeur;
        EXPECT_EQ(t("LblSortie"), QString::fromUtf8(c.unite)) << c.de << " " << c.valeur;
        EXPECT_EQ(convertirApresLesUnites(c.de, c.cible, c.valeur), c.sortie) << "units first " << c.de << " " << c.valeur;
        // LblSortie names the target unit after each conversion.
        EXPECT_EQ(t("LblSortie"), QString::fromUtf8(c.unite)) << "units first " << c.de << " " << c.valeur;
    }
}

TEST_F(Conversion, ChoisirLaSourceVideLesChampsEtMontreSaListe)
{
    const char* const entrees[] = {"Valeur hPa", "Valeur mm H2O", "Valeur mm Hg", "Valeur Kg/cm²", "Valeur N/m²"};
    for (int de = 0; de < NombreUnites; ++de) {
        saisir(Fen, "TxtEntree", "12");
        clic("LstConversions", de);
        // Choosing a source empties the value and names that unit in the input label.
        EXPECT_EQ(t("TxtEntree"), "") << de;
        EXPECT_EQ(t("LblEntree"), QString::fromUtf8(entrees[de]));
        for (int u = 0; u < NombreUnites; ++u) EXPECT_EQ(visible(Fen, Cibles[u]), u == de) << de << " " << u;
    }
    EXPECT_EQ(t("LblSortie"), "Valeur convertie") << "no target chosen yet";

    // The same source chosen again empties the fields too; the next target
    // choice converts 0.
    EXPECT_EQ(convertir(hPa, "1013.25", 1), "760");
    saisir(Fen, "TxtEntree", "5");
    clic("LstConversions", hPa);
    EXPECT_EQ(t("TxtEntree"), "");
    EXPECT_EQ(t("TxtSortie"), "");
    // The output label still names mm Hg, though the output was emptied.
    EXPECT_EQ(t("LblSortie"), "mm Hg");
    clic("LsthPa", 1);
    // The value field is empty, which converts as 0.
    EXPECT_EQ(t("TxtSortie"), "0");
}

// Chosen first, the units convert the value at each keystroke: the target
// click alone had converted the empty field, and 0 stayed.
TEST_F(Conversion, LaValeurTapeeEstConvertieAvecLesUnitesChoisies)
{
    clic("LstConversions", hPa);
    clic("LsthPa", 1);
    EXPECT_EQ(t("TxtSortie"), "0");
    // Each key converts the whole field so far: 1 gives 0.75, 10 gives 7.5, and the trailing point
    // in 1013. leaves 759.812 unchanged.
    const char* const etapes[][2] = {
        {"1", "0.75"}, {"0", "7.5"}, {"1", "75.756"}, {"3", "759.812"}, {".", "759.812"}, {"2", "759.962"}, {"5", "760"},
    };
    for (const auto& e : etapes) {
        taper(Fen, "TxtEntree", e[0]);
        EXPECT_EQ(t("TxtSortie"), e[1]) << t("TxtEntree").toStdString();
    }
    saisir(Fen, "TxtEntree", "2000");
    // 2000 hPa gives 1500.123 mm Hg, and the emptied field then converts as 0.
    EXPECT_EQ(t("TxtSortie"), "1500.123");
    saisir(Fen, "TxtEntree", "");
    EXPECT_EQ(t("TxtSortie"), "0");

    // Another target of the same list converts the value in the field.
    saisir(Fen, "TxtEntree", "1013.25");
    clic("LsthPa", 0);
    // The second click converts the current field to the new target and relabels the output.
    EXPECT_EQ(t("TxtSortie"), "10335.15");
    EXPECT_EQ(t("LblSortie"), "mm H2O");
}

TEST_F(Conversion, UneNouvelleSourceVideLaValeurSansConvertir)
{
    EXPECT_EQ(convertir(hPa, "1013.25", 1), "760");

    // A source whose list has no target yet: typing converts nothing.
    clic("LstConversions", mmHg);
    // Choosing mmHg empties the output. Its list has no target yet, so typing 760 converts
    // nothing.
    EXPECT_EQ(t("TxtSortie"), "");
    saisir(Fen, "TxtEntree", "760");
    EXPECT_EQ(t("TxtSortie"), "");
    EXPECT_EQ(t("LblSortie"), "mm Hg");
    clic("LstmmHg", 0);
    EXPECT_EQ(t("TxtSortie"), "1013.249");
    EXPECT_EQ(t("LblSortie"), "hPa");

    // Back on hPa: its list kept its target, which the next value goes to.
    clic("LstConversions", hPa);
    // Each target list keeps its own selection, so hPa's list still points at mm Hg.
    EXPECT_EQ(liste("LsthPa")->ListIndex(), 1);
    EXPECT_EQ(t("TxtEntree"), "");
    EXPECT_EQ(t("TxtSortie"), "");
    // The output label still shows hPa, the last target used, until the next conversion.
    EXPECT_EQ(t("LblSortie"), "hPa");
    saisir(Fen, "TxtEntree", "1013.25");
    EXPECT_EQ(t("TxtSortie"), "760");
    EXPECT_EQ(t("LblSortie"), "mm Hg");
}

TEST_F(Conversion, ResultatTropGrandLaisseLaSortie)
{
    EXPECT_EQ(convertir(Kgcm2, "1", 3), "98039.215");
    saisir(Fen, "TxtEntree", "1e305");
    clic("LstKgcm2", 3);
    // The overflowing product is refused, and the previous output stays.
    EXPECT_EQ(t("TxtSortie"), "98039.215");
    saisir(Fen, "TxtEntree", "1e300");
    clic("LstKgcm2", 3);
    // 1e300 × 98039.2 is finite and displays in E notation with ten significant digits.
    EXPECT_EQ(t("TxtSortie"), "9.803921569E+304");
}
