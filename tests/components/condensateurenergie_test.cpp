#include <QFrame>
#include <QPalette>

#include "appli.h"
#include "common/twips.h"
#include "frame/MDIOndaric.h"

namespace {

const QString W = QStringLiteral("CondensateurEnergie");

class CondensateurEnergieTest : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("menuEnergieEmmagasinée");
        ASSERT_NE(fenetre(W), nullptr);
    }
    QString t(const QString& nom) const { return texte(W, nom); }
    // Voltage, charge, charging time, discharge current.
    QStringList resultats() const { return {t("TxtTension"), t("TxtCoulombs"), t("TxtTemps"), t("TxTCD")}; }
};

TEST_F(CondensateurEnergieTest, OuvertureAvecLesValeursParDefaut)
{
    Feuille* f = fenetre(W);
    EXPECT_EQ(f->Caption(), "Energie emmagasinée dans un condensateur");
    EXPECT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);

    struct Texte { const char* nom; const char* texte; };
    const Texte textes[] = {
        {"Label1", "Pour obtenir un éclat de"}, {"TxtJoules", "100"}, {"Label2", "Joules"},
        {"Label3", "Il faut charger un condensateur de"}, {"TxtCapa", "470"}, {"Label4", "µF"},
        {"Label5", "Sous un courant constant de "}, {"TxtCourant", "0.2"}, {"Label6", "Ampères"},
        {"Label7", "Pendant"}, {"Label8", "secondes"}, {"Label10", "La tension atteinte est de "},
        {"Label11", "Volts"}, {"Label9", "La quantité de coulombs est"}, {"Label12", "Une décharge en"},
        {"TxtDecharge", "0.1"}, {"Label13", "ms"}, {"Label14", "Donne un courant de "}, {"Label15", "Ampères"},
    };
    for (const Texte& x : textes) EXPECT_EQ(t(x.nom), QString::fromUtf8(x.texte)) << x.nom;
    // Only the voltage is truncated (652.328... V); the charge, the time and
    // the current follow from it at full precision.
    EXPECT_EQ(resultats(), QStringList({" 652.32 ", " 306.5904 mili", " 1.532952 ", " 3.065904 Kilo"}));

    for (const char* nom : {"TxtTemps", "TxtTension", "TxtCoulombs", "TxTCD"}) {
        EXPECT_TRUE(champ(W, nom)->isReadOnly()) << nom;
        EXPECT_EQ(champ(W, nom)->palette().color(QPalette::Base), CouleurVB(0xFFFF80)) << nom;
        EXPECT_EQ(champ(W, nom)->alignment(), Qt::AlignCenter) << nom;
    }
    for (const char* nom : {"TxtJoules", "TxtCapa", "TxtCourant", "TxtDecharge"}) {
        EXPECT_FALSE(champ(W, nom)->isReadOnly()) << nom;
        EXPECT_EQ(champ(W, nom)->alignment(), Qt::AlignCenter) << nom;
    }
    for (const char* nom : {"Shape1", "Shape2", "Shape3"}) EXPECT_NE(controle<QFrame>(W, nom), nullptr) << nom;
    EXPECT_NE(controle(W, "Picture1"), nullptr);
}

TEST_F(CondensateurEnergieTest, ExemplesDeCharge)
{
    struct Cas { const char* joules; const char* microfarads; QStringList attendu; };
    const Cas cas[] = {
        // A charge below 10 mC is shown, not truncated to nothing.
        {"10", "1", {" 4.47213 Kilo", " 4.472129 mili", " 22.360649 mili", " 44.7213 "}},
        {"1", "100", {" 141.42 ", " 14.141999 mili", " 70.709999 mili", " 141.42 "}},
        {"100", "1000", {" 447.21 ", " 447.209999 mili", " 2.23605 ", " 4.4721 Kilo"}},
    };
    for (const Cas& c : cas) {
        saisir(W, "TxtJoules", c.joules);
        saisir(W, "TxtCapa", c.microfarads);
        EXPECT_EQ(resultats(), c.attendu) << c.joules << " J " << c.microfarads << " µF";
    }
}

// The discharge current always belongs to the charge shown: every
// calculation refreshes it; a new discharge time recomputes it alone.
TEST_F(CondensateurEnergieTest, CourantDeDecharge)
{
    saisir(W, "TxtCapa", "1000");
    EXPECT_EQ(t("TxTCD"), " 4.4721 Kilo");
    saisir(W, "TxtDecharge", "1");
    EXPECT_EQ(resultats(), QStringList({" 447.21 ", " 447.209999 mili", " 2.23605 ", " 447.21 "}));
    // A discharge time of 0 leaves the current as it was.
    for (const char* nul : {"0", "", "abc"}) {
        saisir(W, "TxtDecharge", nul);
        EXPECT_EQ(t("TxTCD"), " 447.21 ") << nul;
    }
    saisir(W, "TxtDecharge", "-1");
    EXPECT_EQ(t("TxTCD"), "-447.21 ");
    // With no discharge time, a new charge leaves the current alone.
    saisir(W, "TxtDecharge", "");
    saisir(W, "TxtCapa", "470");
    EXPECT_EQ(t("TxTCD"), "-447.21 ");
    EXPECT_EQ(t("TxtCoulombs"), " 306.5904 mili");
}

TEST_F(CondensateurEnergieTest, EntreesInutilisablesLaissentLesResultats)
{
    const QStringList avant = resultats();
    struct Cas { const char* champ; const char* texte; };
    const Cas cas[] = {{"TxtCourant", ""}, {"TxtCourant", "0"}, {"TxtJoules", ""},  {"TxtJoules", "-100"},
                       {"TxtCapa", "0"},   {"TxtCapa", "-470"}, {"TxtCapa", "1e-320"}, {"TxtJoules", "abc"}};
    for (const Cas& c : cas) {
        const QString garde = t(c.champ);
        saisir(W, c.champ, c.texte);
        EXPECT_EQ(resultats(), avant) << c.champ << " = " << c.texte;
        saisir(W, c.champ, garde);
    }
    // A negative current charges in negative time.
    saisir(W, "TxtCourant", "-0.2");
    EXPECT_EQ(resultats(), QStringList({" 652.32 ", " 306.5904 mili", "-1.532952 ", " 3.065904 Kilo"}));
    EXPECT_TRUE(messages.empty());
}

// While the energy, the capacitance or the current is unusable, the charge
// shown belongs to earlier values: a new discharge time computes no current
// from it. Once the field is usable again, the charge and the current follow.
TEST_F(CondensateurEnergieTest, DechargeRefuseeSansChargeDesChampsMontres)
{
    struct Cas { const char* champ; const char* texte; const char* puis; const char* valeur; };
    const Cas cas[] = {
        {"TxtJoules", "", nullptr, nullptr},
        {"TxtJoules", "-100", nullptr, nullptr},
        {"TxtCapa", "abc", nullptr, nullptr},
        // With no current, a new capacitance leaves the charge of 470 µF shown.
        {"TxtCourant", "0", "TxtCapa", "1000"},
    };
    for (const Cas& c : cas) {
        const QStringList avant = resultats();
        const QString garde = t(c.champ);
        saisir(W, c.champ, c.texte);
        if (c.puis) saisir(W, c.puis, c.valeur);
        saisir(W, "TxtDecharge", "1");
        EXPECT_EQ(resultats(), avant) << c.champ << " = " << c.texte;
        saisir(W, c.champ, garde);
        const char* courant = c.puis ? " 447.21 " : " 306.5904 ";
        EXPECT_EQ(t("TxTCD"), courant) << c.champ << " = " << garde.toStdString();
        if (c.puis) saisir(W, c.puis, "470");
        saisir(W, "TxtDecharge", "0.1");
    }
    EXPECT_EQ(resultats(), QStringList({" 652.32 ", " 306.5904 mili", " 1.532952 ", " 3.065904 Kilo"}));
}

} // namespace
