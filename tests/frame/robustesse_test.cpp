// Every enabled window, opened from its menu, takes hostile input in every
// control without crashing and without showing a value that is not a number.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <tuple>

#include "appli.h"
#include "frame/MDIOndaric.h"
#include "frame/menus.h"

namespace {

// Each string is set in turn into every editable field: empty, a lone sign, point or exponent,
// overflowing exponents of both signs, letters, a decimal comma, blanks, a 400-digit number, a
// tiny exponent and negative zero.
const QStringList Hostiles = {"",    "-",   ".",  "e",      "1e999", "-1e999",       "abc",
                              "0",   "-5",  "1,5", "   ",   QString(400, QLatin1Char('9')), "1e-320", "-0"};

// "nan", "inf", "-nan(ind)", "infinity" as words, not inside "inférieur".
const QRegularExpression PasUnNombre(QStringLiteral("(^|[^A-Za-zÀ-ÿ])(nan|inf|infinity)([^A-Za-zÀ-ÿ]|$)"),
                                     QRegularExpression::CaseInsensitiveOption);

// Gathers "window.object=text" for every field, label, list row, button and caption of every
// loaded window, so a failure names where the text was shown.
QStringList textesAffiches()
{
    QStringList t;
    for (const QString& nom : Feuilles::chargees()) {
        Feuille* f = Feuilles::siChargee(nom);
        if (!f) continue;
        for (auto* c : f->findChildren<QLineEdit*>()) t << nom + "." + c->objectName() + "=" + c->text();
        for (auto* l : f->findChildren<QLabel*>()) t << nom + "." + l->objectName() + "=" + l->text();
        for (auto* l : f->findChildren<QListWidget*>())
            for (int i = 0; i < l->count(); ++i) t << nom + "." + l->objectName() + "=" + l->item(i)->text();
        for (auto* b : f->findChildren<QAbstractButton*>()) t << nom + "." + b->objectName() + "=" + b->text();
        t << nom + ".Caption=" + f->Caption();
    }
    return t;
}

} // namespace

// Each window twice: message boxes answered Yes (or OK), then No.
using CasRobustesse = std::tuple<QString, Reponse>;

class Robustesse : public Appli, public ::testing::WithParamInterface<CasRobustesse> {
protected:
    // Pending events are handled first, so texts updated by queued signals are checked too;
    // section('=', 1) keeps everything after the first '=', even when the text holds more.
    void verifier(const QString& etape)
    {
        QApplication::processEvents();
        for (const QString& t : textesAffiches())
            EXPECT_FALSE(PasUnNombre.match(t.section('=', 1)).hasMatch())
                << std::get<0>(GetParam()).toStdString() << " after " << etape.toStdString() << ": " << t.toStdString();
    }
    // Null once the window opened from the menu has been unloaded, which any earlier step may
    // cause.
    Feuille* courante() { return Feuilles::siChargee(m_fenetre); }
    QString m_fenetre;
};

TEST_P(Robustesse, SaisiesHostilesDansChaqueControle)
{
    const QString item = std::get<0>(GetParam());
    // Set before the menu item is triggered, so message boxes raised while the window opens
    // already get this case's answer.
    reponse = std::get<1>(GetParam());
    QAction* a = action(item);
    ASSERT_NE(a, nullptr);
    m_fenetre = a->property("fenetre").toString();
    menu(item);
    verifier("opening");

    // The controls are looked up again after each action: a click may
    // reopen or unload windows.
    auto champs = [&] {
        QList<QPointer<QLineEdit>> l;
        for (const QString& nom : Feuilles::chargees())
            if (Feuille* f = Feuilles::siChargee(nom))
                for (auto* c : f->findChildren<QLineEdit*>())
                    if (!c->isReadOnly()) l << c;
        return l;
    };
    for (const QPointer<QLineEdit>& c : champs()) {
        for (const QString& h : Hostiles) {
            // The QPointer turns null when a handler run by the previous text deleted the field;
            // the loop then moves on to the next field.
            if (!c) break;
            c->setText(h);
            verifier(c->objectName() + " = \"" + h.left(12) + "\"");
        }
        if (!c) continue;
        // Keys go through the windows' own key handling too.
        c->setText(QString());
        c->setFocus();
        // Sign, exponent, a letter, comma, point and blank, so each partial string goes through
        // the key handlers.
        QTest::keyClicks(c, QStringLiteral("-1e9x,. "));
        verifier(c->objectName() + " typed key by key");
        // Twelve presses are more than the eight characters typed; c is re-checked because a key
        // handler may delete the field.
        for (int i = 0; c && i < 12; ++i) QTest::keyClick(c, Qt::Key_Backspace);
        if (c) verifier(c->objectName() + " emptied with Backspace");
        // Leaves a plain number, so the scroll bar, list and button steps run with valid input and
        // not the last hostile text.
        if (c) c->setText(QStringLiteral("1"));
    }
    if (Feuille* f = courante()) {
        QList<QPointer<QScrollBar>> barres;
        for (auto* b : f->findChildren<QScrollBar*>()) barres << b;
        for (const auto& b : barres) {
            if (!b || !b->isEnabled()) continue;
            b->triggerAction(QAbstractSlider::SliderToMinimum);
            verifier(b->objectName() + " at its minimum end");
            // Moving to the minimum may have deleted the bar.
            if (!b) continue;
            b->triggerAction(QAbstractSlider::SliderToMaximum);
            verifier(b->objectName() + " at its maximum end");
        }
    }
    if (Feuille* f = courante()) {
        QList<QPointer<QListWidget>> listes;
        for (auto* l : f->findChildren<QListWidget*>()) listes << l;
        for (const auto& l : listes)
            for (int i = 0; l && i < l->count(); ++i) {
                l->setCurrentRow(i);
                verifier(l->objectName() + " row " + QString::number(i));
            }
    }
    if (Feuille* f = courante()) {
        QList<QPointer<QAbstractButton>> boutons;
        for (auto* b : f->findChildren<QAbstractButton*>()) boutons << b;
        for (const auto& b : boutons) {
            if (!b || !b->isEnabled()) continue;
            // Buttons deleted by an earlier click are skipped through their QPointer.
            b->click();
            verifier(b->objectName() + " clicked");
        }
    }
    EXPECT_TRUE(principale()->isVisible()) << "the program is alive";
}

// Every built menu item, once with message boxes answered Yes and once with No.
INSTANTIATE_TEST_SUITE_P(ChaqueFenetre, Robustesse,
                         ::testing::Combine(::testing::ValuesIn(ElementsConstruits()),
                                            ::testing::Values(Reponse::Oui, Reponse::Non)),
                         [](const ::testing::TestParamInfo<CasRobustesse>& i) {
                             QString n = std::get<0>(i.param);
                             // Test names may only hold letters, digits and underscores: "mnu.A b"
                             // becomes "mnu_A_b_Oui".
                             n.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return n.toStdString() + (std::get<1>(i.param) == Reponse::Non ? "_Non" : "_Oui");
                         });
