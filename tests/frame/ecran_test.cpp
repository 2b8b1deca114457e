// The program fits the screen it opens on. This file runs once on each
// screen size (1920 x 1080, 1366 x 768, 1280 x 720): on the large screen the
// main window keeps its design size and centring and every window its
// design place; on the small ones the main window is held to the screen and
// every calculator stays reachable.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>

#include "appli.h"
#include "common/centrages.h"
#include "frame/MDIOndaric.h"
#include "frame/menus.h"

namespace {

QRect zoneEcran() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The design's outer size holds on this screen.
bool grandEcran()
{
    const QRect z = zoneEcran();
    return z.width() * 15 >= 19470 && z.height() * 15 >= 15000;
}

} // namespace

class Ecran : public Appli {};

TEST_F(Ecran, LaFenetrePrincipaleEtSesMenusSontALEcran)
{
    const QRect zone = zoneEcran();
    const QRect exterieur = principale()->frameGeometry();
    EXPECT_TRUE(zone.contains(exterieur)) << "window " << exterieur.width() << "x" << exterieur.height() << "+"
                                          << exterieur.x() << "+" << exterieur.y();
    const QRect menus(principale()->menuBar()->mapToGlobal(QPoint(0, 0)), principale()->menuBar()->size());
    EXPECT_TRUE(zone.contains(menus));
    // Every top-level menu's title lies on the menu bar, on screen.
    for (QAction* a : principale()->menuBar()->actions()) {
        const QRect titre = principale()->menuBar()->actionGeometry(a);
        EXPECT_TRUE(principale()->menuBar()->rect().contains(titre)) << a->text().toStdString();
    }
    if (grandEcran()) {
        EXPECT_FLOAT_EQ(principale()->Width(), 19470);
        EXPECT_FLOAT_EQ(principale()->Height(), 15000);
        const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
        EXPECT_FLOAT_EQ(principale()->Left(), (ecran.width() * 15.0f - 19470) / 2);
        EXPECT_FLOAT_EQ(principale()->Top(), (ecran.height() * 15.0f - 15000) / 2);
    } else {
        EXPECT_EQ(exterieur.top(), zone.top()) << "taller than the screen: from its top";
    }
}

class EcranParFenetre : public Appli, public ::testing::WithParamInterface<QString> {};

TEST_P(EcranParFenetre, ChaqueFenetreMontreSaBarreDeTitreDansLaZone)
{
    QAction* a = action(GetParam());
    ASSERT_NE(a, nullptr);
    menu(GetParam());
    QMdiArea* zone = principale()->zone();
    const QRect vue = zone->viewport()->rect();
    for (QMdiSubWindow* s : zone->subWindowList()) {
        if (s->isHidden()) continue;
        const QString nom = s->widget()->objectName();
        const QRect g = s->geometry();
        EXPECT_GE(g.top(), 0) << nom.toStdString() << " title bar above the client area";
        EXPECT_LT(g.top(), vue.height()) << nom.toStdString() << " title bar below the client area";
        EXPECT_LT(g.left(), vue.width()) << nom.toStdString();
        EXPECT_GT(g.right(), 0) << nom.toStdString();
        // What lies beyond the client area can be scrolled to.
        if (g.bottom() >= vue.height()) {
            EXPECT_GT(zone->verticalScrollBar()->maximum(), 0) << nom.toStdString();
        }
        if (g.right() >= vue.width()) {
            EXPECT_GT(zone->horizontalScrollBar()->maximum(), 0) << nom.toStdString();
        }
    }
    // Where the screen holds the design, a centred window is where the
    // centring puts it, to the twip.
    Feuille* f = fenetre(a->property("fenetre").toString());
    ASSERT_NE(f, nullptr);
    if (grandEcran() && f->Top() >= 0) {
        for (const Menu& m : ArbreDesMenus())
            for (const ElementMenu& e : m.elements)
                if (GetParam() == QString::fromUtf8(e.nom) && !e.etapes.empty() && e.etapes.back().pas == Pas::Centrer) {
                    EXPECT_FLOAT_EQ(f->Top(), float((principale()->Height() - f->Height()) / 2.0f));
                    EXPECT_FLOAT_EQ(f->Left(), float((principale()->Width() - f->Width()) / 2.0f));
                }
    }
}

INSTANTIATE_TEST_SUITE_P(ChaqueFenetre, EcranParFenetre, ::testing::ValuesIn(ElementsConstruits()),
                         [](const ::testing::TestParamInfo<QString>& i) {
                             QString n = i.param;
                             n.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return n.toStdString();
                         });

TEST_F(Ecran, UneFenetrePlusGrandeQueLaZoneSeFaitAtteindre)
{
    // The transformer's window on a main window made small: its title bar
    // stays at the top, and the rest is reached by scrolling.
    principale()->setHeight(6000);
    principale()->setWidth(7000);
    menu("mnuCalcTransfo");
    Feuille* f = fenetre("Transformateur");
    ASSERT_NE(f, nullptr);
    EXPECT_GE(f->cadreMdi()->y(), 0);
    EXPECT_GT(principale()->zone()->verticalScrollBar()->maximum(), 0);
}

// The client area scrolls its windows by copying what is on screen; the
// workbench behind them must then show as a fresh paint shows it, not
// copied along with them.
TEST_F(Ecran, LEtabliDefileSansTrainee)
{
    // Lower than the transformer's window, and wider: the workbench shows
    // beside it.
    principale()->setHeight(6000);
    menu("mnuCalcTransfo");
    QMdiArea* zone = principale()->zone();
    QScrollBar* barre = zone->verticalScrollBar();
    ASSERT_GT(barre->maximum(), 0);
    // The picture comes once the first frame is on screen.
    QElapsedTimer attente;
    attente.start();
    while (attente.elapsed() < 300) QApplication::processEvents();
    QWidget* vue = zone->viewport();
    auto aLEcran = [&] {
        const QPoint coin = vue->mapTo(principale(), QPoint(0, 0));
        return principale()->screen()->grabWindow(principale()->winId(), coin.x(), coin.y(), vue->width(),
                                                   vue->height()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Down a little, to the end, and back to the top.
    for (const int position : {barre->singleStep() * 3, barre->maximum(), 0}) {
        barre->setValue(position);
        QApplication::processEvents();
        const QImage vu = aLEcran();
        const QImage frais = vue->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(vu.size(), frais.size());
        // The workbench, where no window covers it.
        QRegion etabli(vue->rect());
        for (QMdiSubWindow* s : zone->subWindowList())
            if (!s->isHidden()) etabli -= s->geometry();
        ASSERT_FALSE(etabli.isEmpty());
        int differents = 0;
        for (const QRect& r : etabli)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) differents += vu.pixel(x, y) != frais.pixel(x, y);
        EXPECT_EQ(differents, 0) << "scrolled to " << barre->value();
    }
}
