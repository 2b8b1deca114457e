/*
 * Builds the floors the benchmarks measure the program against: a bare main window with an MDI
 * area and a menu bar, a child window of twelve labelled fields, and helpers that reach its first
 * field, run pending layout and painting, and read the resident memory of the process.
 */
#include "planchers.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

PrincipaleNue::PrincipaleNue() : m_zone(new QMdiArea(this))
{
    setCentralWidget(m_zone);
    // Twelve menus of four items each, so the bare menu bar carries forty-eight actions.
    for (int i = 0; i < 12; ++i) {
        QMenu* m = menuBar()->addMenu(QStringLiteral("Menu %1").arg(i));
        for (int j = 0; j < 4; ++j) m->addAction(QStringLiteral("Element %1").arg(j));
    }
    resize(1298, 1000);
}

QMdiSubWindow* OuvrirFenetreNue(QMdiArea* zone)
{
    auto* contenu = new QWidget;
    auto* grille = new QGridLayout(contenu);
    for (int i = 0; i < 12; ++i) {
        grille->addWidget(new QLabel(QStringLiteral("Valeur %1").arg(i)), i, 0);
        grille->addWidget(new QLineEdit(QStringLiteral("100")), i, 1);
    }
    QMdiSubWindow* s = zone->addSubWindow(contenu);
    // A caption of a usual length, as every calculator has.
    s->setWindowTitle(QStringLiteral("Fenêtre de douze champs"));
    s->setAttribute(Qt::WA_DeleteOnClose);
    s->show();
    return s;
}

QLineEdit* ChampNu(QMdiSubWindow* fenetre) { return fenetre->widget()->findChild<QLineEdit*>(); }

// Runs the events queued at the call, layout and paint among them, then returns; work those events
// post in turn may need further calls, which is why callers repeat it.
void Peindre() { QApplication::processEvents(); }

double MemoireResidenteMo()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmRSS:")) return ligne.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
