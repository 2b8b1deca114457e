#pragma once
// Floors: the same user actions done on bare Qt widgets with no logic, in
// the same run as the program's, so that the program is measured against
// what Qt itself costs on this machine.

#include <QMainWindow>

class QLineEdit;
class QMdiArea;
class QMdiSubWindow;

// A main window as bare as the program's could be: an MDI area, a menu bar
// of twelve menus, nothing behind the children.
class PrincipaleNue : public QMainWindow {
public:
    PrincipaleNue();
    QMdiArea* zone() const { return m_zone; }

private:
    QMdiArea* m_zone;
};

// A child window of a dozen labelled fields, with a caption, opened in
// `zone` and shown.
QMdiSubWindow* OuvrirFenetreNue(QMdiArea* zone);
// Its first field.
QLineEdit* ChampNu(QMdiSubWindow* fenetre);

// Lets Qt lay out and paint everything pending, as a screen refresh would.
void Peindre();

// Resident memory of this process, in megabytes.
double MemoireResidenteMo();
