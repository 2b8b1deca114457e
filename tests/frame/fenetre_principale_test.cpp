/*
 * Tests the main window and its menus. At start it has its design size, centred on the screen,
 * with no window open. Its twelve menu titles carry 43 items, and each item is enabled exactly
 * when its window exists. The about window opens centred with its texts, choosing an open window's
 * item reloads it, and closing its frame unloads it. CentrerFeuille is checked on a plain struct,
 * and Quitter ends the event loop without a message.
 */
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QApplication>

#include "appli.h"
#include "common/centrages.h"
#include "frame/MDIOndaric.h"
#include "frame/menus.h"

class FenetrePrincipale : public Appli {};

TEST_F(FenetrePrincipale, DemarreALaTailleEtCentreeSansFenetreOuverte)
{
    EXPECT_EQ(principale()->windowTitle(), QStringLiteral("Velmor : Tessaly V21.5.0 du 20 Janvier 2021"));
    EXPECT_FLOAT_EQ(principale()->Width(), 19470);
    EXPECT_FLOAT_EQ(principale()->Height(), 15000);
    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    // Positions count 15 units per screen pixel. On a 1920 x 1080 screen, Left is (28800 - 19470)
    // / 2 = 4665 and Top is (16200 - 15000) / 2 = 600.
    EXPECT_FLOAT_EQ(principale()->Left(), (ecran.width() * 15.0f - 19470) / 2);
    EXPECT_FLOAT_EQ(principale()->Top(), (ecran.height() * 15.0f - 15000) / 2);
    // Nothing is loaded at start-up: both the loaded-window list and the MDI area's subwindows
    // must be empty.
    EXPECT_TRUE(Feuilles::chargees().isEmpty());
    EXPECT_TRUE(principale()->zone()->subWindowList().isEmpty());
}

TEST_F(FenetrePrincipale, DouzeMenusQuitterEtQuaranteDeuxFenetres)
{
    const QList<QMenu*> menus = principale()->menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList titres;
    int elements = 0;
    // Titles come from the bar's actions in bar order, and elements sums the items of every
    // top-level menu.
    for (QAction* a : principale()->menuBar()->actions()) {
        titres << a->text();
        elements += int(a->menu()->actions().size());
    }
    EXPECT_EQ(titres, (QStringList{"Fin de travail", "Antennes", "Circuits oscillants et Selfs", "Condensateurs",
                                   "Le timer 555", "Décibels", "Filtres", "Lignes", "Transformateurs",
                                   "Ponts diviseurs", "Rubiques en vrac", "?"}));
    // 43 counts the Quitter item plus one item for each of the 42 windows.
    EXPECT_EQ(elements, 43) << "Quitter and one item for each of the 42 windows";
    ASSERT_NE(action("MenuAccèsAuxApplications"), nullptr);
    ASSERT_NE(action("menuEnergieEmmagasinée"), nullptr);
    EXPECT_EQ(action("menuEnergieEmmagasinée")->text(), QStringLiteral("Energie emmagasinée"));
    EXPECT_EQ(action("MenuFiltrePasseBasEnPi")->text(), QStringLiteral("Filtre en Pi f(Ze, Zs, Q)"));
    EXPECT_TRUE(action("MenuQuitter")->isEnabled());
    EXPECT_TRUE(action("MenuLogiciel")->isEnabled());
}

TEST_F(FenetrePrincipale, UnElementActifAUneFenetreConstruite)
{
    for (const Menu& m : ArbreDesMenus())
        for (const ElementMenu& e : m.elements) {
            // Items with no window, such as Quitter, are skipped; the rest are enabled only when
            // Feuilles knows their window's name.
            if (!e.fenetre) continue;
            EXPECT_EQ(action(QString::fromUtf8(e.nom))->isEnabled(), Feuilles::existe(QString::fromUtf8(e.fenetre)))
                << e.nom;
        }
}

TEST_F(FenetrePrincipale, AproposEstCentreAvecSesTextes)
{
    menu("MenuLogiciel");
    Feuille* a = fenetre("Apropos");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->estVisible());
    EXPECT_EQ(a->Caption(), QStringLiteral("Pourquoi et comment ce logiciel"));
    EXPECT_FLOAT_EQ(a->Width(), 8310);
    EXPECT_FLOAT_EQ(a->Height(), 4035);
    // The about window is centred within the main window, so Left is (19470 - 8310) / 2 = 5580 and
    // Top is (15000 - 4035) / 2 = 5482.5; the half unit is kept, not rounded.
    EXPECT_FLOAT_EQ(a->Left(), (19470 - 8310) / 2.0f);
    EXPECT_FLOAT_EQ(a->Top(), (15000 - 4035) / 2.0f);
    EXPECT_EQ(texte("Apropos", "Label5"), QStringLiteral("Ce logiciel a été développé par Velmor"));
    const QStringList biblio = texte("Apropos", "Label6").split(QLatin1Char('\n'));
    ASSERT_EQ(biblio.size(), 5);
    EXPECT_EQ(biblio[0], QStringLiteral("Bibliographie : "));
    EXPECT_EQ(biblio[1], QStringLiteral("The ARRL HANDBOOK 1989"));
    EXPECT_EQ(biblio[3], QStringLiteral("The ARRL ANTENNA COMPENDIUM Vol.2"));
    const QStringList pourquoi = texte("Apropos", "Label2").split(QLatin1Char('\n'));
    ASSERT_EQ(pourquoi.size(), 2);
    EXPECT_TRUE(pourquoi[0].startsWith("Ce logiciel a été développé sous"));
    EXPECT_TRUE(pourquoi[0].endsWith("pour occuper mon début de retraite !"));
    EXPECT_EQ(pourquoi[1], QStringLiteral("Puis, ayant découvert le HTML, mis gracieusement à disposition des OMs"));
    const QString merci = texte("Apropos", "Label3");
    EXPECT_TRUE(merci.startsWith("Je remercie tout particulièrement"));
    EXPECT_TRUE(merci.endsWith("d'avoir acceptés de jouer le rôle de Beta testeurs"));
}

TEST_F(FenetrePrincipale, UnMenuDechargeLaFenetreOuverteEtLaCaseDeFermetureAussi)
{
    menu("MenuLogiciel");
    // A QPointer becomes null if the first instance is deleted, so comparing its data() with the
    // new one cannot read a dangling pointer.
    QPointer<Feuille> premiere = fenetre("Apropos");
    menu("MenuLogiciel");
    Feuille* seconde = fenetre("Apropos");
    ASSERT_NE(seconde, nullptr);
    EXPECT_NE(premiere.data(), seconde) << "the item of the open window loads it afresh";
    EXPECT_EQ(Feuilles::chargees(), QStringList{"Apropos"});

    // Closing through the MDI frame, as the close box does, must unload the window.
    seconde->cadreMdi()->close();
    EXPECT_FALSE(Feuilles::estChargee("Apropos"));
    // The next reference loads it again, visible.
    Feuille* troisieme = Feuilles::feuille("Apropos");
    ASSERT_NE(troisieme, nullptr);
    EXPECT_TRUE(troisieme->estVisible());
}

// A stand-in for a window, to check the centring arithmetic on its own.
struct Boite {
    // The fields are declared in the order top, left, width, height, so {0, 0, 19470, 15000} sets
    // the width and height.
    float top = 0, left = 0, width = 0, height = 0;
    float Top() const { return top; }
    float Left() const { return left; }
    float Width() const { return width; }
    float Height() const { return height; }
    void setTop(float v) { top = v; }
    void setLeft(float v) { left = v; }
};

TEST(Centrage, SurLaTailleExterieureSansBorne)
{
    const Boite principale{0, 0, 19470, 15000};
    Boite f{0, 0, 8000, 4000};
    CentrerFeuille(principale, f);
    // The window is centred on the main box's outer size: (19470 - 8000) / 2 = 5735 and (15000 -
    // 4000) / 2 = 5500.
    EXPECT_FLOAT_EQ(f.Left(), 5735);
    EXPECT_FLOAT_EQ(f.Top(), 5500);
    Boite large{0, 0, 21000, 16000};
    CentrerFeuille(principale, large);
    // A window larger than the main box gets negative offsets, (19470 - 21000) / 2 = -765, with no
    // clamp at zero.
    EXPECT_FLOAT_EQ(large.Left(), -765);
    EXPECT_FLOAT_EQ(large.Top(), -500);
}

TEST_F(FenetrePrincipale, QuitterTermineSansRienDemander)
{
    menu("MenuLogiciel");
    // The singleShot with a zero delay runs the Quitter item from inside exec(), so it must end a
    // running loop; exec() then returns 0.
    QTimer::singleShot(0, [this] { menu("MenuQuitter"); });
    // The event loop ends at once, with no question asked.
    EXPECT_EQ(QApplication::exec(), 0);
    // An empty message list shows that no question was put to the user on quitting.
    EXPECT_TRUE(messages.empty());
}
