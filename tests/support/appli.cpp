/*
 * A fixture that opens a fresh main window for each test and drives it by the names of menu items,
 * windows and controls. Every message box goes to a lambda that records it in `messages` and
 * answers from `reponse`. The helpers look the window up again on each call, so a window unloaded
 * in between reads as null. TearDown hides the windows, deletes the main window and flushes
 * deferred deletions before it removes the lambda. RepondeurDeTest installs the same lambda for
 * its own lifetime, with no main window.
 */
#include "appli.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "frame/MDIOndaric.h"

void Appli::SetUp()
{
    messages.clear();
    // An OK-only box gets Ok whatever the test chose; any other box gets `reponse`, with Ok turned
    // into Yes.
    Messages::setRepondeur([this](const QString& texte, Boutons b, const QString& titre) {
        messages.push_back({texte, b, titre});
        if (b == Boutons::Ok) return Reponse::Ok;
        // `reponse` is read when the box appears, so a test may change it after SetUp.
        return reponse == Reponse::Ok ? Reponse::Oui : reponse;
    });
    m_principale = new MDIOndaric;
    m_principale->MDIForm_Load();
    m_principale->show();
}

void Appli::TearDown()
{
    m_principale->CacherFeuilles();
    delete m_principale;
    m_principale = nullptr;
    // Let the unloaded windows go before the next test.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Removed last, so boxes raised while windows unload still reach this fixture's lambda.
    Messages::retirerRepondeur();
}

QAction* Appli::action(const QString& nomMenu) const
{
    // findChild searches recursively, so an item is found by its object name in any submenu under
    // the menu bar.
    return m_principale->menuBar()->findChild<QAction*>(nomMenu);
}

void Appli::menu(const QString& nomMenu)
{
    QAction* a = action(nomMenu);
    ASSERT_NE(a, nullptr) << "no menu item " << nomMenu.toStdString();
    // A failed ASSERT returns only from this helper, so the calling test carries on unless it
    // checks for a fatal failure.
    ASSERT_TRUE(a->isEnabled()) << "menu item disabled: " << nomMenu.toStdString();
    a->trigger();
}

Feuille* Appli::fenetre(const QString& nom) const { return Feuilles::siChargee(nom); }

QString Appli::texte(const QString& fen, const QString& nom) const
{
    Feuille* f = fenetre(fen);
    // Returns a marker text instead of null, so a comparison fails with a readable value.
    if (!f) return QStringLiteral("<window not loaded>");
    QObject* o = f->findChild<QObject*>(nom);
    if (auto* c = qobject_cast<QLineEdit*>(o)) return c->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* li = qobject_cast<Liste*>(o)) return li->Text();
    return QStringLiteral("<no control %1>").arg(nom);
}

bool Appli::visible(const QString& fen, const QString& nom) const
{
    Feuille* f = fenetre(fen);
    QWidget* w = f ? f->findChild<QWidget*>(nom) : nullptr;
    // isVisibleTo(f) ignores whether the window itself is shown or covered.
    return w && w->isVisibleTo(f);
}

void Appli::saisir(const QString& fen, const QString& nom, const QString& t)
{
    QLineEdit* c = champ(fen, nom);
    ASSERT_NE(c, nullptr) << "no field " << nom.toStdString();
    c->setText(t);
}

void Appli::taper(const QString& fen, const QString& nom, const QString& t)
{
    QLineEdit* c = champ(fen, nom);
    ASSERT_NE(c, nullptr) << "no field " << nom.toStdString();
    c->setFocus();
    // Over the text selected, or after what the field holds, as a click past
    // its end puts the cursor.
    if (!c->hasSelectedText()) c->end(false);
    QTest::keyClicks(c, t);
}

void Appli::cliquer(const QString& fen, const QString& nom)
{
    Feuille* f = fenetre(fen);
    ASSERT_NE(f, nullptr) << "window not loaded " << fen.toStdString();
    auto* b = f->findChild<QAbstractButton*>(nom);
    ASSERT_NE(b, nullptr) << "no button " << nom.toStdString();
    b->click();
}

RepondeurDeTest::RepondeurDeTest(Reponse r) : reponse(r)
{
    Messages::setRepondeur([this](const QString& texte, Boutons b, const QString& titre) {
        messages.push_back({texte, b, titre});
        if (b == Boutons::Ok) return Reponse::Ok;
        // The same answering rule as Appli's, applied to this object's `reponse` and `messages`.
        return reponse == Reponse::Ok ? Reponse::Oui : reponse;
    });
}

RepondeurDeTest::~RepondeurDeTest() { Messages::retirerRepondeur(); }
