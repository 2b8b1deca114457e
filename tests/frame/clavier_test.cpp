// What the user meets at the keyboard: the window chosen takes the keys, a
// number the program writes shows its beginning, and Qt's own texts are in
// French.

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "appli.h"
#include "frame/MDIOndaric.h"
#include "frame/menus.h"

namespace {

QWidget* clavier(MDIOndaric* principale)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : principale->focusWidget();
}

// The first field of the window that the user can type into, in the order
// the Tab key follows.
QLineEdit* premierChampOuvert(Feuille* f)
{
    for (QWidget* w = f->nextInFocusChain(); w && w != f; w = w->nextInFocusChain())
        if (auto* c = qobject_cast<QLineEdit*>(w);
            c && f->isAncestorOf(c) && !c->isReadOnly() && c->isEnabled() && c->isVisibleTo(f))
            return c;
    return nullptr;
}

// Every field the program wrote into, in every window open, but the one
// the user is in: each shows the beginning of its text.
void chaqueChampMontreSonDebut(const char* quand)
{
    for (const QString& nom : Feuilles::chargees())
        for (QLineEdit* c : Feuilles::siChargee(nom)->findChildren<QLineEdit*>()) {
            if (c == c->window()->focusWidget() || c->isModified()) continue;
            EXPECT_EQ(c->cursorPosition(), 0) << quand << ": " << nom.toStdString() << '.'
                                              << c->objectName().toStdString() << " \""
                                              << c->text().toStdString() << '"';
        }
}

} // namespace

// The main window active, as when the user chooses from its menu: focus
// moves within it as on screen.
class Clavier : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        principale()->activateWindow();
        QApplication::processEvents();
    }
};

// The results written as the user types show their first digits; the
// field the user types into keeps Qt's cursor, after what was typed.
TEST_F(Clavier, LesResultatsMontrentLeDebutDeLeurNombre)
{
    menu("MenuThomson");
    const QString W = QStringLiteral("FormuleDeThomson");
    cliquer(W, "OptC");
    taper(W, "TxtSelf", "1");
    taper(W, "TxtFreq", "14.2");
    EXPECT_EQ(texte(W, "TxtCapa"), "125.621384202462");
    EXPECT_EQ(champ(W, "TxtFreq")->cursorPosition(), 4);
    chaqueChampMontreSonDebut("Thomson");

    // The Pi network, its question answered « Oui », with an input
    // resistance that gives long results.
    reponse = Reponse::Oui;
    menu("MenuFiltrePasseBasEnPi");
    const QString Pi = QStringLiteral("FiltrePasseBasEnPi");
    champ(Pi, "TxtRin")->clear();
    taper(Pi, "TxtRin", "50.0001");
    EXPECT_EQ(texte(Pi, "TxtPm"), "0.0810284144357719");
    EXPECT_EQ(texte(Pi, "TxtQm"), "0.00141421356239343");
    chaqueChampMontreSonDebut("Pi network");
}

TEST_F(Clavier, LesFenetresOuvertesMontrentLeDebutDeLeursNombres)
{
    for (const QString& element : ElementsConstruits()) {
        menu(element);
        chaqueChampMontreSonDebut(element.toUtf8().constData());
    }
}

// The window chosen from the menu has the keyboard, in its first open
// field, its text selected: the first keys replace it. Also where its coil
// window opened after it, and when it is chosen again.
TEST_F(Clavier, LaFenetreChoisieALeClavier)
{
    for (const QString& element : ElementsConstruits()) {
        menu(element);
        Feuille* f = fenetre(action(element)->property("fenetre").toString());
        ASSERT_NE(f, nullptr) << element.toStdString();
        QWidget* focus = clavier(principale());
        ASSERT_NE(focus, nullptr) << element.toStdString();
        EXPECT_TRUE(focus == f || f->isAncestorOf(focus)) << element.toStdString() << ": the keys go to "
                                            << focus->objectName().toStdString();
        EXPECT_EQ(Feuilles::zone()->activeSubWindow(), f->cadreMdi()) << element.toStdString();
        if (QLineEdit* premier = premierChampOuvert(f)) {
            EXPECT_EQ(focus, premier) << element.toStdString();
            EXPECT_EQ(premier->selectedText(), premier->text()) << element.toStdString();
        }
    }
}

TEST_F(Clavier, LesPremieresTouchesVontAuFiltre)
{
    for (int fois = 0; fois < 2; ++fois) {
        menu("menuFiltrePasseBas");
        ASSERT_NE(fenetre("CalculNombreSpires"), nullptr);
        QWidget* focus = clavier(principale());
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, "7.1");
        QLineEdit* premier = premierChampOuvert(fenetre("FiltrePasseBas"));
        ASSERT_NE(premier, nullptr);
        EXPECT_EQ(premier->text(), "7.1") << "opening " << fois + 1;
    }
}

// Qt's own texts are French: a field's context menu, a window's menu, the
// standard buttons.
TEST(TextesDeQt, EnFrancais)
{
    auto sansRaccourci = [](QString t) { return t.section('\t', 0, 0).remove('&'); };
    QLineEdit champ(QStringLiteral("12"));
    std::unique_ptr<QMenu> contexte(champ.createStandardContextMenu());
    QStringList textes;
    for (QAction* a : contexte->actions()) textes << sansRaccourci(a->text());
    for (const char* t : {"Annuler", "Couper", "Copier", "Coller"})
        EXPECT_TRUE(textes.contains(QString::fromUtf8(t))) << t << " in " << textes.join('|').toStdString();

    QMdiSubWindow cadre;
    QStringList systeme;
    for (QAction* a : cadre.systemMenu()->actions()) systeme << sansRaccourci(a->text());
    EXPECT_TRUE(systeme.contains(QStringLiteral("Fermer"))) << systeme.join('|').toStdString();

    QDialogButtonBox boutons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(sansRaccourci(boutons.button(QDialogButtonBox::Cancel)->text()), "Annuler");
}

// Every enabled scroll bar of every window is reached by Tab, in the
// window's order, from the control the window gives the keys to; its keys
// then move it, and the window follows as it follows the mouse.
TEST_F(Clavier, ChaqueBarreSeRegleAuClavier)
{
    for (const QString& element : ElementsConstruits()) {
        menu(element);
        Feuille* f = fenetre(action(element)->property("fenetre").toString());
        ASSERT_NE(f, nullptr) << element.toStdString();
        QList<BarreDefilement*> barres;
        for (BarreDefilement* b : f->findChildren<BarreDefilement*>())
            if (b->isEnabled() && b->isVisibleTo(f)) barres << b;
        if (barres.isEmpty()) continue;
        QList<QWidget*> atteints;
        for (int i = 0; i < 60 && clavier(principale()); ++i) {
            QWidget* focus = clavier(principale());
            if (atteints.contains(focus)) break;
            atteints << focus;
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        for (BarreDefilement* b : barres) {
            EXPECT_TRUE(atteints.contains(b)) << element.toStdString() << ": Tab skips " << b->objectName().toStdString();
            b->setFocus();
            QSignalSpy change(b, &BarreDefilement::Change);
            QTest::keyClick(b, Qt::Key_End);
            QTest::keyClick(b, Qt::Key_Home);
            EXPECT_EQ(b->Value(), b->Min()) << element.toStdString() << ": " << b->objectName().toStdString();
            EXPECT_GE(change.count(), 1) << element.toStdString() << ": " << b->objectName().toStdString();
        }
    }
}

// The 555 astable set from the keyboard alone: its first bar has the keys,
// the arrows step the frequency, Tab leads to the capacitor's bar.
TEST_F(Clavier, LAstableAuClavierSeul)
{
    menu("MenuAstable");
    const QString A = QStringLiteral("Astable");
    auto* frequence = controle<BarreDefilement>(A, "HscrFreq");
    ASSERT_EQ(clavier(principale()), frequence);
    const int avant = frequence->Value();
    const QStringList resultats = {texte(A, "LblR1"), texte(A, "LblR2")};
    QTest::keyClick(frequence, Qt::Key_Right);
    EXPECT_EQ(frequence->Value(), avant + 1);
    EXPECT_NE(QStringList({texte(A, "LblR1"), texte(A, "LblR2")}), resultats);
    QTest::keyClick(frequence, Qt::Key_Tab);
    QTest::keyClick(clavier(principale()), Qt::Key_Tab);
    EXPECT_EQ(clavier(principale()), controle<QWidget>(A, "HscrCapa"));
}

// The Pi network's type chosen at the keyboard and declined: the list goes
// back to the network shown and highlights it, whichever key moved it.
TEST_F(Clavier, LeTypeDeFiltreRefuseAuClavierResteSurLeReseauAffiche)
{
    reponse = Reponse::Oui;
    menu("MenuFiltrePasseBasEnPi");
    const QString Pi = QStringLiteral("FiltrePasseBasEnPi");
    auto* type = controle<Liste>(Pi, "LstType");
    for (int i = 0; i < 20 && clavier(principale()) != type; ++i) QTest::keyClick(clavier(principale()), Qt::Key_Tab);
    ASSERT_EQ(clavier(principale()), type) << "Tab reaches « Choix du type de filtre »";
    auto vu = [&] {
        QStringList surligne;
        for (const QListWidgetItem* i : type->selectedItems()) surligne << i->text();
        return type->Text() + " / " + surligne.join(',');
    };
    struct Cas {
        Qt::Key touche;
        Reponse reponse;
        const char* attendu;
    };
    const Cas cas[] = {
        {Qt::Key_Down, Reponse::Non, "Filtre en Pi / Filtre en Pi"},
        {Qt::Key_End, Reponse::Non, "Filtre en Pi / Filtre en Pi"},
        {Qt::Key_Down, Reponse::Oui, "Filtre en T / Filtre en T"},
        {Qt::Key_Down, Reponse::Non, "Filtre en T / Filtre en T"},
        {Qt::Key_Up, Reponse::Non, "Filtre en T / Filtre en T"},
        {Qt::Key_Home, Reponse::Non, "Filtre en T / Filtre en T"},
    };
    for (const Cas& c : cas) {
        reponse = c.reponse;
        const std::size_t questions = messages.size();
        QTest::keyClick(type, c.touche);
        EXPECT_EQ(messages.size(), questions + 1) << std::hex << int(c.touche);
        EXPECT_EQ(vu(), c.attendu) << std::hex << int(c.touche);
    }
}
