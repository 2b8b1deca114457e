#include <QLineEdit>
#include <utility>
#include <vector>

#include "appli.h"
#include "common/feuille.h"

namespace {

const QString Spires = "CalculNombreSpires";

// The filters compute from the reading of each field as it stands: a text
// that is not a number reads 0, which computes nothing, and the change of
// another field then brings no result from the number typed there before.
class FiltresEntrees : public Appli {
protected:
    // Every locked field of the filter, and the coil it hands over.
    QStringList resultats(const QString& fen) const
    {
        QStringList t;
        for (const QLineEdit* c : fenetre(fen)->findChildren<QLineEdit*>())
            if (c->isReadOnly()) t << c->objectName() + "=" + c->text();
        for (const char* nom : {"TxtS", "TxtF", "TxtD", "TxtN", "TxtL"}) t << texte(Spires, nom);
        return t;
    }
};

struct Cas {
    const char* menu;
    QString fenetre;
    const char* champ; // given a text that is not a number
    std::vector<std::pair<const char*, const char*>> autres; // then these, in this order
    const char* valeur; // then this, in the first field
    const char* resultat;
    const char* attendu;
};

const Cas cas[] = {
    {"menuFiltrePasseBas", "FiltrePasseBas", "TxtZCharge", {{"TxtFreq", "7000000"}}, "50", "TxtSelf",
     " 2.273642 micro"},
    {"MenuPasseHaut", "FiltrePasseHaut", "TxtFreq", {{"TxtZCharge", "3000"}}, "12000", "TxtSelf",
     " 19.894367 mili"},
    {"menuFiltrePasseBande", "FiltrePasseBande", "TxtZCharge", {{"TxtFreq1", "7000000"}, {"TxtFreq2", "7200000"}},
     "50", "TxtSelf1", " 15.78918 nano"},
    {"menuFiltreEliminationDeBande", "FiltreEliminationBande", "TxtFreq1", {{"TxtZCharge", "50"},
     {"TxtFreq2", "7200000"}}, "7000000", "TxtSelf1", " 19.894367 micro"},
    {"MenuFiltreEnDoublePi", "FiltreEnDoublePi", "TxtBP", {{"TxtF0", "14.2"}, {"TxtZout", "200"}}, "0.5", "TxtC1",
     " 112.080945 pico"},
};

} // namespace

TEST_F(FiltresEntrees, UnChampSansNombreBloqueLesAutresChangements)
{
    for (const Cas& c : cas) {
        for (const char* illisible : {"abc", "", "-"}) {
            const std::string quoi = c.fenetre.toStdString() + " " + c.champ + " «" + illisible + "»";
            menu(c.menu);
            const QStringList avant = resultats(c.fenetre);
            saisir(c.fenetre, c.champ, illisible);
            for (const auto& [autre, texte] : c.autres) {
                saisir(c.fenetre, autre, texte);
                EXPECT_EQ(resultats(c.fenetre), avant) << quoi << ", " << autre;
            }
            saisir(c.fenetre, c.champ, c.valeur);
            EXPECT_EQ(texte(c.fenetre, c.resultat), c.attendu) << quoi;
        }
    }
    EXPECT_TRUE(messages.empty());
}
