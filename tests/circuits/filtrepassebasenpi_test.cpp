#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QTest>

#include "appli.h"
#include "common/nombres.h"
#include "common/twips.h"

namespace {

const QString Fen = "FiltrePasseBasEnPi";
const char* const Schemas[] = {"ConvPi", "UnconvPi", "ConvT", "UnconvT", "Lnet"};

class FiltreEnPi : public Appli {
protected:
    void ouvrir() { menu("MenuFiltrePasseBasEnPi"); }
    BarreDefilement* barre(const char* nom) const { return controle<BarreDefilement>(Fen, nom); }
    bool visible(const char* nom) const { return Appli::visible(Fen, nom); }
    // The one diagram shown, or "" when none is.
    QString schema() const
    {
        QStringList vus;
        for (const char* s : Schemas)
            if (visible(s)) vus << s;
        return vus.join(',');
    }
    // The user moving a scroll bar.
    void deplacer(const char* nom, int valeur) { barre(nom)->setValue(valeur); }
    Liste* liste() const { return controle<Liste>(Fen, "LstType"); }
    void choisirType(int index) { liste()->setListIndex(index); }
    // The user clicking an entry of the list, and what the list then shows:
    // its entry in force and the one highlighted.
    void cliquerType(int index)
    {
        Liste* l = liste();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(index)).center());
        QApplication::processEvents();
    }
    QString typeVu() const
    {
        QStringList surligne;
        for (const QListWidgetItem* i : liste()->selectedItems()) surligne << i->text();
        return liste()->Text() + " / " + surligne.join(',');
    }

    // Every text the calculations write, with what is shown and hidden.
    QStringList ecran() const
    {
        QStringList t;
        for (const char* n : {"TxtN", "TxtT", "TxtPm", "TxtQm", "TxtQ", "LblP", "TxtPc", "TxtQc", "TxtPu", "TxtQu",
                              "TxtXa", "TxtXb", "TxtXc", "TxtX1", "TxtX2", "TxtX3", "LblC1", "TxtC1", "LblL1",
                              "TxtL1", "LblC2", "TxtC2"})
            t << QString("%1=%2%3").arg(n, texte(Fen, n), visible(n) ? "" : " (caché)");
        t << schema();
        t << QString("Q%1/%2 P%3").arg(barre("Qscroll")->Value()).arg(barre("Qscroll")->Min()).arg(
            barre("Pscroll")->Value());
        return t;
    }

    void sansNanNiInf() const
    {
        for (QLineEdit* c : fenetre(Fen)->findChildren<QLineEdit*>()) {
            EXPECT_FALSE(c->text().contains("nan", Qt::CaseInsensitive)) << c->objectName().toStdString();
            EXPECT_FALSE(c->text().contains("inf", Qt::CaseInsensitive)) << c->objectName().toStdString();
        }
        for (QLabel* l : fenetre(Fen)->findChildren<QLabel*>())
            EXPECT_FALSE(l->text().contains("nan", Qt::CaseInsensitive)) << l->objectName().toStdString();
    }

    // Records the scroll positions in the order their handlers end, which
    // shows the nesting of the recomputations.
    void suivre()
    {
        m_trace.clear();
        for (const char* n : {"Pscroll", "Qscroll"}) {
            BarreDefilement* b = barre(n);
            QObject::connect(b, &BarreDefilement::Change, b,
                             [this, b, n] { m_trace << QString("%1%2").arg(n[0]).arg(b->Value()); });
        }
    }
    QStringList m_trace;
};

const QString QuestionPi = "La valeur du déphasage défini le type de filtre :\n\n"
                           "\tP > Pm ==> Pi conventionnel\n"
                           "\tP = Pm ==> Filtre en L non traité ici\n"
                           "\tP < Pm ==> Pi non conventionnel\n\n"
                           "Voulez vous continuer ?";

} // namespace

TEST_F(FiltreEnPi, OuvertureEtPlacement)
{
    ouvrir();
    Feuille* f = fenetre(Fen);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Filtres Passes Bas en Pi, T ou L");
    EXPECT_EQ(f->Top(), 2000);
    EXPECT_EQ(f->Left(), 800);
    EXPECT_EQ(f->Width(), 7500);
    EXPECT_EQ(f->Height(), 7200);
    EXPECT_EQ(texte(Fen, "Label23"), "Référence : The ARRL ANTENNA COMPENDIUM 1989 Vol.2 p.187");
    EXPECT_EQ(texte(Fen, "Label21"), "R > r");
    Liste* l = controle<Liste>(Fen, "LstType");
    ASSERT_EQ(l->ListCount(), 3);
    EXPECT_EQ(l->List(0), "Filtre en Pi");
    EXPECT_EQ(l->List(1), "Filtre en T");
    EXPECT_EQ(l->List(2), "Filtre en L");
    EXPECT_EQ(barre("Qscroll")->Max(), 1000);
    EXPECT_EQ(barre("Pscroll")->Min(), 1);
    EXPECT_EQ(barre("Pscroll")->Max(), 17999);
    // The question is asked while the window opens.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, QuestionPi);
    EXPECT_EQ(messages[0].titre, "Filtre en Pi");
    EXPECT_EQ(messages[0].boutons, Boutons::OuiNon);
}

TEST_F(FiltreEnPi, ConceptionParDefaut)
{
    ouvrir();
    const QStringList attendu = {
        "TxtN=100", "TxtT=4", "TxtPm=60", "TxtQm=1.73205080756888", "TxtQ=1.7", "LblP=P :  60.45",
        "TxtPc=60.4523666982335", "TxtQc=1.74", "TxtPu=55.3650295630337", "TxtQu=1.04924501516109",
        "TxtXa=-115.465", "TxtXb=86.992", "TxtXc=-6380.468", "TxtX1=1.567 (caché)", "TxtX2=-114.952 (caché)",
        "TxtX3=86.606 (caché)", "LblC1=C1 pF", "TxtC1=376.092", "LblL1=L1 µH", "TxtL1=3.777", "LblC2=C2 pF",
        "TxtC2=6.806", "ConvPi", "Q17/17 P6045"};
    EXPECT_EQ(ecran(), attendu);
    // The conventional phase is written in blue once the conventional Pi is shown.
    EXPECT_EQ(champ(Fen, "TxtPc")->palette().color(QPalette::Text), CouleurVB(0xFF0000));
}

TEST_F(FiltreEnPi, NonALaQuestionDuChargementLaisseUnPi)
{
    reponse = Reponse::Non;
    ouvrir();
    EXPECT_EQ(schema(), "ConvPi");
    EXPECT_EQ(typeVu(), "Filtre en Pi / Filtre en Pi");
    EXPECT_EQ(texte(Fen, "TxtC1"), "376.092");
    EXPECT_EQ(texte(Fen, "TxtC2"), "6.806");
}

// Editing the frequency: Pscroll goes to Pm (a full recomputation at that
// phase), then to Pc, whose recomputation leaves the network on screen.
TEST_F(FiltreEnPi, ChaineDUneNouvelleFrequence)
{
    ouvrir();
    suivre();
    saisir(Fen, "TxtFreq", "7.1");
    EXPECT_EQ(m_trace, QStringList({"P6000", "P6045"}));
    EXPECT_EQ(schema(), "ConvPi");
    EXPECT_EQ(texte(Fen, "TxtXa"), "-115.465");
    EXPECT_EQ(texte(Fen, "TxtC1"), "194.137");
    EXPECT_EQ(texte(Fen, "TxtL1"), "1.95");
}

// Declining the question puts the list back on the network shown, without
// asking again or recomputing; the list then takes the same entry afresh.
TEST_F(FiltreEnPi, NonRemetLaListeSurLeReseauAffiche)
{
    ouvrir();
    const QStringList avant = ecran();
    suivre();
    reponse = Reponse::Non;
    cliquerType(1);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].titre, "Filtre en T");
    EXPECT_TRUE(messages[1].texte.contains("\tP > Pm ==> T conventionnel\n"));
    EXPECT_TRUE(messages[1].texte.contains("\tP <Pm ==> T non conventionnel\n\n"));
    EXPECT_EQ(typeVu(), "Filtre en Pi / Filtre en Pi");
    EXPECT_EQ(ecran(), avant);
    EXPECT_TRUE(m_trace.isEmpty());

    // The next recomputation keeps the Pi network.
    saisir(Fen, "TxtFreq", "3.665 ");
    EXPECT_EQ(ecran(), avant);

    // Clicked again, the T entry asks again, and is taken on Yes.
    reponse = Reponse::Oui;
    cliquerType(1);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].titre, "Filtre en T");
    EXPECT_EQ(typeVu(), "Filtre en T / Filtre en T");
    EXPECT_EQ(schema(), "ConvT");
    const QStringList t = {"L1 µH", "0.068", "C pF", "377.77", "L2 µH", "3.76"};
    EXPECT_EQ(QStringList({texte(Fen, "LblC1"), texte(Fen, "TxtC1"), texte(Fen, "LblL1"), texte(Fen, "TxtL1"),
                           texte(Fen, "LblC2"), texte(Fen, "TxtC2")}),
              t);
    for (const char* n : {"TxtX1", "TxtX2", "TxtX3", "LblX1"}) EXPECT_TRUE(visible(n)) << n;
    for (const char* n : {"TxtXa", "TxtXb", "TxtXc", "LblXa"}) EXPECT_FALSE(visible(n)) << n;
}

// From the L network, a declined Pi leaves the L network and its locked
// scroll bars.
TEST_F(FiltreEnPi, NonDepuisLeFiltreEnLGardeLeL)
{
    ouvrir();
    choisirType(2);
    const QStringList enL = ecran();
    reponse = Reponse::Non;
    choisirType(0);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].titre, "Filtre en Pi");
    EXPECT_EQ(typeVu(), "Filtre en L / Filtre en L");
    EXPECT_EQ(ecran(), enL);
    EXPECT_EQ(schema(), "Lnet");
    EXPECT_FALSE(barre("Qscroll")->isEnabled());
    EXPECT_FALSE(barre("Pscroll")->isEnabled());
    saisir(Fen, "TxtFreq", "3.665 ");
    EXPECT_EQ(ecran(), enL);
}

TEST_F(FiltreEnPi, QCinqPuisPhaseTrenteDegres)
{
    ouvrir();
    suivre();
    deplacer("Qscroll", 50);
    // Pm first, then Pc; the Q handler ends last.
    EXPECT_EQ(m_trace, QStringList({"P6000", "P13054", "Q50"}));
    EXPECT_EQ(texte(Fen, "TxtQ"), "5");
    EXPECT_EQ(texte(Fen, "TxtQc"), "5");
    EXPECT_EQ(texte(Fen, "LblP"), "P :  130.54");
    EXPECT_EQ(schema(), "ConvPi");

    deplacer("Pscroll", 3000);
    EXPECT_EQ(texte(Fen, "LblP"), "P :  30");
    EXPECT_EQ(schema(), "UnconvPi");
    const QStringList pi = {"-88.185", "49.999", "68.301", "C1 pF", "492.435", "L1 µH", "2.171", "L2 µH", "2.966"};
    EXPECT_EQ(QStringList({texte(Fen, "TxtXa"), texte(Fen, "TxtXb"), texte(Fen, "TxtXc"), texte(Fen, "LblC1"),
                           texte(Fen, "TxtC1"), texte(Fen, "LblL1"), texte(Fen, "TxtL1"), texte(Fen, "LblC2"),
                           texte(Fen, "TxtC2")}),
              pi);
}

TEST_F(FiltreEnPi, TNonConventionnelATrenteDegres)
{
    ouvrir();
    choisirType(1);
    // Answered Yes: the conventional T of the defaults at once.
    EXPECT_EQ(schema(), "ConvT");
    EXPECT_EQ(QStringList({texte(Fen, "TxtX1"), texte(Fen, "TxtX2"), texte(Fen, "TxtX3"), texte(Fen, "TxtC1"),
                           texte(Fen, "TxtL1"), texte(Fen, "TxtC2"), texte(Fen, "LblP")}),
              QStringList({"1.567", "-114.952", "86.606", "0.068", "377.77", "3.76", "P :  60.45"}));
    deplacer("Qscroll", 50);
    deplacer("Pscroll", 3000);
    EXPECT_EQ(schema(), "UnconvT");
    const QStringList t = {"C1 pF", "296.602", "C2 pF", "217.128", "L1 µH", "4.924"};
    EXPECT_EQ(QStringList({texte(Fen, "LblC1"), texte(Fen, "TxtC1"), texte(Fen, "LblL1"), texte(Fen, "TxtL1"),
                           texte(Fen, "LblC2"), texte(Fen, "TxtC2")}),
              t);
}

TEST_F(FiltreEnPi, FiltreEnL)
{
    ouvrir();
    choisirType(2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].titre, "Filtre en L");
    EXPECT_EQ(messages[1].texte, "Un filtre en L nécessite que P = Pm et Q = Qm.\n\n"
                                 "Vous ne pourrez modifier ni le déphasage ni la qualité\n\n"
                                 "Voulez vous continuer ?");
    EXPECT_EQ(schema(), "Lnet");
    for (const char* n : {"TxtXa", "TxtXb", "LblXa", "LblXb", "TxtC1", "TxtL1"}) EXPECT_TRUE(visible(n)) << n;
    for (const char* n : {"TxtXc", "LblXc", "TxtC2", "LblC2", "TxtX1", "TxtX2", "TxtX3"})
        EXPECT_FALSE(visible(n)) << n;
    EXPECT_EQ(texte(Fen, "TxtC1"), "376.092");
    EXPECT_EQ(texte(Fen, "TxtL1"), "3.777");
    EXPECT_FALSE(barre("Qscroll")->isEnabled());
    EXPECT_FALSE(barre("Pscroll")->isEnabled());

    // Back to Pi: the scroll bars open again and C2 comes back.
    choisirType(0);
    EXPECT_TRUE(barre("Qscroll")->isEnabled());
    EXPECT_TRUE(barre("Pscroll")->isEnabled());
    EXPECT_EQ(schema(), "ConvPi");
    EXPECT_TRUE(visible("TxtC2"));
    EXPECT_EQ(texte(Fen, "TxtC2"), "6.806");
}

// R close to r: the unconventional Pi has the larger Q and wins.
TEST_F(FiltreEnPi, RProcheDer)
{
    ouvrir();
    saisir(Fen, "TxtRin", "60");
    EXPECT_EQ(texte(Fen, "TxtT"), "1.2");
    EXPECT_EQ(texte(Fen, "LblP"), "P :  3.2");
    EXPECT_EQ(texte(Fen, "TxtQc"), "1.74");
    EXPECT_NEAR(LectureSouple(texte(Fen, "TxtQu")), 16.17, 0.005);
    EXPECT_EQ(schema(), "UnconvPi");
    EXPECT_EQ(barre("Qscroll")->Min(), 4);

    deplacer("Qscroll", 10);
    EXPECT_EQ(texte(Fen, "TxtQc"), "1");
    EXPECT_NEAR(LectureSouple(texte(Fen, "TxtQu")), 8.90, 0.005);
    EXPECT_EQ(texte(Fen, "LblP"), "P :  5.77");
    EXPECT_EQ(schema(), "UnconvPi");
}

// Qm x 10 = 2.5 exactly: the scroll minimum goes to the even neighbour.
TEST_F(FiltreEnPi, MinimumDeQArrondiAuPair)
{
    ouvrir();
    saisir(Fen, "TxtRin", "53.125");
    EXPECT_EQ(texte(Fen, "TxtQm"), "0.25");
    EXPECT_EQ(barre("Qscroll")->Min(), 2);
}

TEST_F(FiltreEnPi, RInferieurArAttendLeRecalcul)
{
    ouvrir();
    const QStringList avant = ecran();
    saisir(Fen, "TxtRin", "40");
    EXPECT_EQ(ecran(), avant);
    EXPECT_EQ(messages.size(), 1u);

    saisir(Fen, "TxtFreq", "7");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].texte, "R doit être strictement supérieur à r");
    EXPECT_EQ(messages[1].boutons, Boutons::Ok);
    EXPECT_EQ(messages[1].titre, "Ondaric");
    EXPECT_EQ(schema(), "");
    for (const char* n : {"TxtXa", "TxtXb", "TxtXc", "TxtX1"}) EXPECT_FALSE(visible(n)) << n;
    EXPECT_EQ(texte(Fen, "TxtQc"), "");
    EXPECT_EQ(texte(Fen, "TxtQu"), "");
    // The components keep their last values.
    EXPECT_EQ(texte(Fen, "TxtC1"), "376.092");
}

// The box shows over the window as the calculation left it: its results
// already hidden, though the chain that hid them has not ended.
TEST_F(FiltreEnPi, LeMessageRInferieurArMontreLesResultatsCaches)
{
    ouvrir();
    saisir(Fen, "TxtRin", "40");
    QString vuAuMessage;
    Messages::setRepondeur([&](const QString& message, Boutons, const QString&) {
        if (message.startsWith("R doit"))
            vuAuMessage = QString("%1|%2|%3").arg(schema(), visible("TxtXa") ? "Xa" : "", texte(Fen, "TxtQc"));
        return Reponse::Ok;
    });
    saisir(Fen, "TxtFreq", "7");
    EXPECT_EQ(vuAuMessage, "||");
}

// Answering the type question with R below r used to draw the network of
// the previous inputs over the hidden results.
TEST_F(FiltreEnPi, RInferieurArEtChoixDuTypeNeDessinePasDAncienReseau)
{
    ouvrir();
    saisir(Fen, "TxtRin", "40");
    choisirType(1);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].texte, "R doit être strictement supérieur à r");
    EXPECT_EQ(schema(), "");
    for (const char* n : {"TxtXa", "TxtX1", "TxtX2", "TxtX3"}) EXPECT_FALSE(visible(n)) << n;
}

// Inputs that give no network leave the previous results as they are:
// no division by zero, no endless raising of Q, nothing that is not a number.
// (N, T, Pm and Qm follow R and r whenever they are finite.)
TEST_F(FiltreEnPi, EntreesSansReseauGardentLesResultats)
{
    struct Cas {
        const char* champ;
        const char* texte;
    };
    const Cas cas[] = {
        {"TxtFreq", "abc"},             // unreadable: no recomputation at all
        {"TxtFreq", "0"},               // no angular frequency
        {"TxtFreq", "1E-320"},          // nor here, once multiplied out
        {"TxtRout", "0"},               // R / r infinite
        {"TxtRin", "50.0000005"},       // unconventional phase too small for the scroll bar
        {"TxtRin", "50.00000000001"},   // even the phase of the L network is
        {"TxtRin", "1E300"},            // Q far past the scroll bar's end
    };
    for (const Cas& c : cas) {
        ouvrir();
        const QStringList avant = ecran().mid(4);
        saisir(Fen, c.champ, c.texte);
        if (QString(c.champ) != "TxtFreq") saisir(Fen, "TxtFreq", "3.665 ");
        EXPECT_EQ(ecran().mid(4), avant) << c.champ << " " << c.texte;
        // Moved by the user, the scroll bars bring no result either.
        deplacer("Qscroll", 40);
        deplacer("Pscroll", 500);
        EXPECT_TRUE(barre("Pscroll")->Value() >= 1);
        sansNanNiInf();
    }
}

// With R equal to r (Pu never leaves 0) or below it (square roots of
// negative numbers), moving a scroll bar reaches the recomputation without
// its R > r test: it must end, and show nothing.
TEST_F(FiltreEnPi, BarresDeplaceesSansRSuperieurAr)
{
    for (const char* R : {"50", "40"}) {
        ouvrir();
        messages.clear();
        saisir(Fen, "TxtRin", R);
        saisir(Fen, "TxtFreq", "3.6");
        ASSERT_EQ(messages.size(), 1u) << R;
        deplacer("Qscroll", 30);
        deplacer("Pscroll", 9000);
        // Only the handlers' own echo of the positions changes.
        EXPECT_EQ(texte(Fen, "TxtQ"), "3") << R;
        EXPECT_EQ(texte(Fen, "LblP"), "P :  90") << R;
        EXPECT_EQ(schema(), "") << R;
        EXPECT_EQ(texte(Fen, "TxtQc"), "") << R;
        EXPECT_FALSE(visible("TxtXa")) << R;
        EXPECT_EQ(messages.size(), 1u) << R;
        sansNanNiInf();
    }
}

// An R or r that is not a number stops every recomputation as an empty one
// does: the frequency, the scroll bars and the list used to design the
// network from the value of the last number typed there.
TEST_F(FiltreEnPi, RourIllisibleArreteLeCalculCommeVide)
{
    struct Cas {
        const char* champ;
        const char* illisible;
        const char* valide;
    };
    const Cas cas[] = {
        {"TxtRin", "abc", "200"},
        {"TxtRin", "", "200"},
        {"TxtRin", "  ", "200"},
        {"TxtRout", "abc", "50"},
        {"TxtRout", "5O", "50"},
    };
    const auto composants = [this] {
        return QStringList({texte(Fen, "LblC1"), texte(Fen, "TxtC1"), texte(Fen, "LblL1"), texte(Fen, "TxtL1"),
                            texte(Fen, "LblC2"), texte(Fen, "TxtC2")});
    };
    for (const Cas& c : cas) {
        const QString quoi = QString("%1 «%2»").arg(c.champ, c.illisible);
        ouvrir();
        messages.clear();
        const auto resteSur = [&](const QStringList& avant, const char* apres) {
            EXPECT_EQ(composants(), avant) << quoi.toStdString() << ", " << apres;
            EXPECT_EQ(schema(), "") << quoi.toStdString() << ", " << apres;
            EXPECT_FALSE(visible("TxtXa")) << quoi.toStdString() << ", " << apres;
            EXPECT_FALSE(visible("TxtX1")) << quoi.toStdString() << ", " << apres;
            EXPECT_EQ(texte(Fen, "TxtQc"), "") << quoi.toStdString() << ", " << apres;
            EXPECT_EQ(texte(Fen, "TxtN"), "100") << quoi.toStdString() << ", " << apres;
        };

        saisir(Fen, c.champ, c.illisible);
        saisir(Fen, "TxtFreq", "4.0315");
        resteSur({"C1 pF", "376.092", "L1 µH", "3.777", "C2 pF", "6.806"}, "fréquence");
        saisir(Fen, c.champ, c.valide);
        EXPECT_EQ(schema(), "ConvPi") << quoi.toStdString();
        const QStringList a4MHz = {"C1 pF", "341.902", "L1 µH", "3.434", "C2 pF", "6.187"};
        EXPECT_EQ(composants(), a4MHz) << quoi.toStdString();

        saisir(Fen, c.champ, c.illisible);
        deplacer("Qscroll", 50);
        resteSur(a4MHz, "Q");
        deplacer("Pscroll", 3000);
        resteSur(a4MHz, "P");
        choisirType(1);
        resteSur(a4MHz, "liste");
        // Only the type question: no "R doit être..." for a missing value.
        EXPECT_EQ(messages.size(), 1u) << quoi.toStdString();

        // The value typed again designs the T at the Q chosen meanwhile.
        saisir(Fen, c.champ, c.valide);
        EXPECT_EQ(schema(), "ConvT") << quoi.toStdString();
        EXPECT_EQ(texte(Fen, "TxtQ"), "5") << quoi.toStdString();
        EXPECT_EQ(texte(Fen, "LblP"), "P :  130.54") << quoi.toStdString();
        sansNanNiInf();
    }
}

// R typed while r shows no number (or the reverse) leaves N, T, Pm and Qm,
// which they would compute from the r of an earlier text, as they are.
TEST_F(FiltreEnPi, LAutreResistanceIllisibleNeDonneNiNniT)
{
    ouvrir();
    saisir(Fen, "TxtRout", "abc");
    saisir(Fen, "TxtRin", "300");
    EXPECT_EQ(texte(Fen, "TxtN"), "100");
    EXPECT_EQ(texte(Fen, "TxtT"), "4");
    EXPECT_EQ(texte(Fen, "TxtC1"), "376.092");
    saisir(Fen, "TxtRout", "50");
    EXPECT_EQ(texte(Fen, "TxtT"), "6");
    EXPECT_EQ(schema(), "ConvPi");

    saisir(Fen, "TxtRin", "abc");
    saisir(Fen, "TxtRout", "20");
    EXPECT_EQ(texte(Fen, "TxtT"), "6");
    saisir(Fen, "TxtRin", "300");
    EXPECT_EQ(texte(Fen, "TxtT"), "15");
    EXPECT_EQ(schema(), "ConvPi");
}
