#include "common/controles.h"

#include <QFocusEvent>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "common/nombres.h"
#include "common/twips.h"

ChampTexte::ChampTexte(QWidget* parent) : QLineEdit(parent)
{
    // Qt puts the cursor at the end of a text written, also of the text the
    // field already holds, with no change then. A field that does not have
    // the keys (or will not, once its window is active again) has its cursor
    // moved by no one but the program: it is put back at the beginning.
    const auto auDebut = [this] {
        if (window()->focusWidget() != this) setCursorPosition(0);
    };
    connect(this, &QLineEdit::textChanged, this, auDebut);
    connect(this, &QLineEdit::cursorPositionChanged, this, auDebut);
}

// A field left without a change shows its beginning again; not while a
// menu or another program has the keys for a moment.
void ChampTexte::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (!isModified() && e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        setCursorPosition(0);
}

void Copiable(QLabel* etiquette) { etiquette->setTextInteractionFlags(Qt::TextSelectableByMouse); }

Option::Option(const QString& texte, QWidget* parent) : QRadioButton(texte, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit Click();
    });
}

void Option::setValue(bool v)
{
    if (v) {
        setChecked(true);
        return;
    }
    // An exclusive button cannot be cleared while it is exclusive.
    const bool exclusif = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusif);
}

Liste::Liste(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_parFocus) emit Click();
    });
}

// A list view that takes the focus with no current row makes its first row
// current. A window's first list would then be clicked by the focus alone,
// before or after its load handler chose its entry: the row is put back.
void Liste::focusInEvent(QFocusEvent* e)
{
    const int avant = currentRow();
    m_parFocus = true;
    QListWidget::focusInEvent(e);
    if (currentRow() != avant) setCurrentRow(avant);
    m_parFocus = false;
}

// A press, a drag or a key (arrows, Home, End, pages, a letter) makes a row
// current, which runs Click, and only then selects that row. A handler that
// put the list back on another row would leave the chosen one highlighted:
// the highlight is brought back to the current row.
void Liste::mousePressEvent(QMouseEvent* e)
{
    QListWidget::mousePressEvent(e);
    surlignerLeCourant();
}

void Liste::mouseMoveEvent(QMouseEvent* e)
{
    QListWidget::mouseMoveEvent(e);
    surlignerLeCourant();
}

void Liste::keyPressEvent(QKeyEvent* e)
{
    QListWidget::keyPressEvent(e);
    surlignerLeCourant();
}

void Liste::surlignerLeCourant()
{
    const QModelIndex courant = currentIndex();
    if (!courant.isValid())
        selectionModel()->clearSelection();
    else if (!selectionModel()->isSelected(courant))
        selectionModel()->select(courant, QItemSelectionModel::ClearAndSelect);
}

void Liste::setListIndex(int i)
{
    if (i < 0 || i >= count()) i = -1;
    setCurrentRow(i);
}

QString Liste::Text() const
{
    const QListWidgetItem* e = currentItem();
    return e && currentRow() >= 0 ? e->text() : QString();
}

QString Liste::List(int i) const
{
    const QListWidgetItem* e = (i >= 0 && i < count()) ? item(i) : nullptr;
    return e ? e->text() : QString();
}

void Liste::AddItem(const QString& texte) { addItem(texte); }

void Liste::Clear()
{
    const int avant = currentRow();
    blockSignals(true);
    clear();
    blockSignals(false);
    if (avant >= 0) emit Click();
}

BarreDefilement::BarreDefilement(Qt::Orientation sens, QWidget* parent) : QScrollBar(sens, parent)
{
    // Where a bar is a window's only way to set a value, the keyboard must
    // reach it: Tab in the window's order, or a click, gives it the keys.
    setFocusPolicy(Qt::StrongFocus);
    QScrollBar::setRange(0, 32767);
    connect(this, &QScrollBar::valueChanged, this, [this](int) {
        if (!m_interne) emit Change();
    });
}

int BarreDefilement::Value() const { return m_min > m_max ? -value() : value(); }

void BarreDefilement::setValue(int v)
{
    const int bas = std::min(m_min, m_max), haut = std::max(m_min, m_max);
    v = std::clamp(v, bas, haut);
    QScrollBar::setValue(m_min > m_max ? -v : v);
}

void BarreDefilement::setValeur(double v)
{
    const int bas = std::min(m_min, m_max), haut = std::max(m_min, m_max);
    if (v != v) return;
    if (v < bas) v = bas;
    if (v > haut) v = haut;
    setValue(VersEntier(v, Value()));
}

void BarreDefilement::setMin(int m) { appliquer(m, m_max, Value()); }
void BarreDefilement::setMax(int m) { appliquer(m_min, m, Value()); }

void BarreDefilement::appliquer(int min, int max, int valeur)
{
    const int avant = Value();
    m_min = min;
    m_max = max;
    const int bas = std::min(m_min, m_max), haut = std::max(m_min, m_max);
    valeur = std::clamp(valeur, bas, haut);
    // Qt's range only runs upward: a downward one is kept negated.
    m_interne = true;
    if (m_min > m_max) {
        QScrollBar::setRange(-m_min, -m_max);
        QScrollBar::setValue(-valeur);
    } else {
        QScrollBar::setRange(m_min, m_max);
        QScrollBar::setValue(valeur);
    }
    m_interne = false;
    if (Value() != avant) emit Change();
}

// Qt's scroll bar turns the arrows of a horizontal bar the wrong way round.
// The keys move the thumb as they point: left and up toward the left or top
// end, right and down toward the other one, a page a large step, Home and
// End to the ends.
void BarreDefilement::keyPressEvent(QKeyEvent* e)
{
    SliderAction action = SliderNoAction;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_Right:
    case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(e); return;
    }
    triggerAction(action);
    e->accept();
}

// The style draws no focus on a scroll bar: its own focus frame shows the
// user which bar the keys move.
void BarreDefilement::paintEvent(QPaintEvent* e)
{
    QScrollBar::paintEvent(e);
    if (!hasFocus()) return;
    QStylePainter p(this);
    QStyleOptionFocusRect cadre;
    cadre.initFrom(this);
    cadre.backgroundColor = palette().color(QPalette::Window);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, cadre);
}

void BarreDefilement::setPas(int petit, int grand)
{
    setSingleStep(petit);
    setPageStep(grand);
}

Image::Image(const QString& ressource, QWidget* parent) : QWidget(parent), m_ressource(ressource) {}

void Image::setPicture(const QString& ressource)
{
    if (ressource == m_ressource) return;
    m_ressource = ressource;
    update();
}

QPixmap Dessin(const QString& ressource, QSize pixels, qreal ratio)
{
    if (ressource.isEmpty() || pixels.isEmpty()) return {};
    QSvgRenderer lecteur(ressource);
    if (!lecteur.isValid()) return {};
    QPixmap dessin(pixels);
    dessin.fill(Qt::transparent);
    {
        QPainter p(&dessin);
        p.setRenderHint(QPainter::Antialiasing);
        lecteur.render(&p);
    }
    dessin.setDevicePixelRatio(ratio);
    return dessin;
}

QPixmap DessinDe(const QString& ressource, QSize pixels, qreal ratio)
{
    const QString cle = QStringLiteral("%1@%2x%3@%4").arg(ressource).arg(pixels.width()).arg(pixels.height()).arg(ratio);
    QPixmap dessin;
    if (QPixmapCache::find(cle, &dessin)) return dessin;
    dessin = Dessin(ressource, pixels, ratio);
    if (!dessin.isNull()) QPixmapCache::insert(cle, dessin);
    return dessin;
}

namespace {
// The picture's own size, from its view box, read once a picture; empty
// when it cannot be read.
QSizeF TailleNaturelle(const QString& ressource)
{
    static QHash<QString, QSizeF> tailles;
    auto it = tailles.constFind(ressource);
    if (it == tailles.constEnd()) {
        QSvgRenderer lecteur(ressource);
        it = tailles.insert(ressource, lecteur.isValid() ? lecteur.viewBoxF().size() : QSizeF());
    }
    return *it;
}
} // namespace

QRect PlaceDuDessin(const QString& ressource, QSize pixels)
{
    const QSizeF naturelle = TailleNaturelle(ressource);
    if (naturelle.isEmpty() || pixels.isEmpty()) return QRect(QPoint(0, 0), pixels);
    // Rounded, the fitted side is the control's own and the other one does
    // not pass it.
    const QSize dessin = naturelle.scaled(QSizeF(pixels), Qt::KeepAspectRatio).toSize();
    return QRect(QPoint((pixels.width() - dessin.width()) / 2, (pixels.height() - dessin.height()) / 2), dessin);
}

void Image::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QRect place = PlaceDuDessin(m_ressource, size() * ratio);
    const QPixmap dessin = DessinDe(m_ressource, place.size(), ratio);
    if (dessin.isNull()) return;
    QPainter p(this);
    p.drawPixmap(QPointF(place.topLeft()) / ratio, dessin);
}

Ligne::Ligne(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Ligne::setPoints(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    placer();
}

void Ligne::setCouleur(std::uint32_t bbggrr)
{
    m_couleur = CouleurVB(bbggrr);
    update();
}

void Ligne::setEpaisseur(int pixels)
{
    m_epaisseur = std::max(pixels, 1);
    placer();
}

void Ligne::setPointille(bool pointille)
{
    m_pointille = pointille;
    update();
}

// The widget covers the segment, with room for the pen across it only: a
// rule drawn from edge to edge stays inside its window.
void Ligne::placer()
{
    const int x1 = Px(m_x1), y1 = Px(m_y1), x2 = Px(m_x2), y2 = Px(m_y2);
    const int demi = (m_epaisseur + 1) / 2;
    const int mx = x1 == x2 || y1 != y2 ? demi : 0;
    const int my = y1 == y2 || x1 != x2 ? demi : 0;
    setGeometry(std::min(x1, x2) - mx, std::min(y1, y2) - my, std::max(std::abs(x2 - x1) + 2 * mx, 1),
                std::max(std::abs(y2 - y1) + 2 * my, 1));
    update();
}

void Ligne::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen stylo(m_couleur, m_epaisseur);
    stylo.setStyle(m_pointille ? Qt::DashLine : Qt::SolidLine);
    stylo.setCapStyle(Qt::FlatCap);
    p.setPen(stylo);
    const QPointF origine = geometry().topLeft();
    const QPointF centre(m_epaisseur % 2 ? 0.5 : 0, m_epaisseur % 2 ? 0.5 : 0);
    p.drawLine(QPointF(Px(m_x1), Px(m_y1)) - origine + centre, QPointF(Px(m_x2), Px(m_y2)) - origine + centre);
}
