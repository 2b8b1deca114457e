/*
 * Sends every message box through one function: while a responder function is installed, it
 * answers in place of the box; otherwise a modal QMessageBox is built over the active window. The
 * responder lives in a function-local static, so it exists at first use and stays set until
 * retirerRepondeur clears it.
 */
#include "common/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
Messages::Repondeur& repondeur()
{
    static Messages::Repondeur r;
    return r;
}
} // namespace

namespace Messages {
void setRepondeur(Repondeur r) { repondeur() = std::move(r); }
void retirerRepondeur() { repondeur() = nullptr; }
QString titreParDefaut() { return QStringLiteral("Ondaric"); }
} // namespace Messages

Reponse MsgBox(const QString& texte, Boutons boutons, const QString& titre)
{
    const QString t = titre.isEmpty() ? Messages::titreParDefaut() : titre;
    // The responder gets the title after the default has been applied, so it sees the same title
    // the box would show.
    if (repondeur()) return repondeur()(texte, boutons, t);
    QMessageBox boite(QMessageBox::NoIcon, t, texte,
                      boutons == Boutons::OuiNon ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                      QApplication::activeWindow());
    if (boutons == Boutons::OuiNon) {
        boite.button(QMessageBox::Yes)->setText(QStringLiteral("Oui"));
        boite.button(QMessageBox::No)->setText(QStringLiteral("Non"));
    }
    const int r = boite.exec();
    // An Ok box always answers Ok; a yes/no box closed by anything other than Yes reads as Non.
    if (boutons == Boutons::Ok) return Reponse::Ok;
    return r == QMessageBox::Yes ? Reponse::Oui : Reponse::Non;
}

double ValeurPositive(double v)
{
    // Zero passes unchanged; only a strictly negative value shows the box.
    if (v < 0) {
        MsgBox(QStringLiteral("La valeur doit être positive"));
        return 0;
    }
    return v;
}
