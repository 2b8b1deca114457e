#include "appli.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>

#include "circuits/oscillants.h"
#include "common/nombres.h"
#include "common/twips.h"

namespace {
const QString W = QStringLiteral("CircuitsOscillants");
const QStringList resultats = {"TxtImp", "TxtDephase", "TxtPuiss", "TxtResonance"};
} // namespace

class CircuitsOscillantsTest : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("MenuCircuitOscillant");
        ASSERT_NE(fenetre(W), nullptr);
    }
    Liste* liste(const QString& nom) const { return controle<Liste>(W, nom); }
    void choisir(const QString& nomListe, const QString& entree)
    {
        Liste* l = liste(nomListe);
        ASSERT_NE(l, nullptr) << nomListe.toStdString();
        const auto trouves = l->findItems(entree, Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1) << entree.toStdString();
        l->setListIndex(l->row(trouves.first()));
    }
    // The four inputs with their units, in the order a user would fill them.
    void entrer(const QString& circuit, const QString& f, const QString& uf, const QString& r, const QString& ur,
                const QString& l, const QString& ul, const QString& c, const QString& uc)
    {
        choisir("LstCalcul", circuit);
        choisir("LstFreq", uf);
        choisir("LstRes", ur);
        choisir("LstInd", ul);
        choisir("LstCapa", uc);
        saisir(W, "TxtFreq", f);
        if (!r.isNull()) saisir(W, "TxtRes", r);
        if (!l.isNull()) saisir(W, "TxtInd", l);
        if (!c.isNull()) saisir(W, "TxtCapa", c);
    }
    QStringList textesResultats() const
    {
        QStringList t;
        for (const QString& n : resultats) t << texte(W, n);
        return t;
    }
    bool visible(const QString& nom) const { return Appli::visible(W, nom); }
    bool ouvert(const QString& nom) const
    {
        QLineEdit* c = champ(W, nom);
        const QColor fond = c->palette().color(QPalette::Base);
        EXPECT_EQ(fond, CouleurVB(c->isReadOnly() ? 0xFFFF80 : 0xFFFFFF)) << nom.toStdString();
        return !c->isReadOnly();
    }
    int cadreVisible() const
    {
        int vu = -1;
        for (int i = 0; i < 7; ++i)
            if (visible(QStringLiteral("frmCircuit(%1)").arg(i))) {
                EXPECT_EQ(vu, -1) << "two schematics shown";
                vu = i;
            }
        return vu;
    }
};

TEST_F(CircuitsOscillantsTest, OuvertureAvecSesValeursParDefaut)
{
    Feuille* f = fenetre(W);
    EXPECT_EQ(f->Caption(), "Circuits résonants");
    EXPECT_EQ(liste("LstCalcul")->ListCount(), 7);
    EXPECT_EQ(texte(W, "LstCalcul"), "RC Série");
    EXPECT_EQ(cadreVisible(), 0);
    EXPECT_EQ(controle<QGroupBox>(W, "frmCircuit(3)")->title(), "Circuit RLC  Série");
    EXPECT_EQ(texte(W, "LstFreq"), "MHz");
    EXPECT_EQ(texte(W, "LstRes"), "Ohms");
    EXPECT_EQ(texte(W, "LstInd"), "µH");
    EXPECT_EQ(texte(W, "LstCapa"), "nF");
    EXPECT_TRUE(ouvert("TxtFreq"));
    EXPECT_TRUE(ouvert("TxtRes"));
    EXPECT_FALSE(ouvert("TxtInd"));
    EXPECT_TRUE(ouvert("TxtCapa"));
    for (const char* n : {"TxtFreq", "TxtRes", "TxtInd", "TxtCapa"}) EXPECT_EQ(texte(W, n), "") << n;
    EXPECT_EQ(textesResultats(), QStringList({"", "", "", ""}));
    EXPECT_TRUE(visible("LblResonance"));
    EXPECT_TRUE(visible("TxtResonance"));
    for (const char* n : {"LblFreq", "LblRes", "LblInd", "LblCapa", "LblImp", "LblDephase", "LblPuiss", "Picture1",
                             "Line1", "Line2", "Line3", "Line4"})
        EXPECT_NE(controle(W, n), nullptr) << n;
    EXPECT_EQ(texte(W, "LblRes"), "Résitance en ...");
    EXPECT_EQ(texte(W, "LblCapa"), "Capacite en ...");
    // Centred on the main window.
    EXPECT_GT(f->Left(), 0);
    EXPECT_GT(f->Top(), 0);
}

TEST_F(CircuitsOscillantsTest, LUniteDeCapaciteAfficheeEstCelleQuiCompte)
{
    // 1 nF with 1000 ohms: 1 / (2 pi * 1000 * 1e-9) = 159154.94 Hz; with
    // the factor of pF it would read 159154943.09.
    saisir(W, "TxtFreq", "1");
    saisir(W, "TxtRes", "1000");
    saisir(W, "TxtCapa", "1");
    EXPECT_EQ(texte(W, "TxtResonance"), "159154.94");
}

TEST_F(CircuitsOscillantsTest, ResultatsDesSeptCircuits)
{
    struct Cas {
        const char* circuit;
        const char *f, *uf, *r, *ur, *l, *ul, *c, *uc;
        QStringList attendu; // impedance, phase, power, characteristic frequency
    };
    const QString P = QString::fromUtf8(TextePuissance);
    const Cas cas[] = {
        {"RC Série", "1000", "Hz", "1", "KOhms", nullptr, "µH", "1", "µF", {" 1.012585 Kilo", "-9", P, "159.15"}},
        {"RC Série", "1", "MHz", "1000", "Ohms", nullptr, "µH", "1", "nF", {" 1.012585 Kilo", "-9", P, "159154.94"}},
        {"RC Parallèle", "1000", "KHz", "1", "KOhms", nullptr, "µH", "1", "nF", {" 157.176725 ", "-80", P, ""}},
        {"RL Parallèle", "1", "MHz", "50", "Ohms", "1", "µH", nullptr, "nF", {" 6.234155 ", "82", P, ""}},
        {"RLC Série", "7", "MHz", "10", "Ohms", "3", "µH", "100", "pF", {" 95.939895 ", "-84", P, "9188814.92"}},
        {"RLC Parallèle", "7", "MHz", "1", "KOhms", "3", "µH", "100", "pF", {" 299.933068 ", "72", P, "9188814.92"}},
        {"RL Série C Parallèle", "7", "MHz", "10", "Ohms", "3000", "nH", "0.1", "nF", {" 313.592524 ", "79", P, ""}},
        {"LC Série", "0.007", "GHz", nullptr, "Ohms", "3", "µH", "100", "pF", {" 95.417312 ", "-90", "", "9188814.92"}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.circuit);
        menu("MenuCircuitOscillant"); // afresh, with the defaults
        entrer(QString::fromUtf8(k.circuit), k.f, QString::fromUtf8(k.uf), k.r ? QString(k.r) : QString(),
               k.ur, k.l ? QString(k.l) : QString(), QString::fromUtf8(k.ul), k.c ? QString(k.c) : QString(),
               QString::fromUtf8(k.uc));
        EXPECT_EQ(textesResultats(), k.attendu);
        EXPECT_EQ(visible("TxtResonance"), !k.attendu[3].isEmpty());
        EXPECT_EQ(visible("LblResonance"), !k.attendu[3].isEmpty());
    }
}

TEST_F(CircuitsOscillantsTest, ChampsEtSchemaSuiventLeCircuit)
{
    saisir(W, "TxtRes", "47");
    struct Cas {
        const char* circuit;
        bool res, ind, capa;
    };
    const Cas cas[] = {
        {"RLC Série", true, true, true},          {"RC Parallèle", true, false, true},
        {"RL Parallèle", true, true, false},       {"RLC Parallèle", true, true, true},
        {"RL Série C Parallèle", true, true, true}, {"LC Série", false, true, true},
        {"RC Série", true, false, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.circuit);
        saisir(W, "TxtInd", "2");
        saisir(W, "TxtCapa", "3");
        choisir("LstCalcul", QString::fromUtf8(k.circuit));
        EXPECT_EQ(cadreVisible(), TextesCircuits().indexOf(QString::fromUtf8(k.circuit)));
        EXPECT_EQ(ouvert("TxtRes"), k.res);
        EXPECT_EQ(ouvert("TxtInd"), k.ind);
        EXPECT_EQ(ouvert("TxtCapa"), k.capa);
        // Closed inductance and capacitance are emptied; the resistance
        // closed for "LC Série" keeps its text.
        EXPECT_EQ(texte(W, "TxtRes"), "47");
        EXPECT_EQ(texte(W, "TxtInd"), k.ind ? "2" : "");
        EXPECT_EQ(texte(W, "TxtCapa"), k.capa ? "3" : "");
    }
}

TEST_F(CircuitsOscillantsTest, ValeurManquanteOuFrequenceNulle)
{
    entrer("RLC Série", "7", "MHz", "10", "Ohms", "3", "µH", "100", "pF");
    const QStringList avant = textesResultats();
    ASSERT_EQ(avant[2], QString::fromUtf8(TextePuissance));

    // F = 0: impedance and phase stay, the power text goes, the
    // characteristic frequency stays shown.
    saisir(W, "TxtFreq", "");
    EXPECT_EQ(textesResultats(), QStringList({avant[0], avant[1], "", avant[3]}));
    EXPECT_TRUE(visible("TxtResonance"));
    // A negative frequency acts as none.
    saisir(W, "TxtFreq", "-7");
    EXPECT_EQ(textesResultats(), QStringList({avant[0], avant[1], "", avant[3]}));
    EXPECT_TRUE(visible("TxtResonance"));

    saisir(W, "TxtFreq", "7");
    EXPECT_EQ(textesResultats(), avant);
    // A needed value at 0: the old results stay, the characteristic
    // frequency is hidden.
    saisir(W, "TxtCapa", "0");
    EXPECT_EQ(texte(W, "TxtImp"), avant[0]);
    EXPECT_EQ(texte(W, "TxtDephase"), avant[1]);
    EXPECT_EQ(texte(W, "TxtPuiss"), "");
    EXPECT_FALSE(visible("TxtResonance"));
    EXPECT_FALSE(visible("LblResonance"));

    // Choosing "RC Série" empties the inductance: back on a circuit that
    // needs it, nothing is computed.
    saisir(W, "TxtCapa", "100");
    choisir("LstCalcul", "RC Série");
    const QStringList rc = textesResultats();
    choisir("LstCalcul", "LC Série");
    EXPECT_EQ(texte(W, "TxtInd"), "");
    EXPECT_EQ(texte(W, "TxtImp"), rc[0]);
    EXPECT_EQ(texte(W, "TxtPuiss"), "");
    EXPECT_FALSE(visible("TxtResonance"));
}

TEST_F(CircuitsOscillantsTest, PhaseALaResonanceEtSansResistance)
{
    // 2 pi F is exactly 1 rad/s and L = C = 1: exactly at resonance.
    entrer("RLC Série", "0.15915494309189535", "Hz", "33", "Ohms", "1000", "mH", "1", "F");
    EXPECT_EQ(texte(W, "TxtImp"), " 33 ");
    EXPECT_EQ(texte(W, "TxtDephase"), "");
    EXPECT_EQ(texte(W, "TxtPuiss"), "");
    // Without R the series RLC is the LC circuit: a quarter period.
    saisir(W, "TxtRes", "0");
    EXPECT_EQ(texte(W, "TxtDephase"), "-90");
    choisir("LstCalcul", "LC Série");
    EXPECT_EQ(texte(W, "TxtDephase"), "-90");
    EXPECT_EQ(texte(W, "TxtPuiss"), "");
    for (const char* circuit : {"LC Série", "RLC Série"}) {
        SCOPED_TRACE(circuit);
        choisir("LstCalcul", QString::fromUtf8(circuit));
        saisir(W, "TxtInd", "1000");
        saisir(W, "TxtFreq", "1");
        EXPECT_EQ(texte(W, "TxtDephase"), "90");
        saisir(W, "TxtFreq", "0.01");
        EXPECT_EQ(texte(W, "TxtDephase"), "-90");
    }
    EXPECT_EQ(texte(W, "TxtPuiss"), QString::fromUtf8(TextePuissance));
}

TEST_F(CircuitsOscillantsTest, UnChangementDUniteReconvertitLeNombreTape)
{
    entrer("LC Série", "1", "MHz", QString(), "Ohms", "3", "µH", "1", "nF");
    EXPECT_EQ(texte(W, "TxtImp"), Multiplicateur(CalculCircuit(Circuit::LCSerie, 1e6, 0, 3e-6, 1e-9).Z));
    choisir("LstInd", "nH");
    EXPECT_EQ(texte(W, "TxtInd"), "3");
    EXPECT_EQ(texte(W, "TxtImp"), Multiplicateur(CalculCircuit(Circuit::LCSerie, 1e6, 0, 3e-9, 1e-9).Z));
    choisir("LstFreq", "KHz");
    EXPECT_EQ(texte(W, "TxtImp"), Multiplicateur(CalculCircuit(Circuit::LCSerie, 1e3, 0, 3e-9, 1e-9).Z));
    choisir("LstCapa", "pF");
    EXPECT_EQ(texte(W, "TxtImp"), Multiplicateur(CalculCircuit(Circuit::LCSerie, 1e3, 0, 3e-9, 1e-12).Z));
}

TEST_F(CircuitsOscillantsTest, CalculImpossibleLaisseLesResultats)
{
    entrer("RLC Parallèle", "7", "MHz", "1", "KOhms", "3", "µH", "100", "pF");
    const QStringList avant = textesResultats();
    ASSERT_EQ(avant[0], " 299.933068 ");
    // Negative L*C, an infinite frequency, an infinite resistance: nothing moves.
    for (auto [nom, valeur] : {std::pair{"TxtInd", "-3"}, {"TxtCapa", "-100"}, {"TxtFreq", "1e305"},
                               {"TxtRes", "1e306"}}) {
        SCOPED_TRACE(nom);
        const QString ancien = texte(W, nom);
        saisir(W, nom, valeur);
        EXPECT_EQ(textesResultats(), avant);
        EXPECT_TRUE(visible("TxtResonance"));
        for (const QString& n : resultats) EXPECT_FALSE(texte(W, n).contains("nan") || texte(W, n).contains("inf"));
        saisir(W, nom, ancien);
        EXPECT_EQ(textesResultats(), avant);
    }
    // A negative resistance, or L and C both negative (L*C positive), is no
    // circuit either: no magnitude with a phase off by half a turn.
    saisir(W, "TxtRes", "-1");
    EXPECT_EQ(textesResultats(), avant);
    saisir(W, "TxtRes", "1");
    saisir(W, "TxtInd", "-3");
    saisir(W, "TxtCapa", "-100");
    EXPECT_EQ(textesResultats(), avant);
    saisir(W, "TxtInd", "3");
    saisir(W, "TxtCapa", "100");
    EXPECT_EQ(textesResultats(), avant);

    // "RC Série" would give a negative characteristic frequency.
    entrer("RC Série", "1", "MHz", "1000", "Ohms", QString(), "µH", "1", "nF");
    const QStringList rc = textesResultats();
    ASSERT_EQ(rc[3], "159154.94");
    saisir(W, "TxtRes", "-1000");
    EXPECT_EQ(textesResultats(), rc);
    // The resistance kept in the field closed for "LC Série" plays no part.
    choisir("LstCalcul", "LC Série");
    saisir(W, "TxtInd", "3");
    EXPECT_EQ(texte(W, "TxtImp"), Multiplicateur(CalculCircuit(Circuit::LCSerie, 1e6, 0, 3e-6, 1e-9).Z));
}

// Every calculation, whatever starts it, takes each value as its field shows
// it now: a text that is no number reads 0, which stops the circuits that
// need that value and is the series RLC's missing resistance.
TEST_F(CircuitsOscillantsTest, UnChangementNeReprendPasUneValeurQueSonChampNeMontrePlus)
{
    const auto impedance = [](double F, double R, double L, double C) {
        return Multiplicateur(CalculCircuit(Circuit::RLCSerie, F, R, L, C).Z);
    };
    entrer("RLC Série", "7", "MHz", "10", "Ohms", "3", "µH", "100", "pF");
    const QStringList avant = textesResultats();
    ASSERT_EQ(avant[0], " 95.939895 ");

    // A capacitance that reads nothing: neither a new frequency nor a new
    // unit computes with the 100 pF typed before.
    saisir(W, "TxtCapa", "abc");
    saisir(W, "TxtFreq", "8");
    choisir("LstInd", "nH");
    EXPECT_EQ(textesResultats(), QStringList({avant[0], avant[1], "", avant[3]}));
    EXPECT_FALSE(visible("TxtResonance"));
    saisir(W, "TxtCapa", "100");
    EXPECT_EQ(texte(W, "TxtImp"), impedance(8e6, 10, 3e-9, 100e-12));

    // A negative inductance is no coil: a change of the capacitance leaves
    // everything as it was.
    choisir("LstInd", "µH");
    const QStringList a8MHz = textesResultats();
    saisir(W, "TxtInd", "-3");
    saisir(W, "TxtCapa", "200");
    EXPECT_EQ(textesResultats(), a8MHz);
    saisir(W, "TxtInd", "3");
    EXPECT_EQ(texte(W, "TxtImp"), impedance(8e6, 10, 3e-6, 200e-12));

    // A resistance that reads nothing is none: the next change computes the
    // series circuit without the 10 ohms typed before.
    saisir(W, "TxtRes", "abc");
    saisir(W, "TxtFreq", "7");
    EXPECT_EQ(texte(W, "TxtImp"), impedance(7e6, 0, 3e-6, 200e-12));
    EXPECT_EQ(texte(W, "TxtDephase"), "90");
}

TEST_F(CircuitsOscillantsTest, RouvrirRepartDesValeursParDefaut)
{
    entrer("RL Série C Parallèle", "7", "KHz", "10", "KOhms", "3", "mH", "1", "µF");
    ASSERT_FALSE(texte(W, "TxtImp").isEmpty());
    menu("MenuCircuitOscillant");
    EXPECT_EQ(texte(W, "LstCalcul"), "RC Série");
    EXPECT_EQ(texte(W, "LstFreq"), "MHz");
    EXPECT_EQ(texte(W, "TxtFreq"), "");
    EXPECT_EQ(textesResultats(), QStringList({"", "", "", ""}));
    EXPECT_EQ(cadreVisible(), 0);
}
