#pragma once
#include <QMainWindow>

class QMdiArea;
struct ElementMenu;

// The program's only top-level window: a menu bar that leads to every
// calculator, and the workbench picture behind them.
class MDIOndaric : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIOndaric(QWidget* parent = nullptr);
    ~MDIOndaric() override;

    void MDIForm_Load();
    // Unloads every child window, in the fixed order.
    void CacherFeuilles();
    // Runs the handler of the menu item named `nom` (as a click would).
    void Menu_Click(const QString& nom);
    void MenuQuitter_Click();

    // Outer geometry in twips.
    float Top() const;
    float Left() const;
    float Width() const;
    float Height() const;
    void setTop(float twips);
    void setLeft(float twips);
    void setWidth(float twips);
    void setHeight(float twips);

    QMdiArea* zone() const { return m_zone; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ouvrir(const ElementMenu& e);
    void construireMenus();
    void tenirDansLEcran();
    QSize cadre() const;

    QMdiArea* m_zone = nullptr;
    // The frame's margins when the window was last held to the screen.
    QSize m_margesTenues;
    float m_top = 0, m_left = 0, m_width = 0, m_height = 0;
};
