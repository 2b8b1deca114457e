#pragma once
// Drives the program as a user would: the main window started offscreen,
// windows reached through their menu items, controls found by their names.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "common/controles.h"
#include "common/feuille.h"
#include "common/messages.h"

// Test names and failure messages show texts as texts.
inline void PrintTo(const QString& t, std::ostream* os) { *os << '"' << t.toStdString() << '"'; }

class MDIOndaric;
class QAction;
class QLabel;
class QPushButton;

struct MessageVu {
    QString texte;
    Boutons boutons;
    QString titre;
};

class Appli : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    MDIOndaric* principale() const { return m_principale; }
    QAction* action(const QString& nomMenu) const;
    // Clicks a menu item; fails the test when it is missing or disabled.
    void menu(const QString& nomMenu);

    Feuille* fenetre(const QString& nom) const; // nullptr when not loaded
    template <class T = QWidget> T* controle(const QString& fenetre, const QString& nom) const {
        Feuille* f = this->fenetre(fenetre);
        if (!f) return nullptr;
        return f->findChild<T*>(nom);
    }
    QLineEdit* champ(const QString& fenetre, const QString& nom) const { return controle<QLineEdit>(fenetre, nom); }
    QString texte(const QString& fenetre, const QString& nom) const; // text of a field or label
    // Shown in its window (the window itself may lie under another one).
    bool visible(const QString& fenetre, const QString& nom) const;
    // Replaces a field's text as typing would (one change event).
    void saisir(const QString& fenetre, const QString& nom, const QString& texte);
    // Types key by key, through the field's key handling, over the text
    // selected or after the text the field holds.
    void taper(const QString& fenetre, const QString& nom, const QString& texte);
    void cliquer(const QString& fenetre, const QString& nom); // button or option

    // Message boxes are answered with `reponse` and recorded here.
    Reponse reponse = Reponse::Oui;
    std::vector<MessageVu> messages;

private:
    MDIOndaric* m_principale = nullptr;
};

// Message boxes answered without a real modal box, for pure-function tests.
class RepondeurDeTest {
public:
    explicit RepondeurDeTest(Reponse r = Reponse::Ok);
    ~RepondeurDeTest();
    std::vector<MessageVu> messages;
    Reponse reponse;
};
