// A window opens the same whenever it is opened: first thing after start-up,
// or later, once the main window is active and has had focus, the event loop
// has run and another window has come and gone. Focus, showing and
// activation run no handler; only the load handler sets the first state.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <map>

#include "appli.h"
#include "frame/MDIOndaric.h"
#include "frame/menus.h"

namespace {

// Every control of every loaded window, by "Window.Control": what the user
// can see of it and whether it can be typed into.
std::map<QString, QString> etat()
{
    std::map<QString, QString> e;
    for (const QString& nom : Feuilles::chargees()) {
        Feuille* f = Feuilles::siChargee(nom);
        if (!f) continue;
        e[nom + ".Caption"] = f->Caption();
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty()) continue;
            QString s = w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown");
            s += w->isEnabled() ? QString() : QStringLiteral(" disabled");
            if (auto* c = qobject_cast<QLineEdit*>(w)) {
                s += (c->isReadOnly() ? QStringLiteral(" locked ") : QStringLiteral(" open ")) +
                     c->palette().color(QPalette::Base).name() + QStringLiteral(" \"") + c->text() + '"';
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                s += QStringLiteral(" \"") + l->text() + '"';
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                s += QStringLiteral(" \"") + b->text() + (b->isChecked() ? QStringLiteral("\" on") : QStringLiteral("\" off"));
            } else if (auto* li = qobject_cast<QListWidget*>(w)) {
                s += QStringLiteral(" row ") + QString::number(li->currentRow()) + QStringLiteral(" of ") +
                     QString::number(li->count());
            } else if (auto* sb = qobject_cast<QScrollBar*>(w)) {
                s += QStringLiteral(" at ") + QString::number(sb->value());
            }
            e[nom + '.' + w->objectName()] = s;
        }
    }
    return e;
}

std::string nomDeTest(const ::testing::TestParamInfo<QString>& i)
{
    QString n = i.param;
    n.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
    return n.toStdString();
}

} // namespace

class OuvertureDesDeuxFacons : public Appli, public ::testing::WithParamInterface<QString> {
protected:
    std::map<QString, QString> ouvrir()
    {
        menu(GetParam());
        QApplication::processEvents();
        return etat();
    }
};

TEST_P(OuvertureDesDeuxFacons, MemeEtatAuDemarrageEtPlusTard)
{
    const std::map<QString, QString> premiere = ouvrir();
    ASSERT_FALSE(premiere.empty());
    principale()->CacherFeuilles();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The program has sat a moment, active, and another window came and went.
    principale()->activateWindow();
    QApplication::setActiveWindow(principale());
    principale()->setFocus();
    QApplication::processEvents();
    const QString autre = GetParam() == QLatin1String("MenuLogiciel") ? QStringLiteral("mnuSelfNbSpires")
                                                                      : QStringLiteral("MenuLogiciel");
    menu(autre);
    QApplication::processEvents();
    principale()->CacherFeuilles();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const std::map<QString, QString> plusTard = ouvrir();
    for (const auto& [controle, avant] : premiere) {
        auto it = plusTard.find(controle);
        ASSERT_NE(it, plusTard.end()) << controle.toStdString() << " missing the second time";
        EXPECT_EQ(it->second, avant) << controle.toStdString();
    }
    EXPECT_EQ(plusTard.size(), premiere.size());
}

INSTANTIATE_TEST_SUITE_P(ChaqueFenetre, OuvertureDesDeuxFacons, ::testing::ValuesIn(ElementsConstruits()), nomDeTest);

// The list that takes the focus first in a fresh window: no row, no Click.
TEST(ListeEtFocus, LeFocusNeSelectionneRien)
{
    QWidget fenetre;
    auto* champ = new QLineEdit(&fenetre);
    auto* liste = new Liste(&fenetre);
    liste->addItems({"Hz", "KHz"});
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    QSignalSpy click(liste, &Liste::Click);
    champ->setFocus(Qt::OtherFocusReason);
    liste->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(liste->ListIndex(), -1);
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(liste->Text(), QString());

    // The keyboard moves through the entries and does select.
    QTest::keyClick(liste, Qt::Key_Down);
    EXPECT_EQ(click.count(), 1);
    EXPECT_GE(liste->ListIndex(), 0);
    // Code selects too, once per change.
    liste->setListIndex(1);
    liste->setListIndex(1);
    EXPECT_EQ(liste->ListIndex(), 1);
    EXPECT_EQ(click.count(), 2);
}
