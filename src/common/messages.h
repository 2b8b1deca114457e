#pragma once
#include <QString>
#include <functional>

// Every message box of the program goes through here, so that tests can
// answer them without a real modal box.
enum class Boutons { Ok, OuiNon };
enum class Reponse { Ok, Oui, Non };

// Shows a modal box titled "Ondaric" (or `titre` when given) and waits for
// the answer.
Reponse MsgBox(const QString& texte, Boutons boutons = Boutons::Ok,
               const QString& titre = QString());

// ValeurPositive: V itself when not negative, else a message and 0.
double ValeurPositive(double v);

namespace Messages {
// Called instead of the modal box while set; answers in its place.
using Repondeur = std::function<Reponse(const QString& texte, Boutons, const QString& titre)>;
void setRepondeur(Repondeur r);
void retirerRepondeur();
QString titreParDefaut(); // "Ondaric"
} // namespace Messages
