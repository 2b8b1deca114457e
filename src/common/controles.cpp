#include "common/controles.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/dessinsvg.h"
#include "common/pixels.h"
#include "common/lettres.h"
#include "common/nombres.h"
#include "common/twips.h"

ChampTexte::ChampTexte(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    // Where the style's frame put the text.
    setTextMargins(2, 1, 2, 1);
    // The panel and the four edges cover the whole field: nothing of the
    // window behind it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// What numbers and their units are written with; not the f, which fonts
// join to the letters after it.
constexpr char16_t LettresSimples[] = u" +-.,0123456789Eabcdeghijklmnopqrstuvwxyzµ°Ω";
constexpr int NombreDeLettres = int(std::size(LettresSimples)) - 1;
// The letters of numbers come first.
constexpr int LettresDeNombres = 16;

} // namespace

// The glyphs of the simple letters in one font, and what the shaper was
// found to do with the pairs of them met so far. A text
// of those letters whose pairs the shaper places alike wherever they stand,
// kerned or not but never joined, is placed and centred here exactly as a
// line edit does, without the shaper, which cost more than drawing it.
struct LettresDePolice {
    enum Paire : char { Inconnue, Simple, AEviter };
    QFont police;
    QRawFont brute;
    std::array<quint32, NombreDeLettres> glyphes{};
    // The width of a line of the letter alone, which a line ending on it
    // ends with: its advance and the part of it past its advance. Unknown
    // until a line ends on it.
    std::array<std::optional<qreal>, NombreDeLettres> fins{};
    std::array<Paire, NombreDeLettres * NombreDeLettres> paires{};
    // From a letter to the next one, kerning included, for a simple pair.
    std::array<qreal, NombreDeLettres * NombreDeLettres> ecarts{};
    qreal ascent = 0;
    bool utilisables = false;

    std::optional<qreal> ecart(int avant, int apres);
    qreal fin(int lettre);
    void noter(const std::vector<std::pair<qreal, quint32>>& g, size_t i, int avant, int apres);
    static QString essai(int avant, int apres);
};

namespace {

int RangDeLettre(QChar c)
{
    for (int i = 0; i < NombreDeLettres; ++i)
        if (LettresSimples[i] == c.unicode()) return i;
    return -1;
}

// The text laid out on one line, as a line edit does.
struct MiseEnLigne {
    QTextLayout mise;
    QTextLine ligne;
    MiseEnLigne(const QString& texte, const QFont& police) : mise(texte, police)
    {
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        mise.setTextOption(option);
        mise.setCacheEnabled(true);
        mise.beginLayout();
        ligne = mise.createLine();
        mise.endLayout();
    }
    // Where each glyph stands and which it is, one glyph a letter.
    std::vector<std::pair<qreal, quint32>> glyphes() const
    {
        std::vector<std::pair<qreal, quint32>> g;
        for (const QGlyphRun& run : mise.glyphRuns()) {
            const QList<quint32> indices = run.glyphIndexes();
            const QList<QPointF> places = run.positions();
            for (qsizetype i = 0; i < indices.size(); ++i) g.emplace_back(places[i].x(), indices[i]);
        }
        std::sort(g.begin(), g.end());
        return g;
    }
};

LettresDePolice Examiner(const QFont& police)
{
    LettresDePolice l;
    l.police = police;
    const QString lettres = QStringView(LettresSimples).toString();
    const QFontMetrics fm(police);
    if (police.underline() || police.overline() || police.strikeOut() || police.letterSpacing() != 0
        || police.wordSpacing() != 0 || police.capitalization() != QFont::MixedCase
        || fm.boundingRect(lettres).height() > fm.height())
        return l;
    l.brute = QRawFont::fromFont(police);
    if (!l.brute.isValid()) return l;
    const QList<quint32> glyphes = l.brute.glyphIndexesForString(lettres);
    if (glyphes.size() != NombreDeLettres || glyphes.contains(0u)) return l;
    for (int i = 0; i < NombreDeLettres; ++i) l.glyphes[size_t(i)] = glyphes[i];
    l.ascent = QFontMetricsF(police).ascent();
    l.utilisables = qRound(l.ascent) == fm.ascent();
    return l;
}

LettresDePolice& LettresPour(const QFont& police)
{
    // Fields keep a pointer to theirs: the map must not move them. Kept to
    // the end: its fonts must not be let go after the application's.
    static auto* connues = new std::unordered_map<QString, LettresDePolice>;
    const QString cle = police.key();
    auto trouvee = connues->find(cle);
    if (trouvee == connues->end()) trouvee = connues->emplace(cle, Examiner(police)).first;
    return trouvee->second;
}

} // namespace

// Notes what the shaper made of the pair's trial, whose glyphs start at i:
// a simple pair when both times it drew the letters' own glyphs, the second
// as far from the first.
void LettresDePolice::noter(const std::vector<std::pair<qreal, quint32>>& g, size_t i, int avant, int apres)
{
    const size_t n = size_t(avant * NombreDeLettres + apres);
    const auto propres = [&](size_t j) {
        return g[j].second == glyphes[size_t(avant)] && g[j + 1].second == glyphes[size_t(apres)];
    };
    const qreal e = g[i + 1].first - g[i].first;
    const bool simple = propres(i) && propres(i + 4) && g[i + 5].first - g[i + 4].first == e;
    paires[n] = simple ? Simple : AEviter;
    ecarts[n] = e;
}

// A pair is looked at once, after a blank and between digits, as in a
// number: the shaper may treat a pair otherwise by what stands around it.
QString LettresDePolice::essai(int avant, int apres)
{
    const QChar a(LettresSimples[avant]), b(LettresSimples[apres]);
    return QString(a) + b + u' ' + u'0' + a + b + u'0' + u' ';
}

std::optional<qreal> LettresDePolice::ecart(int avant, int apres)
{
    const size_t n = size_t(avant * NombreDeLettres + apres);
    if (paires[n] == Inconnue) {
        const auto g = MiseEnLigne(essai(avant, apres), police).glyphes();
        if (g.size() == 8)
            noter(g, 0, avant, apres);
        else
            paires[n] = AEviter;
    }
    if (paires[n] != Simple) return std::nullopt;
    return ecarts[n];
}

namespace {

// Looks at every pair of the letters of numbers in the font beforehand, all
// in one line: one at a time, the shaper's setting up cost three times more.
void PreparerLesNombres(const QFont& police)
{
    LettresDePolice& l = LettresPour(police);
    if (!l.utilisables) return;
    QString essais;
    for (int a = 0; a < LettresDeNombres; ++a)
        for (int b = 0; b < LettresDeNombres; ++b) essais += LettresDePolice::essai(a, b);
    const auto g = MiseEnLigne(essais, police).glyphes();
    // A glyph short: some letters were joined; each pair is then looked at
    // alone when a field first shows it.
    if (qsizetype(g.size()) != essais.size()) return;
    size_t i = 0;
    for (int a = 0; a < LettresDeNombres; ++a)
        for (int b = 0; b < LettresDeNombres; ++b, i += 8) l.noter(g, i, a, b);
}

} // namespace

qreal LettresDePolice::fin(int lettre)
{
    std::optional<qreal>& f = fins[size_t(lettre)];
    if (!f) f = MiseEnLigne(QString(QChar(LettresSimples[lettre])), police).ligne.naturalTextWidth();
    return *f;
}

void ChampTexte::paintEvent(QPaintEvent* e)
{
    if (peindreSansCurseur()) return;
    QLineEdit::paintEvent(e);
    QPainter p(this);
    bordure(p);
}

// Four filled edges: a stroked rectangle takes the painter's slow path, and
// every result field is repainted at each keystroke.
void ChampTexte::bordure(QPainter& p) const
{
    const QPalette& pal = palette();
    const QColor bord = hasFocus() ? pal.color(QPalette::Highlight) : pal.color(QPalette::Window).darker(150);
    const int l = width(), h = height();
    p.fillRect(0, 0, l, 1, bord);
    p.fillRect(0, h - 1, l, 1, bord);
    p.fillRect(0, 1, 1, h - 2, bord);
    p.fillRect(l - 1, 1, 1, h - 2, bord);
}

// A field with no cursor, no selection and a text that fits is drawn here,
// its text where the line edit puts it, in one painter. The line edit lays
// its text out a second time at each paint to centre it, which cost more
// than drawing it; the border then took a second painter.
bool ChampTexte::peindreSansCurseur()
{
    if (hasFocus() || hasSelectedText() || echoMode() != Normal || !placeholderText().isEmpty()
        || !inputMask().isEmpty() || isClearButtonEnabled() || !actions().isEmpty()
        || layoutDirection() != Qt::LeftToRight)
        return false;
    const QFont police = font();
    if (!m_lettres || !(police == m_policeVue)) {
        m_policeVue = police;
        m_lettres = &LettresPour(police);
    }
    LettresDePolice& l = *m_lettres;
    if (!l.utilisables) return false;
    const QString texte = text();
    QList<quint32> glyphes;
    QList<QPointF> places;
    glyphes.reserve(texte.size());
    places.reserve(texte.size());
    qreal avance = 0;
    int avant = -1;
    for (const QChar c : texte) {
        const int i = RangDeLettre(c);
        if (i < 0) return false;
        if (avant >= 0) {
            const std::optional<qreal> e = l.ecart(avant, i);
            if (!e) return false;
            avance += *e;
        }
        if (c != u' ') {
            glyphes.append(l.glyphes[size_t(i)]);
            places.append(QPointF(avance, 0));
        }
        avant = i;
    }
    if (avant >= 0) avance += l.fin(avant);

    QStyleOptionFrame cadre;
    initStyleOption(&cadre);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &cadre, this).marginsRemoved(textMargins());
    const QFontMetrics fm(police);
    // The line edit's own margins around its line.
    constexpr int MargeX = 2, MargeY = 1;
    const Qt::Alignment sens = QStyle::visualAlignment(layoutDirection(), alignment());
    int y;
    switch (sens & Qt::AlignVertical_Mask) {
    case Qt::AlignBottom: y = r.y() + r.height() - fm.height() - MargeY; break;
    case Qt::AlignTop: y = r.y() + MargeY; break;
    default: y = r.y() + (r.height() - fm.height() + 1) / 2; break;
    }
    const QRect ligne(r.x() + MargeX, y, r.width() - 2 * MargeX, fm.height());
    const int largeur = qRound(avance) + 1;
    // A text too long is scrolled to its cursor: the line edit knows where.
    if (largeur > ligne.width()) return false;
    int decalage;
    switch (sens & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) {
    case Qt::AlignRight: decalage = largeur - ligne.width() + 1; break;
    case Qt::AlignHCenter: decalage = (largeur - ligne.width()) / 2; break;
    default: decalage = 0; break;
    }

    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.brush(QPalette::Base));
    bordure(p);
    if (glyphes.isEmpty()) return true;
    p.setClipRect(r);
    p.setPen(pal.color(QPalette::Text));
    QGlyphRun run;
    run.setRawFont(l.brute);
    run.setGlyphIndexes(glyphes);
    run.setPositions(places);
    p.drawGlyphRun(QPointF(ligne.x() - decalage, ligne.y() + l.ascent), run);
    return true;
}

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

namespace {

// Rows drawn plainly, in the style's colours and margins: the style's own
// item delegate lays every row's text out again at each paint and each size
// query, which made the lists the dearest part of opening a window.
class LignesDeListe : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override
    {
        const QPalette::ColorGroup groupe = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
                                            : (o.state & QStyle::State_Active) ? QPalette::Normal
                                                                               : QPalette::Inactive;
        const bool choisie = o.state & QStyle::State_Selected;
        if (choisie) p->fillRect(o.rect, o.palette.brush(groupe, QPalette::Highlight));
        const int marge = Marge(o.widget);
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(groupe, choisie ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(o.rect.adjusted(marge, 0, -marge, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
        p->restore();
        if (o.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect f;
            f.QStyleOption::operator=(o);
            f.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            f.backgroundColor = o.palette.color(groupe, choisie ? QPalette::Highlight : QPalette::Window);
            const QStyle* style = o.widget ? o.widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p, o.widget);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& index) const override
    {
        const QFontMetricsF fm(o.font);
        const double largeur = fm.horizontalAdvance(index.data(Qt::DisplayRole).toString());
        return {int(std::ceil(largeur)) + 2 * Marge(o.widget), o.fontMetrics.height()};
    }

private:
    static int Marge(const QWidget* w)
    {
        const QStyle* style = w ? w->style() : QApplication::style();
        return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    }
};

} // namespace

Liste::Liste(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new LignesDeListe(this));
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

namespace {

// The style's scroll bar, put together from two pieces it drew before: the
// bar without its slider, and the slider alone. Drawn whole, the style's
// bar cost as much as eight result fields, and a value written by code
// repaints it at each keystroke that moves it.
class StyleDesBarres : public QProxyStyle {
public:
    // A style of its own underneath: the application's, shared by every
    // other widget, must not route its drawing through this one.
    StyleDesBarres() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override
    {
        const auto* barre = qstyleoption_cast<const QStyleOptionSlider*>(o);
        // A pressed part may be drawn with the slider's place in it: it is
        // drawn whole, as it lasts only while the mouse holds it.
        if (cc != CC_ScrollBar || !barre || (barre->state & State_Sunken) || o->rect.isEmpty()) {
            QProxyStyle::drawComplexControl(cc, o, p, w);
            return;
        }
        QStyleOptionSlider fond(*barre);
        fond.subControls &= ~SC_ScrollBarSlider;
        p->drawPixmap(o->rect.topLeft(), piece(fond, o->rect, w, p));
        if (!(barre->subControls & SC_ScrollBarSlider)) return;
        // The style draws the slider's outline over the groove around it,
        // and the arrows over the slider.
        const QRect curseur = subControlRect(CC_ScrollBar, barre, SC_ScrollBarSlider, w).adjusted(-2, -2, 2, 2)
                            & subControlRect(CC_ScrollBar, barre, SC_ScrollBarGroove, w);
        if (curseur.isEmpty()) return;
        QStyleOptionSlider seul(*barre);
        seul.subControls = SC_ScrollBarSlider;
        p->drawPixmap(curseur.topLeft(), piece(seul, curseur, w, p));
    }

private:
    // The part of the bar that the option draws, within the rectangle.
    QPixmap piece(const QStyleOptionSlider& o, const QRect& r, const QWidget* w, QPainter* p) const
    {
        const qreal ratio = p->device() ? p->device()->devicePixelRatio() : 1.0;
        // Everything the style may draw differently, but the slider's place.
        const int bouts = int(o.minimum == o.maximum) | int(o.sliderValue == o.minimum) << 1
                        | int(o.sliderValue == o.maximum) << 2 | int(o.upsideDown) << 3;
        // Each number is written as four 16-bit units: writing them as
        // digits cost more than drawing the two pieces from the cache.
        QString cle = QStringLiteral("barre/");
        for (const qint64 n : {qint64(o.orientation), qint64(r.width()), qint64(r.height()), qint64(o.state),
                               qint64(o.subControls), qint64(o.activeSubControls), qint64(o.direction),
                               qint64(bouts), qint64(o.palette.cacheKey()), qint64(ratio * 100)})
            for (int i = 0; i < 4; ++i) cle += QChar(char16_t(quint64(n) >> (16 * i)));
        QPixmap dessin;
        if (QPixmapCache::find(cle, &dessin)) return dessin;
        dessin = QPixmap(r.size() * ratio);
        dessin.setDevicePixelRatio(ratio);
        dessin.fill(Qt::transparent);
        {
            QPainter q(&dessin);
            q.translate(-r.topLeft());
            QProxyStyle::drawComplexControl(CC_ScrollBar, &o, &q, w);
        }
        QPixmapCache::insert(cle, dessin);
        return dessin;
    }
};

QStyle* StyleDesBarresPartage()
{
    static QPointer<StyleDesBarres> style;
    if (!style) {
        style = new StyleDesBarres;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

BarreDefilement::BarreDefilement(Qt::Orientation sens, QWidget* parent) : QScrollBar(sens, parent)
{
    setStyle(StyleDesBarresPartage());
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

namespace {

QString CleImage(const QString& ressource, QSize taille)
{
    return QStringLiteral("%1@%2x%3").arg(ressource).arg(taille.width()).arg(taille.height());
}

// Touches nothing but its own image: it runs on the picture thread.
QImage DessinerImage(const QString& ressource, QSize taille)
{
    QImage dessin(taille, QImage::Format_ARGB32_Premultiplied);
    dessin.fill(Qt::transparent);
    if (ressource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QPainter p(&dessin);
        p.setRenderHint(QPainter::Antialiasing);
        DessinerSvg(p, ressource, QRectF(QPointF(0, 0), QSizeF(taille)));
    } else {
        const QImage source(ressource);
        if (!source.isNull()) {
            // A photograph keeps its proportions, centred.
            const QImage echelle = source.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QPainter p(&dessin);
            p.drawImage((taille.width() - echelle.width()) / 2, (taille.height() - echelle.height()) / 2, echelle);
        }
    }
    // Handed over as opaque when it is: the main thread would otherwise
    // look through every pixel to learn it.
    if (EstOpaque(dessin)) dessin.reinterpretAsFormat(QImage::Format_RGB32);
    return dessin;
}

int& enCours()
{
    static int n = 0;
    return n;
}

// One thread draws every picture, one after the other, and is kept while
// the main window lives: the letters of the pictures' texts are made from
// their fonts once a thread, and kept by it.
QThreadPool& Dessinateur()
{
    static QThreadPool* fil = [] {
        auto* f = new QThreadPool;
        f->setMaxThreadCount(1);
        f->setExpiryTimeout(-1);
        return f;
    }();
    return *fil;
}

} // namespace

int ImagesEnCours() { return enCours(); }

void FinirLesImages() { Dessinateur().waitForDone(); }

void Image::preparer()
{
    if (m_demande || m_ressource.isEmpty()) return;
    const qreal ratio = devicePixelRatioF();
    const QSize taille = size() * ratio;
    if (taille.isEmpty() || (m_rendu.size() == taille && m_renduDe == m_ressource)) return;
    if (QPixmapCache::find(CleImage(m_ressource, taille), &m_rendu)) {
        m_renduDe = m_ressource;
        return;
    }
    // Drawn on the picture thread while the rest of the window is painted:
    // the window shows at once, its pictures as soon as they are ready. A
    // picture whose window closed first is kept for the next opening.
    m_demande = true;
    ++enCours();
    Dessinateur().start([moi = QPointer<Image>(this), ressource = m_ressource, taille, ratio] {
        QImage dessin = DessinerImage(ressource, taille);
        QMetaObject::invokeMethod(
            qApp,
            [moi, dessin = std::move(dessin), ressource, taille, ratio]() mutable {
                --enCours();
                QPixmap rendu = QPixmap::fromImage(std::move(dessin));
                rendu.setDevicePixelRatio(ratio);
                QPixmapCache::insert(CleImage(ressource, taille), rendu);
                if (!moi) return;
                moi->m_demande = false;
                moi->update();
            },
            Qt::QueuedConnection);
    });
}

void Image::paintEvent(QPaintEvent*)
{
    if (m_ressource.isEmpty() || width() <= 0 || height() <= 0) return;
    const qreal ratio = devicePixelRatioF();
    const QSize taille = size() * ratio;
    // Taken from the cache, or asked of the picture thread and shown later.
    preparer();
    if (m_rendu.size() != taille || m_renduDe != m_ressource) return;
    // Set once: setting it on a pixmap shared with the cache would copy it.
    if (m_rendu.devicePixelRatio() != ratio) m_rendu.setDevicePixelRatio(ratio);
    QPainter p(this);
    p.drawPixmap(0, 0, m_rendu);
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

void Prechauffer()
{
    // The font engines, each found and opened once: the first window to
    // use a size or a weight would otherwise wait for it.
    for (const TaillePolice& t : PolicesUsuelles)
        QFontMetricsF(PoliceDe(QGuiApplication::font(), t.points, t.gras, t.famille))
            .horizontalAdvance(QStringLiteral("0"));
    // Every pair of the letters of numbers, in the fonts of the fields: a
    // window's first numbers are then drawn without the shaper too.
    for (const TaillePolice& t : PolicesUsuelles)
        if (t.famille == Famille::Interface && t.points < 10)
            PreparerLesNombres(PoliceDe(QGuiApplication::font(), t.points, t.gras, t.famille));
    // One control of each kind, drawn into an image: its code and the
    // style's pieces are then ready, and so are the letters most labels use,
    // in every size and weight the windows use.
    QWidget banc;
    banc.resize(480, 200);
    const QString lettres = QString::fromUtf8("0123456789.,:;()-+=/%°µΩ' abcdefghijklmnopqrstuvwxyzéèàêçù "
                                              "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (const TaillePolice& t : PolicesUsuelles) {
        auto* etiquette = new QLabel(lettres, &banc);
        etiquette->setWordWrap(true);
        etiquette->setGeometry(0, 0, 480, 200);
        etiquette->setFont(PoliceDe(QGuiApplication::font(), t.points, t.gras, t.famille));
    }
    // The subscripts of the lines' formulas are a size of their own.
    auto* formule = new QLabel(QStringLiteral("log<sub>10</sub>"), &banc);
    formule->setTextFormat(Qt::RichText);
    formule->setFont(PoliceDe(QGuiApplication::font(), 11, true, Famille::Interface));
    auto* champ = new ChampTexte(&banc);
    champ->setText(QStringLiteral("0"));
    champ->setGeometry(0, 24, 100, 22);
    (new Option(QStringLiteral("Option"), &banc))->setGeometry(0, 50, 100, 20);
    (new QPushButton(QStringLiteral("Calculer"), &banc))->setGeometry(0, 74, 100, 26);
    auto* liste = new Liste(&banc);
    liste->addItems({QStringLiteral("Hz"), QStringLiteral("KHz")});
    liste->setGeometry(0, 104, 100, 60);
    (new BarreDefilement(Qt::Horizontal, &banc))->setGeometry(0, 170, 200, 17);
    (new BarreDefilement(Qt::Vertical, &banc))->setGeometry(220, 0, 17, 190);
    (new QGroupBox(QStringLiteral("Cadre"), &banc))->setGeometry(260, 0, 200, 100);
    QImage image(banc.size(), QImage::Format_ARGB32_Premultiplied);
    banc.render(&image);
    // A letter is kept drawn at each quarter of a pixel it falls on; a
    // label puts each letter on one of them only: they are drawn on all four
    // in the sizes of fields and labels. The large letters of the titles, a
    // few a window, are left until met: kept at all four, they took a fifth
    // of a megabyte.
    {
        QPainter p(&image);
        for (const TaillePolice& t : PolicesUsuelles) {
            p.setFont(PoliceDe(QGuiApplication::font(), t.points, t.gras, t.famille));
            if (t.points < 10)
                for (int quart = 1; quart < 4; ++quart) p.drawText(QPointF(quart / 4.0, 20), lettres);
        }
    }
    // The files of the fonts most pictures write in: the coils' formulas,
    // shown with every filter, and the labels of the schematics. Finding
    // one costs more than drawing a picture.
    PreparerPolice(QStringLiteral("DejaVu Sans"), 400, false);
    PreparerPolice(QStringLiteral("DejaVu Sans"), 700, false);
    PreparerPolice(QStringLiteral("DejaVu Serif"), 400, false);
    PreparerPolice(QStringLiteral("DejaVu Serif"), 400, true);
}
