/*
 * Checks the coaxial cable module against the texts its window shows. The first test compares
 * every cell of the 46-row table, column by column, with Attendu. The next checks each criterion's
 * title and the list of values it offers, and the next runs Rechercher with exact texts and checks
 * which references come back, in table order. One test then shows that some stored values can only
 * be reached through other criteria, and the last looks cables up by reference with
 * CoaxialDeReference. Every comparison is on QString texts, so spaces, trailing zeros and empty
 * cells matter.
 */
#include "antennas/coaxiaux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace coaxiaux;

namespace {

// The table as the window shows it, one row a cable: reference, impedance,
// velocity factor, pF/m, diameter in mm, dielectric, Umax RMS.
const char* const Attendu[46][7] = {
    {"KX3 B", "50", "0.66", " 100", " 5", "PE", "1100"},
    {"RG-6", "75", "0.75", " 61.02", " 6.75", "Foam PE", ""},
    {"RG-8X", "52", "0.75", " 85.3", " 6.14", "Foam PE", ""},
    {"RG-8", "52", "0.66", " 96.78", " 10.28", "PE", "4000"},
    {"RG-8 Foam", "50", "0.80", " 83.33", " 10.28", "Foam PE", "1500"},
    {"RG-8A", "52", "0.66", " 96.78", " 10.28", "PE", "5000"},
    {"RG-9", "51", "0.66", " 98.42", " 10.66", "PE", "4000"},
    {"RG-9A", "51", "0.66", " 98.42", " 10.66", "PE", "4000"},
    {"RG-9B", "50", "0.66", " 101.04", " 10.66", "PE", "5000"},
    {"RG-11", "75", "0.66", " 67.58", " 10.28", "PE", "4000"},
    {"RG-11 Foam", "75", "0.80", " 55.44", " 10.28", "Foam PE", "1600"},
    {"RG-11A", "75", "0.66", " 67.58", " 10.28", "PE", "5000"},
    {"RG-12", "75", "0.66", " 67.58", " 12.06", "PE", "4000"},
    {"RG-12A", "75", "0.66", " 67.58", " 12.06", "PE", "5000"},
    {"RG-17", "52", "0.66", " 96.78", " 22.09", "PE", "11000"},
    {"RG-17A", "52", "0.66", " 96.78", " 22.09", "PE", "11000"},
    {"RG-55", "53.5", "0.66", " 96.78", " 5.48", "PE", "1900"},
    {"RG-55A", "50", "0.66", " 101.04", " 5.48", "PE", "1900"},
    {"RG-55B", "53.5", "0.66", " 96.78", " 5.48", "PE", "1900"},
    {"RG-58", "53.5", "0.66", " 93.5", " 4.95", "PE", "1900"},
    {"RG-58 Foam", "53.5", "0.79", " 93.5", " 4.95", "Foam PE", "600"},
    {"RG-58A", "53.5", "0.66", " 93.5", " 4.95", "PE", "1900"},
    {"RG-58B", "53.5", "0.66", " 93.5", " 4.95", "PE", "1900"},
    {"RG-58C", "50", "0.66", " 101.04", " 4.95", "PE", "1900"},
    {"RG-58U", "53.5", "0.73", " 86.94", " 4.92", "PE", "1900"},
    {"RG-59", "73", "0.66", " 68.89", " 6.14", "PE", "2300"},
    {"RG-59 Foam", "75", "0.79", " 55.44", " 6.14", "Foam PE", "800"},
    {"RG-59A", "73", "0.66", " 68.89", " 6.14", "PE", "2300"},
    {"RG-62", "93", "0.86", " 44.29", " 6.14", "Air space PE", "750"},
    {"RG-62 Foam", "95", "0.79", " 43.96", " 6.14", "Foam PE", "700"},
    {"RG-62A", "93", "0.86", " 44.29", " 6.14", "Air space PE", "750"},
    {"RG-62B", "93", "0.86", " 44.29", " 6.14", "Air space PE", "750"},
    {"RG-133A", "95", "0.66", " 53.14", " 10.28", "PE", "4000"},
    {"RG-141", "50", "0.70", " 96.45", " 4.82", "PTFE", "900"},
    {"RG-141A", "50", "0.70", " 96.45", " 4.82", "PTFE", "1900"},
    {"RG-142", "50", "0.70", " 96.45", " 5.23", "PTFE", "1900"},
    {"RG-142A", "50", "0.70", " 96.45", " 5.23", "PTFE", "1900"},
    {"RG-142B", "50", "0.70", " 96.45", " 4.95", "PTFE", "1900"},
    {"RG-174", "50", "0.66", " 101.04", " 2.54", "PE", "1500"},
    {"RG-213", "50", "0.66", " 101.04", " 10.28", "PE", "5000"},
    {"RG-214", "50", "0.66", " 101.04", " 10.79", "PE", "5000"},
    {"RG-215", "50", "0.66", " 101.04", " 12.06", "PE", "5000"},
    {"RG-216", "75", "0.66", " 67.58", " 10.79", "PE", "5000"},
    {"RG-223", "50", "0.66", " 101.04", " 5.38", "PE", "1900"},
    {"Twin lead 75", "75", "0.97", " 62.33", "", "", ""},
    {"Twin lead 300", "300", "0.82", " 19.02", "", "", ""},
};

// Builds a QStringList from UTF-8 literals in the order given, so expected lists with accented or
// empty entries can be written inline in the case tables.
QStringList liste(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* t : l) r << QString::fromUtf8(t);
    return r;
}

} // namespace

TEST(Coaxiaux, LaTableEstCelleQueLaFenetreMontre)
{
    // ASSERT rather than EXPECT: the loop indexes Attendu, which has exactly 46 rows, so a longer
    // table must stop the test before reading past it.
    ASSERT_EQ(TableCoaxiaux.size(), 46u);
    for (std::size_t i = 0; i < TableCoaxiaux.size(); ++i) {
        // Textes gives the seven column texts of a cable; the failure message numbers rows and
        // columns from 1, in the order of Attendu's header comment.
        const TextesCoaxial t = Textes(TableCoaxiaux[i]);
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(t[std::size_t(c)], QString::fromUtf8(Attendu[i][c])) << "row " << i + 1 << " column " << c + 1;
    }
}

TEST(Coaxiaux, ListesDesCriteres)
{
    struct Cas {
        Critere critere;
        const char* titre;
        QStringList valeurs;
    };
    // Expected lists follow the numeric order of the values, not string order ("300" after "95", "
    // 100" after " 98.42"), and each ends with an empty entry; the Isolement list alone starts
    // with a single space. They are not the table's distinct values: 0.73, 86.94, 4.92 and 900 are
    // stored but absent.
    const Cas cas[] = {
        {Critere::Impedance, "Impedance", liste({"50", "51", "52", "53.5", "73", "75", "93", "95", "300", ""})},
        {Critere::Velocite, "Velocite", liste({"0.66", "0.70", "0.75", "0.79", "0.80", "0.82", "0.86", ""})},
        {Critere::CapaLineique, "Capa linéaire pF/m",
         liste({" 19.02", " 43.96", " 44.29", " 53.14", " 55.44", " 61.02", " 62.33", " 67.58", " 68.89", " 83.33",
                " 85.3", " 93.5", " 96.45", " 96.78", " 98.42", " 100", " 101.04", ""})},
        {Critere::Diametre, "Diamètres mm",
         liste({" 2.54", " 4.82", " 4.95", " 5", " 5.23", " 5.38", " 5.48", " 6.14", " 6.75", " 10.28", " 10.66",
                " 10.79", " 12.06", " 22.09", ""})},
        {Critere::Dielectrique, "Diélectrique", liste({"Air space PE", "Foam PE", "PE", "PTFE", ""})},
        {Critere::Isolement, "Umax RMS",
         liste({" ", "600", "700", "750", "800", "1100", "1500", "1600", "1900", "2300", "4000", "5000", "11000", ""})},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TitreCritere(c.critere), QString::fromUtf8(c.titre));
        EXPECT_EQ(ValeursCritere(c.critere), c.valeurs) << c.titre;
    }
}

// Rechercher compares texts exactly: " 101.04" with its leading space finds eight cables while
// "101.04" finds none, and " " finds nothing since no cell holds a lone space. An empty value
// finds the cables whose cell is empty, which for Impedance and Velocite is none. Results come in
// table order, e.g. RG-9B before RG-55A.
TEST(Coaxiaux, RechercheExacteSurLesTextes)
{
    struct Cas {
        Critere critere;
        const char* valeur;
        QStringList trouves;
    };
    const Cas cas[] = {
        {Critere::Impedance, "53.5", liste({"RG-55", "RG-55B", "RG-58", "RG-58 Foam", "RG-58A", "RG-58B", "RG-58U"})},
        {Critere::Impedance, "300", liste({"Twin lead 300"})},
        {Critere::Impedance, "95", liste({"RG-62 Foam", "RG-133A"})},
        {Critere::Impedance, "", {}},
        // Texts, not numbers: "53.50" or "53.5 " is no impedance of the table.
        {Critere::Impedance, "53.50", {}},
        {Critere::Velocite, "0.70", liste({"RG-141", "RG-141A", "RG-142", "RG-142A", "RG-142B"})},
        {Critere::Velocite, "", {}},
        {Critere::CapaLineique, " 101.04",
         liste({"RG-9B", "RG-55A", "RG-58C", "RG-174", "RG-213", "RG-214", "RG-215", "RG-223"})},
        {Critere::CapaLineique, " 100", liste({"KX3 B"})},
        {Critere::CapaLineique, "101.04", {}},
        {Critere::CapaLineique, "", {}},
        {Critere::Diametre, "", liste({"Twin lead 75", "Twin lead 300"})},
        {Critere::Diametre, " 2.54", liste({"RG-174"})},
        {Critere::Dielectrique, "", liste({"Twin lead 75", "Twin lead 300"})},
        {Critere::Isolement, "", liste({"RG-6", "RG-8X", "Twin lead 75", "Twin lead 300"})},
        {Critere::Isolement, " ", {}},
        {Critere::Isolement, "900", liste({"RG-141"})},
    };
    // On failure the criterion prints as its integer value and the searched text in quotes, so an
    // empty or space-only value stays visible.
    for (const Cas& c : cas)
        EXPECT_EQ(Rechercher(c.critere, QString::fromUtf8(c.valeur)), c.trouves)
            << int(c.critere) << " \"" << c.valeur << "\"";
}

// Some stored values appear in no list: those cables are found only through
// their other characteristics.
TEST(Coaxiaux, ValeursQuAucuneListeNOffre)
{
    struct Cas {
        const char* reference;
        std::vector<Critere> introuvable;
    };
    // RG-58U stores 0.73, 86.94 and 4.92, RG-141 stores 900, and Twin lead 75 stores 0.97, none of
    // which the matching criterion's list offers.
    const Cas cas[] = {
        {"RG-58U", {Critere::Velocite, Critere::CapaLineique, Critere::Diametre}},
        {"RG-141", {Critere::Isolement}},
        {"Twin lead 75", {Critere::Velocite}},
    };
    const Critere tous[] = {Critere::Impedance,    Critere::Velocite,     Critere::CapaLineique,
                            Critere::Diametre,     Critere::Dielectrique, Critere::Isolement};
    for (const Cas& c : cas) {
        const QString ref = QString::fromUtf8(c.reference);
        for (Critere k : tous) {
            bool trouve = false;
            // Found when the search for any offered value, the trailing empty entry included,
            // returns this reference.
            for (const QString& v : ValeursCritere(k)) trouve = trouve || Rechercher(k, v).contains(ref);
            // Expected to be found unless the criterion is in the case's introuvable list.
            const bool attendu = std::find(c.introuvable.begin(), c.introuvable.end(), k) == c.introuvable.end();
            EXPECT_EQ(trouve, attendu) << c.reference << " by criterion " << int(k);
        }
    }
}

TEST(Coaxiaux, CableParSaReference)
{
    // CoaxialDeReference matches the whole reference text: "RG-62" yields a cable whose
    // Dielectrique column is read through Colonne, while a trailing space or an empty text yields
    // nothing.
    const auto rg62 = CoaxialDeReference("RG-62");
    ASSERT_TRUE(rg62);
    EXPECT_EQ(Colonne(*rg62, Critere::Dielectrique), "Air space PE");
    EXPECT_FALSE(CoaxialDeReference("RG-62 "));
    EXPECT_FALSE(CoaxialDeReference(""));
}
