#include "appli.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/MDIOndaric.h"

namespace {

const QString F = QStringLiteral("AntennesLPDA1");

// Every control whose visibility the steps and the browser change.
const QStringList Pilotes = {"BtnCalculer1", "BtnSuite1",     "BtnRetour1",    "BtnCalculer2", "BtnSuite2",
                             "BtnRetour2",   "BtnCalculer3",  "BtnSuite3",     "BtnRetour3",   "BtnAfficher",
                             "BtnPrecedent", "BtnSuivant",    "BtnRetour4",    "Frame1",       "Text1",
                             "Text2",        "LblDimBrin",    "LblEspacement", "LblDiamètre",  "TxtLongBrin",
                             "TxtEspacement", "TxtDiamètre"};

const QStringList Navigateur = {"LblDimBrin", "LblEspacement", "LblDiamètre",
                                "TxtLongBrin", "TxtEspacement", "TxtDiamètre"};

const QStringList JusquAuNavigateur = {"BtnCalculer1", "BtnSuite1", "BtnCalculer2", "BtnSuite2",
                                       "BtnCalculer3", "BtnSuite3", "BtnAfficher"};

} // namespace

class Lpda1 : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu("mnuLPDA");
        ASSERT_NE(fenetre(F), nullptr);
    }

    void marcher(const QStringList& boutons)
    {
        for (const QString& b : boutons) cliquer(F, b);
    }

    std::set<QString> visibles() const
    {
        std::set<QString> v;
        for (const QString& nom : Pilotes) {
            auto* w = controle<QWidget>(F, nom);
            EXPECT_NE(w, nullptr) << nom.toStdString();
            if (w && !w->isHidden()) v.insert(nom);
        }
        return v;
    }

    // The element the browser shows: length caption, length, spacing
    // caption, spacing, diameter caption, diameter.
    QStringList element() const
    {
        return {texte(F, "LblDimBrin"),    texte(F, "TxtLongBrin"), texte(F, "LblEspacement"),
                texte(F, "TxtEspacement"), texte(F, "LblDiamètre"), texte(F, "TxtDiamètre")};
    }

    void effacerEtTaper(const QString& nom, const QString& t)
    {
        QLineEdit* c = champ(F, nom);
        c->setFocus();
        while (!c->text().isEmpty()) QTest::keyClick(c, Qt::Key_Backspace);
        taper(F, nom, t);
    }
};

TEST_F(Lpda1, OuvertureAvecLaConceptionParDefaut)
{
    EXPECT_EQ(action("mnuLPDA")->text(), "Antenne Log Périodique (LPDA)");
    Feuille* f = fenetre(F);
    EXPECT_EQ(f->Caption(), "Eléments de base pour le calcul de la LPDA");
    EXPECT_FLOAT_EQ(f->Top(), (principale()->Height() - f->Height()) / 2.0f);
    EXPECT_FLOAT_EQ(f->Left(), (principale()->Width() - f->Width()) / 2.0f);
    EXPECT_TRUE(messages.empty());

    const std::pair<const char*, const char*> attendus[] = {
        {"TxtFreqMin", "10"},          {"TxtFreqMax", "30"},
        {"TxtTheta", "0.8"},           {"TxtRhoOpt", " 0.1434"},
        {"TxtRho", "0.1"},             {"TxtLonBoom", " 12.084"},
        {"TxtNbrElements", " 9"},      {"TxtZt", "Epingle HF"},
        {"TxtRZero", "150"},           {"TxtDiamElement1", "5"},
        {"TxtRhoPrime", " 0.1118"},    {"TxtZ0", " 211.8"},
        {"LblBalun", "Balun 1/ 3"},    {"TxtDiamExtBoom", "50"},
        {"TxtS", " 146.341034168412"}, {"LblDimBrin", "Longueur du brin  1 en m"},
        {"TxtLongBrin", " 14.996"},    {"LblEspacement", ""},
        {"TxtEspacement", " 0"},       {"TxtDiamètre", " 29.8"},
    };
    for (const auto& [nom, valeur] : attendus) EXPECT_EQ(texte(F, nom), valeur) << nom;

    EXPECT_EQ(visibles(), (std::set<QString>{"BtnCalculer1", "Frame1"}));
    EXPECT_TRUE(controle<Option>(F, "OptRho")->isChecked());
    EXPECT_FALSE(controle<Option>(F, "OptRhoOpt")->isChecked());
    EXPECT_FALSE(champ(F, "TxtRho")->isReadOnly());
    EXPECT_TRUE(champ(F, "TxtLonBoom")->isReadOnly());
    EXPECT_EQ(controle<QPlainTextEdit>(F, "Text2")->toPlainText(),
              "En HF, court-circuiter l'élément le plus long par une \n"
              "épingle de 6\" (0,1524m) de longueur non pliée\n\n"
              "En VHF et UHF :  Zt = LambdaMax/8\n");
}

TEST_F(Lpda1, VisibiliteApresChaqueSuiteDeBoutons)
{
    const std::set<QString> notes = {"Text1", "Text2"};
    auto avec = [](std::set<QString> a, const std::set<QString>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    const std::set<QString> navigateur(Navigateur.begin(), Navigateur.end());
    struct Cas {
        QStringList clics;
        std::set<QString> attendus;
    };
    const QStringList etape3 = {"BtnCalculer1", "BtnSuite1", "BtnCalculer2", "BtnSuite2", "BtnCalculer3"};
    const Cas cas[] = {
        {{"BtnCalculer1"}, avec({"BtnRetour1", "BtnSuite1"}, notes)},
        {{"BtnCalculer1", "BtnRetour1"}, avec({"BtnCalculer1"}, notes)},
        {{"BtnCalculer1", "BtnSuite1"}, avec({"BtnCalculer2"}, notes)},
        {{"BtnCalculer1", "BtnSuite1", "BtnCalculer2"}, avec({"BtnSuite2", "BtnRetour2"}, notes)},
        {{"BtnCalculer1", "BtnSuite1", "BtnCalculer2", "BtnRetour2"}, avec({"BtnCalculer1"}, notes)},
        {{"BtnCalculer1", "BtnSuite1", "BtnCalculer2", "BtnSuite2"}, avec({"BtnCalculer3"}, notes)},
        {etape3, avec({"BtnSuite3", "BtnRetour3"}, notes)},
        {etape3 + QStringList{"BtnRetour3"}, avec({"BtnCalculer2", "BtnRetour2"}, notes)},
        {etape3 + QStringList{"BtnRetour3", "BtnRetour2"}, avec({"BtnCalculer1"}, notes)},
        {etape3 + QStringList{"BtnSuite3"}, {"BtnAfficher", "BtnPrecedent", "BtnSuivant", "BtnRetour4", "Frame1"}},
        {JusquAuNavigateur, avec({"BtnAfficher", "BtnPrecedent", "BtnSuivant", "BtnRetour4", "Frame1"}, navigateur)},
        {JusquAuNavigateur + QStringList{"BtnRetour4"}, {"BtnCalculer3", "BtnRetour3", "Frame1"}},
        // Back from the browser and forward again: the browser stays hidden
        // until "Afficher".
        {JusquAuNavigateur + QStringList{"BtnRetour4", "BtnCalculer3", "BtnSuite3"},
         {"BtnAfficher", "BtnPrecedent", "BtnSuivant", "BtnRetour4", "Frame1"}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.clics.join(' ').toStdString());
        menu("mnuLPDA"); // loaded afresh for every sequence
        marcher(k.clics);
        EXPECT_EQ(visibles(), k.attendus);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Lpda1, NavigateurDesElements)
{
    marcher(JusquAuNavigateur);
    EXPECT_EQ(element(), QStringList({"Longueur du brin  1 en m", " 14.996", "", " 0", "Diamètre du brin  1 en mm",
                                      " 29.8"}));
    cliquer(F, "BtnPrecedent"); // already on the first element
    EXPECT_EQ(texte(F, "LblDimBrin"), "Longueur du brin  1 en m");
    cliquer(F, "BtnSuivant");
    EXPECT_EQ(element(), QStringList({"Longueur du brin  2 en m", " 11.996", "Espacement des brins  1 et  2 en mm",
                                      " 2999.23", "Diamètre du brin  2 en mm", " 23.84"}));
    for (int i = 0; i < 10; ++i) cliquer(F, "BtnSuivant"); // stops on element 9
    EXPECT_EQ(element(), QStringList({"Longueur du brin  9 en m", " 2.515", "Espacement des brins  8 et  9 en mm",
                                      " 628.98", "Diamètre du brin  9 en mm", " 5"}));
    cliquer(F, "BtnPrecedent");
    EXPECT_EQ(texte(F, "TxtLongBrin"), " 3.144");
}

TEST_F(Lpda1, Etape3RelanceeAvecUnAutreBoom)
{
    marcher(JusquAuNavigateur);
    cliquer(F, "BtnSuivant");
    const QStringList avant = element();
    marcher({"BtnRetour4"});
    saisir(F, "TxtDiamExtBoom", "30");
    marcher({"BtnCalculer3", "BtnSuite3", "BtnAfficher", "BtnSuivant"});
    EXPECT_EQ(texte(F, "TxtS"), " 87.804620501047");
    EXPECT_EQ(element(), avant);
    EXPECT_TRUE(messages.empty());
}

// Theta 0.96 gives 33 elements: the browser walks all of them.
TEST_F(Lpda1, TrenteTroisElements)
{
    saisir(F, "TxtTheta", "0.96");
    marcher({"BtnCalculer1"});
    EXPECT_EQ(texte(F, "TxtNbrElements"), " 33");
    marcher({"BtnSuite1", "BtnCalculer2", "BtnSuite2", "BtnCalculer3", "BtnSuite3", "BtnAfficher"});
    for (int i = 0; i < 40; ++i) cliquer(F, "BtnSuivant");
    EXPECT_EQ(element(), QStringList({"Longueur du brin  33 en m", " 4.061", "Espacement des brins  32 et  33 en mm",
                                      " 846.09", "Diamètre du brin  33 en mm", " 5"}));
}

TEST_F(Lpda1, ToucheDesChampsDeFrequence)
{
    taper(F, "TxtFreqMin", "a");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, "La saisie doit être exclusivement numérique");
    EXPECT_EQ(texte(F, "TxtFreqMin"), "10"); // the refused key is not inserted

    // Backspace takes the last character wherever the caret is, and does
    // nothing on an empty field.
    QLineEdit* max = champ(F, "TxtFreqMax");
    max->setFocus();
    max->setCursorPosition(0);
    QTest::keyClick(max, Qt::Key_Backspace);
    EXPECT_EQ(max->text(), "3");
    QTest::keyClick(max, Qt::Key_Backspace);
    QTest::keyClick(max, Qt::Key_Backspace);
    EXPECT_EQ(max->text(), "");
    taper(F, "TxtFreqMax", "14.5");
    EXPECT_EQ(max->text(), "14.5");
    EXPECT_EQ(messages.size(), 1u);
}

// Step 2 takes the lowest frequency as it stands after the last keystroke.
TEST_F(Lpda1, Etape2PrendLaFrequenceTapeeEnDernier)
{
    marcher({"BtnCalculer1", "BtnSuite1"});
    effacerEtTaper("TxtFreqMin", "20");
    marcher({"BtnCalculer2", "BtnSuite2", "BtnCalculer3", "BtnSuite3", "BtnAfficher", "BtnSuivant"});
    EXPECT_EQ(texte(F, "TxtLongBrin"), " 5.998");
    EXPECT_EQ(texte(F, "TxtEspacement"), " 1499.61");
    EXPECT_EQ(texte(F, "TxtS"), " 166.140189144501");
    EXPECT_TRUE(messages.empty());
}

TEST_F(Lpda1, MessagesDeLEtape1)
{
    struct Cas {
        const char *fmin, *fmax, *message, *maxApres;
    };
    const Cas cas[] = {
        {"30", "30", "La fréquence max doit être supérieure à la fréquence min !!!", ""},
        {"0", "30", "La fréquence min doit être supérieure à 0 !!!", "30"},
        {"-2", "30", "La fréquence min doit être supérieure à 0 !!!", "30"},
        {"10", "30a", "La saisie doit être exclusivement numérique", "30a"},
        {"1e-50", "1e50", "Plus de 1000 éléments : réduire l'écart entre les fréquences ou Theta", "1e50"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::string(k.fmin) + " / " + k.fmax);
        menu("mnuLPDA");
        messages.clear();
        saisir(F, "TxtFreqMin", k.fmin);
        saisir(F, "TxtFreqMax", k.fmax);
        cliquer(F, "BtnCalculer1");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].texte, k.message);
        EXPECT_EQ(texte(F, "TxtFreqMax"), k.maxApres);
        // Nothing else changes: the previous results and the step stay.
        EXPECT_EQ(texte(F, "TxtLonBoom"), " 12.084");
        EXPECT_EQ(texte(F, "TxtNbrElements"), " 9");
        EXPECT_EQ(visibles(), (std::set<QString>{"BtnCalculer1", "Frame1"}));
    }
}

TEST_F(Lpda1, StubEnVhf)
{
    saisir(F, "TxtFreqMin", "50");
    saisir(F, "TxtFreqMax", "150");
    cliquer(F, "BtnCalculer1");
    EXPECT_EQ(texte(F, "TxtZt"), " 74.98 cm");
    EXPECT_EQ(texte(F, "TxtLonBoom"), " 2.416");
    saisir(F, "TxtFreqMin", "14");
    saisir(F, "TxtFreqMax", "30");
    marcher({"BtnRetour1", "BtnCalculer1"});
    EXPECT_EQ(texte(F, "TxtZt"), "Epingle HF");
}

TEST_F(Lpda1, ThetaEtRho)
{
    // Rho Optimum follows Theta into the locked Rho field.
    cliquer(F, "OptRhoOpt");
    EXPECT_TRUE(champ(F, "TxtRho")->isReadOnly());
    EXPECT_EQ(texte(F, "TxtRho"), "0.1");
    saisir(F, "TxtTheta", "0.9");
    EXPECT_EQ(texte(F, "TxtRhoOpt"), " 0.1677");
    EXPECT_EQ(texte(F, "TxtRho"), " 0.1677");
    cliquer(F, "BtnCalculer1");
    EXPECT_EQ(texte(F, "TxtNbrElements"), " 16");
    EXPECT_EQ(texte(F, "TxtLonBoom"), " 39.929");

    // Theta out of range is ignored.
    saisir(F, "TxtTheta", "0.7");
    EXPECT_EQ(texte(F, "TxtRhoOpt"), " 0.1677");

    // Back to a typed Rho: the field is emptied. A Rho above the optimum
    // is out of range until a larger Theta raises the optimum over it.
    cliquer(F, "OptRho");
    EXPECT_FALSE(champ(F, "TxtRho")->isReadOnly());
    EXPECT_EQ(texte(F, "TxtRho"), "");
    saisir(F, "TxtTheta", "0.8");
    saisir(F, "TxtRho", "0.15");  // above 0.1434
    saisir(F, "TxtTheta", "0.9"); // optimum 0.1677: 0.15 is in range
    marcher({"BtnRetour1", "BtnCalculer1"});
    EXPECT_EQ(texte(F, "TxtNbrElements"), " 16");
    EXPECT_EQ(texte(F, "TxtLonBoom"), " 35.391");
    EXPECT_TRUE(messages.empty());
}

// No step runs on a Theta or a Rho that its field no longer shows: a text
// out of range stops step 1 with the message for a missing value, the focus
// on that field, and the results and the step stay. Each case starts from
// Theta 0.9, Rho 0.1 (15 elements), then types the fault and Fmax 28.
TEST_F(Lpda1, UnThetaOuUnRhoHorsPlageArreteLEtape1)
{
    const char* theta = "Vous devez renseigner le Theta";
    const char* rho = "Vous devez renseigner Rho";
    struct Cas {
        const char* quoi;
        std::vector<std::pair<const char*, const char*>> saisies;
        const char *message, *focus;
    };
    const Cas cas[] = {
        {"Theta below its range", {{"TxtTheta", "0.7"}}, theta, "TxtTheta"},
        {"Theta above its range", {{"TxtTheta", "0.99"}}, theta, "TxtTheta"},
        {"Theta emptied", {{"TxtTheta", ""}}, theta, "TxtTheta"},
        {"Rho emptied", {{"TxtRho", ""}}, rho, "TxtRho"},
        {"Rho below 0.05", {{"TxtRho", "0.04"}}, rho, "TxtRho"},
        {"Rho above the optimum", {{"TxtRho", "0.2"}}, rho, "TxtRho"},
        {"Rho left above a smaller optimum", {{"TxtRho", "0.15"}, {"TxtTheta", "0.8"}}, rho, "TxtRho"},
        {"both", {{"TxtRho", ""}, {"TxtTheta", "abc"}}, theta, "TxtTheta"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        menu("mnuLPDA");
        saisir(F, "TxtTheta", "0.9");
        marcher({"BtnCalculer1", "BtnRetour1"});
        ASSERT_EQ(texte(F, "TxtNbrElements"), " 15");
        for (const auto& [nom, t] : k.saisies) saisir(F, nom, t);
        saisir(F, "TxtFreqMax", "28");
        messages.clear();
        cliquer(F, "BtnCalculer1");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].texte, k.message);
        EXPECT_EQ(fenetre(F)->focusWidget(), champ(F, k.focus));
        EXPECT_EQ(texte(F, "TxtNbrElements"), " 15");
        EXPECT_EQ(texte(F, "TxtLonBoom"), " 22.893");
        EXPECT_EQ(visibles(), (std::set<QString>{"BtnCalculer1", "Text1", "Text2"}));

        // Both typed in range again: the design follows what they show.
        saisir(F, "TxtTheta", "0.9");
        saisir(F, "TxtRho", "0.1");
        messages.clear();
        cliquer(F, "BtnCalculer1");
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(texte(F, "TxtNbrElements"), " 14");
        EXPECT_EQ(texte(F, "TxtLonBoom"), " 22.386");
    }
}

// "Rho Optimum" over a Rho the locked field could no longer be corrected
// in writes the optimum of the Theta shown; over a Rho in range it changes
// nothing until Theta does.
TEST_F(Lpda1, RhoOptimumSurUnRhoInutilisable)
{
    for (const char* rho : {"", "0.2"}) {
        SCOPED_TRACE(rho);
        menu("mnuLPDA");
        saisir(F, "TxtRho", rho);
        cliquer(F, "OptRhoOpt");
        EXPECT_EQ(texte(F, "TxtRho"), " 0.1434");
        cliquer(F, "BtnCalculer1");
        EXPECT_EQ(texte(F, "TxtLonBoom"), " 17.892");
        EXPECT_EQ(texte(F, "TxtNbrElements"), " 9");
    }
    EXPECT_TRUE(messages.empty());

    // With Theta out of range there is no optimum to take: Theta's message,
    // and the optimum follows once Theta is in range.
    cliquer(F, "OptRho");
    saisir(F, "TxtTheta", "0.7");
    cliquer(F, "OptRhoOpt");
    EXPECT_EQ(texte(F, "TxtRho"), "");
    marcher({"BtnRetour1", "BtnCalculer1"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, "Vous devez renseigner le Theta");
    saisir(F, "TxtTheta", "0.9");
    EXPECT_EQ(texte(F, "TxtRho"), " 0.1677");
}

// Step 2 reads Theta and Rho as they stand: out of range, it stops with the
// same messages and keeps its results.
TEST_F(Lpda1, UnThetaOuUnRhoHorsPlageArreteLEtape2)
{
    marcher({"BtnCalculer1", "BtnSuite1"});
    saisir(F, "TxtRZero", "75");
    const std::pair<const char*, const char*> cas[] = {
        {"TxtTheta", "Vous devez renseigner le Theta"},
        {"TxtRho", "Vous devez renseigner Rho"},
    };
    for (const auto& [nom, message] : cas) {
        SCOPED_TRACE(nom);
        const QString avant = texte(F, nom);
        saisir(F, nom, "0.5");
        messages.clear();
        cliquer(F, "BtnCalculer2");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].texte, message);
        EXPECT_EQ(fenetre(F)->focusWidget(), champ(F, nom));
        EXPECT_EQ(texte(F, "TxtZ0"), " 211.8");
        EXPECT_EQ(texte(F, "LblBalun"), "Balun 1/ 3");
        EXPECT_EQ(visibles(), (std::set<QString>{"BtnCalculer2", "Text1", "Text2"}));
        saisir(F, nom, avant);
    }
    messages.clear();
    cliquer(F, "BtnCalculer2");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(texte(F, "TxtZ0"), " 89.35");
    EXPECT_EQ(texte(F, "LblBalun"), "Balun 1/ 1.5");
}

TEST_F(Lpda1, Etape2)
{
    marcher({"BtnCalculer1", "BtnSuite1"});
    saisir(F, "TxtRZero", "75");
    cliquer(F, "BtnCalculer2");
    EXPECT_EQ(texte(F, "LblBalun"), "Balun 1/ 1.5");

    // A zero diameter stops the step with a message; the results stay.
    marcher({"BtnRetour2", "BtnCalculer1", "BtnSuite1"});
    const QString z0 = texte(F, "TxtZ0");
    saisir(F, "TxtDiamElement1", "0");
    cliquer(F, "BtnCalculer2");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, "Le diamètre du dernier élément doit être supérieur à 0");
    EXPECT_EQ(texte(F, "TxtZ0"), z0);
    EXPECT_EQ(visibles(), (std::set<QString>{"BtnCalculer2", "Text1", "Text2"}));
}

TEST_F(Lpda1, BoomsTropProches)
{
    saisir(F, "TxtRZero", "50");
    marcher({"BtnCalculer1", "BtnSuite1", "BtnCalculer2", "BtnSuite2", "BtnCalculer3"});
    EXPECT_EQ(texte(F, "TxtZ0"), " 56.2");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, "Ecartement entre les tubes du boom insuffisant");
    // Only a warning: the spacing is written and the step goes on.
    EXPECT_EQ(texte(F, "TxtS"), " 39.9571229291714");
    EXPECT_FALSE(controle<QWidget>(F, "BtnSuite3")->isHidden());
}

// The window is as tall as what it shows: the browser's band is added below
// step 3 only while the browser is reachable, and at every step the visible
// controls fill the window without clipping or an empty strip at the bottom.
TEST_F(Lpda1, FenetreALaTailleDeCeQuElleMontre)
{
    Feuille* f = fenetre(F);
    const float compacte = f->Height();
    auto cadrage = [&](const char* etat, float hauteur) {
        SCOPED_TRACE(etat);
        EXPECT_FLOAT_EQ(f->Height(), hauteur);
        int bas = 0;
        for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(f)) continue;
            EXPECT_TRUE(f->rect().contains(w->geometry())) << w->objectName().toStdString();
            bas = std::max(bas, w->geometry().bottom());
        }
        EXPECT_GT(bas, f->height() - 20); // no empty strip below the last control
    };
    cadrage("ouverture", compacte);
    marcher({"BtnCalculer1"});
    cadrage("etape 1", compacte);
    marcher({"BtnSuite1", "BtnCalculer2", "BtnSuite2", "BtnCalculer3"});
    cadrage("etape 3", compacte);
    marcher({"BtnSuite3"});
    cadrage("navigateur", compacte + 1920);
    EXPECT_TRUE(controle<QWidget>(F, "LblAideNavigateur")->isVisibleTo(f));
    marcher({"BtnAfficher"});
    cadrage("element 1", compacte + 1920);
    EXPECT_FALSE(controle<QWidget>(F, "LblAideNavigateur")->isVisibleTo(f));
    marcher({"BtnRetour4"});
    cadrage("retour", compacte);
    // Forward again: the hint stands in for the hidden element fields.
    marcher({"BtnCalculer3", "BtnSuite3"});
    EXPECT_TRUE(controle<QWidget>(F, "LblAideNavigateur")->isVisibleTo(f));
}
