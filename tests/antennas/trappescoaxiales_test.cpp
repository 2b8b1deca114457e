/*
 * Tests the coaxial-trap calculation window through the Appli fixture, which opens the window from
 * its menu entry before each test. A test picks a cable in the list, types values, presses
 * "Calculer" and reads the eight result fields as one ordered list. The last six are compared as
 * exact text, while the two reactances are compared only within a tolerance or on a prefix. Later
 * tests post a zero-delay single-shot timer so that an action runs inside the iteration: a second
 * press, typing, closing, deleting or reopening the window. These tests rely on the calculation
 * running the event loop between passes. Each of them checks that calculEnCours() is false
 * afterwards and that the results on screen match what the fields show.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "antennas/AntennesTrappesCoaxiales.h"
#include "appli.h"
#include "common/nombres.h"

namespace {

// Window name passed to every lookup of a window or control in this file.
const QString W = QStringLiteral("AntennesTrappesCoaxiales");

// The order matters: resultats() reads the fields in this order and construction() drops the first
// two, so the two reactances must stay at the front.
const char* const Resultats[] = {"TxtReactanceInductive", "TxtReactanceCapacitive", "TxtInductance",
                                 "TxtCapacitance",        "TxtNombreTours",         "TxtLongueurBobinage",
                                 "TxtLongueurCoaxial",    "TxtLongueurEffective"};

class Trappes : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        menu(QStringLiteral("mnuTrappesCoaxiales"));
    }

    Liste* lst() const { return controle<Liste>(W, QStringLiteral("LstCoax")); }
    // Linear search on the exact item text; selecting the match returns at once. An unknown cable
    // records a non-fatal failure and leaves the selection as it was.
    void choisir(const QString& cable)
    {
        for (int i = 0; i < lst()->count(); ++i)
            if (lst()->List(i) == cable) return lst()->setListIndex(i);
        ADD_FAILURE() << "no cable " << cable.toStdString();
    }
    void calculer() { cliquer(W, QStringLiteral("BtnCalculer")); }
    QStringList resultats() const
    {
        QStringList r;
        for (const char* nom : Resultats) r << texte(W, QString::fromLatin1(nom));
        return r;
    }
    // The six results after the reactances.
    QStringList construction() const { return resultats().mid(2); }
    // A null from fenetre stays null through static_cast, so the ASSERT_NE on fen() still guards
    // tests whose window is gone.
    AntennesTrappesCoaxiales* fen() const { return static_cast<AntennesTrappesCoaxiales*>(fenetre(W)); }
};

TEST_F(Trappes, OuvertureAvecLesResultatsDesDefauts)
{
    ASSERT_NE(fen(), nullptr);
    EXPECT_EQ(fen()->Caption(), "Calcul de trappes en coaxial");
    // 47 entries: the catalogue cables, with "Personnel" last at index 46.
    EXPECT_EQ(lst()->count(), 47);
    EXPECT_EQ(lst()->List(0), "KX3B");
    EXPECT_EQ(lst()->List(19), "RG 58");
    EXPECT_EQ(lst()->List(46), "Personnel");
    EXPECT_EQ(lst()->ListIndex(), 0);
    EXPECT_EQ(texte(W, "TxtFrequence"), "7.1");
    EXPECT_EQ(texte(W, "TxtDiamCoax"), "2.54");
    EXPECT_EQ(texte(W, "TxtCapacitParMetre"), "100");
    EXPECT_EQ(texte(W, "TxtDiamMandrin"), "50");
    EXPECT_EQ(texte(W, "TxtZ"), "50");
    EXPECT_EQ(texte(W, "TxtVF"), "0.659");
    // These values are computed when the window opens, without any press of "Calculer".
    EXPECT_EQ(construction(), QStringList({"3.77", "133.2", "7.75", "19.558", "1331.59", "1170.94"}));
    // At convergence the inductive and capacitive reactances meet, so both are checked against the
    // same value within 0.001.
    EXPECT_NEAR(LectureSouple(texte(W, "TxtReactanceInductive")), 168.341, 0.001);
    EXPECT_NEAR(LectureSouple(texte(W, "TxtReactanceCapacitive")), 168.341, 0.001);
    EXPECT_EQ(texte(W, "LblReference"), "Référence : The ARRL ANTENNA COMPENDIUM Vol.2 Ed.1989 p.100");
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(fen()->calculEnCours());
    EXPECT_EQ(fen()->focusWidget(), champ(W, "TxtFrequence"));
    EXPECT_TRUE(champ(W, "TxtInductance")->isReadOnly());
    EXPECT_FALSE(champ(W, "TxtFrequence")->isReadOnly());
}

TEST_F(Trappes, CablesFrequencesEtMandrins)
{
    struct {
        const char* cable;
        const char *frequence, *mandrin;
        QStringList attendus;
    } const cas[] = {
        {"RG 58", "7.1", "50", {"3.4", "147.8", "8.85", "43.688", "1580.35", "1391.91"}},
        {"RG 17", "7.1", "100", {"2.45", "205.1", "5.39", "119.126", "2118.94", "1864.36"}},
        {"KX3B", "1000", "10", {"0.004", "6.67", "0.4", "1.016", "66.73", "58.41"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cable);
        choisir(QString::fromUtf8(c.cable));
        saisir(W, "TxtFrequence", c.frequence);
        saisir(W, "TxtDiamMandrin", c.mandrin);
        calculer();
        EXPECT_EQ(construction(), c.attendus);
        // Converged reactances agree only on their leading digits, so just the first seven
        // characters of the two texts are compared.
        EXPECT_EQ(texte(W, "TxtReactanceInductive").left(7), texte(W, "TxtReactanceCapacitive").left(7));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Trappes, UnCableRemplitSesValeursEtGardeLeMandrin)
{
    saisir(W, "TxtDiamMandrin", "80");
    choisir("RG 58");
    EXPECT_EQ(texte(W, "TxtDiamCoax"), "4.953");
    EXPECT_EQ(texte(W, "TxtCapacitParMetre"), "93.503937007874");
    EXPECT_EQ(texte(W, "TxtZ"), "53.5");
    EXPECT_EQ(texte(W, "TxtVF"), "0.66");
    EXPECT_EQ(texte(W, "TxtDiamMandrin"), "80");
    // Choosing and typing store values; only "Calculer" computes.
    saisir(W, "TxtFrequence", "14");
    EXPECT_EQ(construction(), QStringList({"3.77", "133.2", "7.75", "19.558", "1331.59", "1170.94"}));
}

TEST_F(Trappes, SansConvergenceUnMessageEtLesResultatsRestent)
{
    struct {
        const char* cable;
        const char* frequence;
        const char* message;
    } const cas[] = {
        {"RG 17", "7.1", "Diamètre de mandrin minimum :  154.68"},
        {"RG 58", "1.8", "Diamètre de mandrin minimum :  34.67"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cable);
        messages.clear();
        // Captured before the cable and frequency change, so after a failed search the
        // construction results must still be the ones from before these edits.
        const QStringList avant = resultats();
        choisir(QString::fromUtf8(c.cable));
        saisir(W, "TxtFrequence", c.frequence);
        calculer();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].texte, QString::fromUtf8(c.message));
        EXPECT_EQ(messages[0].boutons, Boutons::Ok);
        // mid(2) drops the two reactances from avant so that it lines up with construction().
        EXPECT_EQ(construction(), avant.mid(2));
        // The reactances show the last of the 1000 passes.
        EXPECT_NE(texte(W, "TxtReactanceInductive"), avant[0]);
        EXPECT_FALSE(texte(W, "TxtReactanceInductive").isEmpty());
        EXPECT_FALSE(fen()->calculEnCours());
    }
    // On a larger former RG 17 converges.
    choisir("RG 17");
    saisir(W, "TxtFrequence", "7.1");
    saisir(W, "TxtDiamMandrin", "100");
    messages.clear();
    calculer();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(texte(W, "TxtNombreTours"), "5.39");
}

// "Personnel" empties the three cable-dependent fields and keeps Z. Each press with a field still
// empty must leave every result untouched, reactances included.
TEST_F(Trappes, PersonnelAttendLesTroisValeurs)
{
    const QStringList avant = resultats();
    const QString z = texte(W, "TxtZ");
    choisir("Personnel");
    EXPECT_EQ(texte(W, "TxtDiamCoax"), "");
    EXPECT_EQ(texte(W, "TxtCapacitParMetre"), "");
    EXPECT_EQ(texte(W, "TxtDiamMandrin"), "");
    EXPECT_EQ(texte(W, "TxtZ"), z);
    calculer();
    saisir(W, "TxtDiamCoax", "4.953");
    calculer();
    saisir(W, "TxtCapacitParMetre", "93.503937007874");
    calculer();
    EXPECT_EQ(resultats(), avant);
    EXPECT_TRUE(messages.empty());
    // With the three filled in, the same cable as "RG 58" gives its results.
    taper(W, "TxtDiamMandrin", "50");
    calculer();
    EXPECT_EQ(construction(), QStringList({"3.4", "147.8", "8.85", "43.688", "1580.35", "1391.91"}));
}

TEST_F(Trappes, EntreesInutilisablesLaissentLesResultats)
{
    const QStringList avant = resultats();
    const char* champs[] = {"TxtFrequence", "TxtDiamCoax", "TxtCapacitParMetre", "TxtDiamMandrin"};
    // A zero, a negative, a non-number, a blank and a value that overflows a double to infinity
    // are each tried on every input.
    const char* mauvais[] = {"0", "-7", "abc", " ", "1e999"};
    for (const char* nom : champs) {
        const QString bon = texte(W, nom);
        for (const char* m : mauvais) {
            SCOPED_TRACE(testing::Message() << nom << " = " << m);
            saisir(W, nom, m);
            calculer();
            EXPECT_EQ(resultats(), avant);
        }
        // The good value is restored before the next field, so that only one input is bad at a
        // time.
        saisir(W, nom, bon);
    }
    // Far too high a frequency for a large former: the first steps overshoot
    // and the search diverges; nothing of it stays on screen.
    saisir(W, "TxtFrequence", "1000");
    saisir(W, "TxtDiamMandrin", "300");
    calculer();
    EXPECT_EQ(resultats(), avant);
    // Converges, but the capacitance overflows once scaled for display: no
    // field may be left empty as if it were a result.
    saisir(W, "TxtFrequence", "1e-290");
    saisir(W, "TxtCapacitParMetre", "1e160");
    saisir(W, "TxtDiamCoax", "1e150");
    saisir(W, "TxtDiamMandrin", "1e150");
    calculer();
    EXPECT_EQ(resultats(), avant);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(fen()->calculEnCours());
}

// Runs `action` once, from the event loop, while "Calculer" iterates.
void pendantLeCalcul(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

TEST_F(Trappes, UnSecondCalculerPendantLIterationEstIgnore)
{
    choisir("RG 58");
    int changements = 0;
    // Counts the updates of the inductive reactance field, to prove that the iteration shows
    // passes while it runs.
    QObject::connect(champ(W, "TxtReactanceInductive"), &QLineEdit::textChanged, [&] { ++changements; });
    bool enCours = false;
    pendantLeCalcul([&] {
        enCours = fen()->calculEnCours();
        calculer();
    });
    // This press runs the whole iteration; the timer fires inside it, so enCours being true proves
    // that the nested press came while passes were still going.
    calculer();
    EXPECT_TRUE(enCours);
    EXPECT_EQ(construction(), QStringList({"3.4", "147.8", "8.85", "43.688", "1580.35", "1391.91"}));
    EXPECT_GE(changements, 1);
    EXPECT_FALSE(fen()->calculEnCours());
}

TEST_F(Trappes, UneSaisiePendantLIterationNeLaisseQueDesResultatsDesChamps)
{
    // What the passes find is shown only if the values they started from
    // are still the ones the fields show; otherwise everything the press
    // began with stays, reactances included.
    const QStringList rg58 = {"3.4", "147.8", "8.85", "43.688", "1580.35", "1391.91"};
    // montre is true where the fields still hold the numbers the passes started from: "7.10" reads
    // as 7.1, and "RG 58A" fills in the same values as "RG 58".
    struct {
        const char* quoi;
        std::function<void()> pendant;
        bool montre;
    } const cas[] = {
        {"another frequency", [this] { saisir(W, "TxtFrequence", "14"); }, false},
        {"another former", [this] { saisir(W, "TxtDiamMandrin", "80"); }, false},
        {"the user's own cable, its fields emptied", [this] { choisir("Personnel"); }, false},
        {"the same frequency written otherwise", [this] { saisir(W, "TxtFrequence", "7.10"); }, true},
        {"a cable of the same values", [this] { choisir("RG 58A"); }, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The window is reopened each round so that avant holds the opening defaults.
        menu(QStringLiteral("mnuTrappesCoaxiales"));
        const QStringList avant = resultats();
        choisir("RG 58");
        pendantLeCalcul(c.pendant);
        calculer();
        EXPECT_FALSE(fen()->calculEnCours());
        if (c.montre)
            EXPECT_EQ(construction(), rg58);
        else
            EXPECT_EQ(resultats(), avant);
    }
    EXPECT_TRUE(messages.empty());

    // The next press computes from what the fields show.
    menu(QStringLiteral("mnuTrappesCoaxiales"));
    choisir("RG 58");
    pendantLeCalcul([&] { saisir(W, "TxtFrequence", "14"); });
    calculer();
    // The first press is cut short by the typed 14; the second starts from 14 MHz and gives the 14
    // MHz construction.
    calculer();
    EXPECT_EQ(construction(), QStringList({"1.51", "85.7", "5.01", "24.638", "916.54", "807.72"}));
}

TEST_F(Trappes, LesReactancesSeMontrentAuRythmeDeLEcran)
{
    // 551 passes; the event loop runs before the first and then every
    // millisecond at least, the fields follow at the screen's refresh rate,
    // not once a pass, and end on the last.
    choisir("RG 58");
    int changements = 0, tours = 0;
    QObject::connect(champ(W, "TxtReactanceInductive"), &QLineEdit::textChanged, [&] { ++changements; });
    QTimer compteur;
    QObject::connect(&compteur, &QTimer::timeout, [&] { ++tours; });
    // A zero-interval timer fires on each turn of the event loop, so tours counts the turns taken
    // during the passes.
    compteur.start(0);
    QElapsedTimer duree;
    duree.start();
    calculer();
    compteur.stop();
    // Allowed updates are 60 per second plus 2. For example, 0.1 s is 1e8 ns, times 60e-9 gives 6,
    // plus 2 gives at most 8 changes.
    const double images = double(duree.nsecsElapsed()) * 60e-9 + 2;
    EXPECT_GE(tours, 1) << "the event loop ran during the passes";
    EXPECT_GE(changements, 1);
    EXPECT_LE(changements, images);
    EXPECT_EQ(construction(), QStringList({"3.4", "147.8", "8.85", "43.688", "1580.35", "1391.91"}));
}

TEST_F(Trappes, FermerLaFenetrePendantLIterationLArrete)
{
    choisir("RG 58");
    int changements = 0;
    QObject::connect(champ(W, "TxtReactanceInductive"), &QLineEdit::textChanged, [&] { ++changements; });
    QPointer<Feuille> ancienne = fen();
    // QPointer follows the window's deletion, which close() only schedules.
    pendantLeCalcul([&] { ancienne->cadreMdi()->close(); });
    calculer();
    EXPECT_EQ(fenetre(W), nullptr);
    // Closing during the first turn of the event loop allows at most one update of the field.
    EXPECT_LT(changements, 2);
    // Flushes the posted deferred deletions, so that the closed window is destroyed now and the
    // QPointer goes null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ancienne.isNull());
    // Opened again: a fresh window with its defaults.
    menu("mnuTrappesCoaxiales");
    EXPECT_EQ(texte(W, "TxtNombreTours"), "7.75");
}

TEST_F(Trappes, LaFenetreDetruitePendantLIterationNEstPlusTouchee)
{
    // Deleted outright rather than unloaded for later deletion, as when the
    // main window goes: the iteration must not reach into it afterwards.
    choisir("RG 58");
    QPointer<Feuille> ancienne = fen();
    // Deleting the MDI frame directly destroys the window inside the iteration, with no deferred
    // deletion needed.
    pendantLeCalcul([&] { delete ancienne->cadreMdi(); });
    calculer();
    EXPECT_TRUE(ancienne.isNull());
    EXPECT_EQ(fenetre(W), nullptr);
    EXPECT_TRUE(messages.empty());
    menu("mnuTrappesCoaxiales");
    EXPECT_EQ(texte(W, "TxtNombreTours"), "7.75");
}

TEST_F(Trappes, UnMenuPendantLIterationLArreteEtRouvre)
{
    choisir("RG 58");
    QPointer<Feuille> ancienne = fen();
    // Choosing the menu entry again during the passes replaces the window with a fresh one that
    // shows the defaults.
    pendantLeCalcul([&] { menu("mnuTrappesCoaxiales"); });
    calculer();
    ASSERT_NE(fen(), nullptr);
    EXPECT_NE(fen(), ancienne.data());
    EXPECT_EQ(lst()->Text(), "KX3B");
    EXPECT_EQ(construction(), QStringList({"3.77", "133.2", "7.75", "19.558", "1331.59", "1170.94"}));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ancienne.isNull());
    EXPECT_FALSE(fen()->calculEnCours());
}

// No SetUp opens the window here; each test opens it itself, so that timers can fire during
// loading.
class TrappesChargement : public Appli {};

TEST_F(TrappesChargement, LeCalculDuChargementNeSeLaissePasInterrompre)
{
    // Timers still run while the window loads: a press of "Calculer" from
    // one is ignored; closing the window from one stops its iteration, and
    // the menu's placing of the window then loads a fresh one.
    for (bool fermer : {false, true}) {
        SCOPED_TRACE(fermer ? "close" : "press");
        bool vu = false, enCours = false;
        QPointer<Feuille> pendantChargement;
        // Posted before menu() so that it fires while the window loads; it returns without marking
        // vu if no window is registered yet.
        QTimer::singleShot(0, qApp, [&] {
            auto* f = static_cast<AntennesTrappesCoaxiales*>(fenetre(W));
            if (!f) return;
            vu = true;
            pendantChargement = f;
            enCours = f->calculEnCours();
            if (fermer)
                f->cadreMdi()->close();
            else
                cliquer(W, "BtnCalculer");
        });
        menu("mnuTrappesCoaxiales");
        ASSERT_TRUE(vu);
        EXPECT_TRUE(enCours);
        ASSERT_NE(fenetre(W), nullptr);
        // A press leaves the same window in place, while a close makes the menu load a new one.
        EXPECT_EQ(fenetre(W) == pendantChargement.data(), !fermer);
        EXPECT_EQ(texte(W, "TxtNombreTours"), "7.75");
        EXPECT_FALSE(texte(W, "LblReference").isEmpty());
        EXPECT_FALSE(static_cast<AntennesTrappesCoaxiales*>(fenetre(W))->calculEnCours());
    }
}

} // namespace
