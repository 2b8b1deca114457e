#pragma once
// Controls with the behaviour the calculators were designed for: a write
// from code raises the same event as a user's action, but only when the
// value changes.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdint>

// A text field, input or result. A text the program writes shows its
// beginning, as a number is read, even in a field too narrow for it; in the
// field the user is in, the cursor goes where Qt puts it.
class ChampTexte : public QLineEdit {
    Q_OBJECT
public:
    explicit ChampTexte(QWidget* parent = nullptr);
protected:
    void focusOutEvent(QFocusEvent* e) override;
};

// A label that shows a computed value: the user can select its text with
// the mouse and copy it, as from a result field.
void Copiable(QLabel* etiquette);

// Option button: Click runs when it becomes selected, by the user or by
// setValue(true); clearing it raises nothing.
class Option : public QRadioButton {
    Q_OBJECT
public:
    explicit Option(const QString& texte, QWidget* parent = nullptr);
    bool Value() const { return isChecked(); }
    void setValue(bool v);
signals:
    void Click();
};

// List box: Click runs when the selection changes, by the user (mouse or
// keyboard) or by code; selecting the entry already selected raises nothing.
// Taking the focus selects nothing. Text() of a list with no selection is the
// empty text.
class Liste : public QListWidget {
    Q_OBJECT
public:
    explicit Liste(QWidget* parent = nullptr);
    int ListIndex() const { return currentRow(); }
    void setListIndex(int i); // out of range: no selection
    QString Text() const;
    int ListCount() const { return count(); }
    QString List(int i) const;
    void AddItem(const QString& texte);
    void Clear();
signals:
    void Click();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void surlignerLeCourant();
    bool m_parFocus = false;
};

// Scroll bar whose range may run downward (Min above Max): the left or top
// end is always Min, as the user sees it. A Min or Max moved past the
// position drags the position along, which counts as a change.
class BarreDefilement : public QScrollBar {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
public:
    explicit BarreDefilement(Qt::Orientation sens, QWidget* parent = nullptr);
    int Value() const;
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    // Held to the range; raises Change when the position moves.
    void setValue(int v);
    // Rounded half to even; ignored when not finite.
    void setValeur(double v);
    void setMin(int m);
    void setMax(int m);
    void setPas(int petit, int grand);
signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void appliquer(int min, int max, int valeur);
    int m_min = 0;
    int m_max = 32767;
    bool m_interne = false;
};

// A line control: a segment between two points given in twips in its
// parent's client area, as the designs draw with lines.
class Ligne : public QWidget {
    Q_OBJECT
public:
    explicit Ligne(QWidget* parent = nullptr);
    void setPoints(double x1, double y1, double x2, double y2);
    void setCouleur(std::uint32_t bbggrr);
    void setEpaisseur(int pixels);
    void setPointille(bool pointille);
protected:
    void paintEvent(QPaintEvent* e) override;
private:
    void placer();
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QColor m_couleur = Qt::black;
    int m_epaisseur = 1;
    bool m_pointille = false;
};

// A picture from the resources, drawn at the largest size that keeps its
// proportions inside the control, centred: a ring drawn into a control of
// other proportions stays round. The drawing is kept in the pixmap cache by
// picture, size and pixel ratio: a window reopened shows it again without
// reading the picture.
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(const QString& ressource, QWidget* parent = nullptr);
    void setPicture(const QString& ressource);
    QString Picture() const { return m_ressource; }
protected:
    void paintEvent(QPaintEvent* e) override;
private:
    QString m_ressource;
};

// The picture drawn at a size in device pixels; a null pixmap when it
// cannot be read.
QPixmap Dessin(const QString& ressource, QSize pixels, qreal ratio);
// The same, kept in the pixmap cache.
QPixmap DessinDe(const QString& ressource, QSize pixels, qreal ratio);
// Where the picture goes inside an area of that many pixels: the largest
// rectangle of its proportions, centred.
QRect PlaceDuDessin(const QString& ressource, QSize pixels);
