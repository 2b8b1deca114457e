#include "common/feuille.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <vector>
#include <cmath>

#include "common/centrages.h"
#include "common/controles.h"
#include "common/dessinsvg.h"
#include "common/twips.h"
#include "common/verrou.h"

namespace {
QWidget* barreDeMenus();
}

// The frame around a calculator: its close box unloads the window.
class CadreFeuille : public QMdiSubWindow {
public:
    explicit CadreFeuille(QWidget* parent = nullptr) : QMdiSubWindow(parent) { setAttribute(Qt::WA_DeleteOnClose); }
    void encadrer(Feuille* f)
    {
        m_feuille = f;
        m_limitesPrises = false;
        m_peint = false;
    }

    // A window is placed after it is shown, before it is first painted.
    // Moved by copying pixels it never drew, it would be painted twice: as
    // shown, and again where it went. Until then it moves as a frame to be
    // drawn whole.
    void placer(int x, int y)
    {
        if (m_peint) {
            move(x, y);
            return;
        }
        setAutoFillBackground(false);
        move(x, y);
        setAutoFillBackground(true);
    }

    // The frame's size limits follow its title bar alone, as a calculator
    // sets no limits of its own: taken once, while the frame has no title
    // yet, rather than at every layout request, each of which elides the
    // title a dozen times.
    void prendreLimites()
    {
        if (!parentWidget()) return;
        QEvent demande(QEvent::LayoutRequest);
        QMdiSubWindow::event(&demande);
        m_limitesPrises = true;
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest && m_limitesPrises) return QWidget::event(e);
        // Hidden, or entering or leaving the client area, a frame gives the
        // menu bar back the buttons a maximised window puts there, and
        // repaints the whole bar for it: at every opening. A frame that is
        // not maximised put nothing there, and the bar is left as it is.
        if ((e->type() == QEvent::Hide || e->type() == QEvent::ParentChange) && !isMaximized())
            if (QPointer<QWidget> barre = barreDeMenus(); barre && barre->updatesEnabled()) {
                barre->setAttribute(Qt::WA_UpdatesDisabled, true);
                const bool fait = QMdiSubWindow::event(e);
                if (barre) barre->setAttribute(Qt::WA_UpdatesDisabled, false);
                return fait;
            }
        return QMdiSubWindow::event(e);
    }

    void paintEvent(QPaintEvent* e) override
    {
        m_peint = true;
        QMdiSubWindow::paintEvent(e);
    }

    void closeEvent(QCloseEvent* e) override
    {
        if (m_feuille) Feuilles::oublier(m_feuille);
        QMdiSubWindow::closeEvent(e);
    }

    // A calculator places its controls itself and keeps its size: a label
    // whose text grows asks its window for a new layout, which the frame
    // would answer by measuring its whole title bar again, several hundred
    // times a keystroke. Nothing of the frame depends on it.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest && o == widget()) return false;
        return QMdiSubWindow::eventFilter(o, e);
    }

private:
    QPointer<Feuille> m_feuille;
    bool m_limitesPrises = false;
    bool m_peint = false;
};

namespace {
std::map<QString, Feuilles::Fabrique>& fabriques()
{
    static std::map<QString, Feuilles::Fabrique> f;
    return f;
}
std::map<QString, QPointer<Feuille>>& instances()
{
    static std::map<QString, QPointer<Feuille>> i;
    return i;
}
QPointer<QMdiArea>& zoneMdi()
{
    static QPointer<QMdiArea> z;
    return z;
}

// Frames kept to frame the next windows, made while the program is idle or
// left by unloaded windows: a new frame builds its system menu and reads the
// icon of every entry, which costs as much as a small window. Two are kept,
// as a filter opens with the coil window beside it. They wait hidden in the
// main window, which deletes them with itself, outside the client area and
// its list of windows.
constexpr std::size_t CadresGardes = 2;
std::vector<QPointer<CadreFeuille>>& cadresLibres()
{
    static std::vector<QPointer<CadreFeuille>> c;
    c.erase(std::remove_if(c.begin(), c.end(), [](const auto& p) { return p.isNull(); }), c.end());
    return c;
}

QWidget* salleDAttente() { return zoneMdi() ? zoneMdi()->window() : nullptr; }

std::map<QString, std::pair<float, float>>& placements()
{
    static std::map<QString, std::pair<float, float>> p;
    return p;
}

QWidget* barreDeMenus()
{
    auto* principale = qobject_cast<QMainWindow*>(salleDAttente());
    return principale ? principale->menuWidget() : nullptr;
}

// A widget's outer size in twips, as the centring takes it.
struct EnTwips {
    const QWidget* w;
    float Width() const { return float(Twips(w->frameGeometry().width())); }
    float Height() const { return float(Twips(w->frameGeometry().height())); }
};

// Drawn once at the title bar's size: an icon made from the file would read
// the drawing twice, once to check it and once to draw it, and again
// whenever its drawings are dropped from the cache.
QIcon IconeDessinee(const QString& ressource, const QWidget* w)
{
    static std::map<QString, QIcon> icones;
    auto it = icones.find(ressource);
    if (it == icones.end()) {
        const qreal ratio = qApp->devicePixelRatio();
        const QStyle* style = w ? w->style() : QApplication::style();
        const int cote = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, w);
        QPixmap image(QSize(cote, cote) * ratio);
        image.fill(Qt::transparent);
        bool lue = false;
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            lue = DessinerSvg(p, ressource, QRectF(image.rect()));
        }
        image.setDevicePixelRatio(ratio);
        it = icones.emplace(ressource, lue ? QIcon(image) : QIcon()).first;
    }
    return it->second;
}

void preparerImages(Feuille* f)
{
    for (Image* i : f->findChildren<Image*>())
        if (i->isVisibleTo(f)) i->preparer();
}

CadreFeuille* prendreCadre()
{
    auto& libres = cadresLibres();
    if (libres.empty()) return new CadreFeuille;
    CadreFeuille* c = libres.back();
    libres.pop_back();
    return c;
}

// Keeps the frame of a window being unloaded, empty, when it is as a new
// frame would be: a minimised, maximised, shaded or always-on-top frame is
// let go.
bool garderCadre(QMdiSubWindow* s, Feuille* f)
{
    auto* c = dynamic_cast<CadreFeuille*>(s);
    if (!c || !salleDAttente() || cadresLibres().size() >= CadresGardes || c->widget() != f
        || (c->windowState() & ~Qt::WindowActive) != Qt::WindowNoState || c->isShaded()
        || (c->windowFlags() & Qt::WindowStaysOnTopHint))
        return false;
    c->encadrer(nullptr);
    c->setWidget(nullptr);
    c->setWindowTitle(QString());
    // The client area sizes and places it again as it does a new frame.
    c->setAttribute(Qt::WA_Resized, false);
    c->setAttribute(Qt::WA_Moved, false);
    c->setParent(salleDAttente());
    c->hide();
    cadresLibres().push_back(c);
    return true;
}

// A stored twips value stands while the window is still where it put it;
// once the user has moved or resized it, the pixels tell.
float enTwips(float stocke, int pixels) { return Px(stocke) == pixels ? stocke : float(Twips(pixels)); }
} // namespace

void PreparerIconeDuProgramme() { IconeDessinee(QString::fromUtf8(IconeDuProgramme), nullptr); }

void PreparerCadres()
{
    QWidget* salle = salleDAttente();
    if (!salle) return;
    while (cadresLibres().size() < CadresGardes) {
        auto* c = new CadreFeuille;
        c->setParent(salle);
        c->hide();
        cadresLibres().push_back(c);
    }
}

Feuille::Feuille(const QString& nom) : m_nom(nom)
{
    setObjectName(nom);
    setAutoFillBackground(true);
}

Feuille::~Feuille() { Feuilles::oublier(this); }

float Feuille::Top() const { return m_sous ? enTwips(m_top, m_sous->y()) : m_top; }
float Feuille::Left() const { return m_sous ? enTwips(m_left, m_sous->x()) : m_left; }
float Feuille::Width() const { return m_sous ? enTwips(m_width, m_sous->width()) : m_width; }
float Feuille::Height() const { return m_sous ? enTwips(m_height, m_sous->height()) : m_height; }

void Feuille::setTop(float twips)
{
    m_left = Left();
    m_top = twips;
    // A title bar above the client area could be neither seen nor grabbed:
    // a window centred on a main window smaller than itself is held below
    // the top edge.
    if (m_sous) static_cast<CadreFeuille*>(m_sous)->placer(m_sous->x(), std::max(Px(twips), 0));
}

void Feuille::setLeft(float twips)
{
    m_top = Top();
    m_left = twips;
    if (m_sous) static_cast<CadreFeuille*>(m_sous)->placer(Px(twips), m_sous->y());
}

void Feuille::setWidth(float twips)
{
    m_height = Height();
    m_width = twips;
    if (m_sous) m_sous->resize(std::max(Px(twips), 1), m_sous->height());
}

void Feuille::setHeight(float twips)
{
    m_width = Width();
    m_height = twips;
    if (m_sous) m_sous->resize(m_sous->width(), std::max(Px(twips), 1));
}

void Feuille::setCaption(const QString& texte)
{
    m_caption = texte;
    if (!m_enChargement) afficherCaption();
}

QString Feuille::Caption() const { return m_caption; }

void Feuille::setIcone(const QString& ressource) { setWindowIcon(IconeDessinee(ressource, this)); }

// The frame lays its title bar out again at every move, resize and child
// event, eliding the title each time: while the window is built and loaded
// it has none, and gets it once, at the end.
void Feuille::afficherCaption()
{
    setWindowTitle(m_caption);
    if (m_sous) m_sous->setWindowTitle(m_caption);
}

void Feuille::Show()
{
    if (!m_sous) return;
    m_sous->show();
    m_sous->raise();
    if (QMdiArea* z = m_sous->mdiArea()) z->setActiveSubWindow(m_sous);
}

void Feuille::Hide()
{
    if (m_sous) m_sous->hide();
}

bool Feuille::estVisible() const { return m_sous && !m_sous->isHidden(); }

void Feuille::setZoneClient(double largeur, double hauteur)
{
    resize(Px(largeur), Px(hauteur));
}

QLabel* Feuille::etiquette(const QString& nom, const QString& texte, double x, double y, double l, double h)
{
    auto* e = new QLabel(texte, this);
    e->setObjectName(nom);
    e->setGeometry(RectTwips(x, y, l, h));
    e->setWordWrap(true);
    return e;
}

QLineEdit* Feuille::champ(const QString& nom, double x, double y, double l, double h)
{
    auto* c = new ChampTexte(this);
    c->setObjectName(nom);
    c->setGeometry(RectTwips(x, y, l, h));
    return c;
}

QLineEdit* Feuille::resultat(const QString& nom, double x, double y, double l, double h, std::uint32_t fond)
{
    QLineEdit* c = champ(nom, x, y, l, h);
    Verrouiller(c, true, fond);
    return c;
}

namespace {
QString nomLibelle(const QString& champ)
{
    return QStringLiteral("Lbl") + (champ.startsWith(QLatin1String("Txt")) ? champ.mid(3) : champ);
}
} // namespace

QLineEdit* Feuille::champLibelle(const QString& nom, const QString& libelle, double x, double y,
                                 double largeurLibelle, double largeurChamp, double hauteur)
{
    etiquette(nomLibelle(nom), libelle, x, y, largeurLibelle, hauteur);
    return champ(nom, x + largeurLibelle, y, largeurChamp, hauteur);
}

QLineEdit* Feuille::resultatLibelle(const QString& nom, const QString& libelle, double x, double y,
                                    double largeurLibelle, double largeurChamp, double hauteur, std::uint32_t fond)
{
    etiquette(nomLibelle(nom), libelle, x, y, largeurLibelle, hauteur);
    return resultat(nom, x + largeurLibelle, y, largeurChamp, hauteur, fond);
}

Option* Feuille::option(const QString& nom, const QString& texte, double x, double y, double l, double h,
                        QWidget* groupe)
{
    auto* o = new Option(texte, groupe ? groupe : this);
    o->setObjectName(nom);
    o->setGeometry(RectTwips(x, y, l, h));
    return o;
}

QPushButton* Feuille::bouton(const QString& nom, const QString& texte, double x, double y, double l, double h)
{
    auto* b = new QPushButton(texte, this);
    b->setObjectName(nom);
    b->setGeometry(RectTwips(x, y, l, h));
    return b;
}

Liste* Feuille::liste(const QString& nom, double x, double y, double l, double h, const QStringList& elements)
{
    auto* li = new Liste(this);
    li->setObjectName(nom);
    li->setGeometry(RectTwips(x, y, l, h));
    li->blockSignals(true);
    li->addItems(elements);
    li->blockSignals(false);
    return li;
}

BarreDefilement* Feuille::defilement(const QString& nom, Qt::Orientation sens, double x, double y, double l,
                                     double h, int min, int max, int petitPas, int grandPas)
{
    auto* b = new BarreDefilement(sens, this);
    b->setObjectName(nom);
    b->setGeometry(RectTwips(x, y, l, h));
    b->blockSignals(true);
    b->setMin(min);
    b->setMax(max);
    b->setPas(petitPas, grandPas);
    b->blockSignals(false);
    return b;
}

QGroupBox* Feuille::cadre(const QString& nom, const QString& titre, double x, double y, double l, double h,
                          QWidget* parent)
{
    auto* c = new QGroupBox(titre, parent ? parent : this);
    c->setObjectName(nom);
    c->setGeometry(RectTwips(x, y, l, h));
    return c;
}

Ligne* Feuille::ligne(const QString& nom, double x1, double y1, double x2, double y2, QWidget* parent)
{
    auto* l = new Ligne(parent ? parent : this);
    l->setObjectName(nom);
    l->setPoints(x1, y1, x2, y2);
    return l;
}

Image* Feuille::image(const QString& nom, const QString& ressource, double x, double y, double l, double h,
                      QWidget* parent)
{
    auto* i = new Image(ressource, parent ? parent : this);
    i->setObjectName(nom);
    i->setGeometry(RectTwips(x, y, l, h));
    return i;
}

void Feuille::surChange(QLineEdit* c, std::function<void()> gestionnaire)
{
    connect(c, &QLineEdit::textChanged, this, [g = std::move(gestionnaire)](const QString&) { g(); });
}

QString NomIndice(const QString& nom, int i) { return nom + QLatin1Char('(') + QString::number(i) + QLatin1Char(')'); }

void Feuilles::enregistrer(const QString& nom, Fabrique f) { fabriques()[nom] = std::move(f); }

bool Feuilles::existe(const QString& nom) { return fabriques().count(nom) > 0; }

QStringList Feuilles::classes()
{
    QStringList l;
    for (const auto& [nom, f] : fabriques()) l << nom;
    return l;
}

Feuille* Feuilles::feuille(const QString& nom)
{
    auto& inst = instances();
    if (auto it = inst.find(nom); it != inst.end() && it->second) return it->second;
    auto fab = fabriques().find(nom);
    if (fab == fabriques().end()) return nullptr;

    Feuille* f = fab->second();
    // The pictures it is built with are drawn while its frame is made and
    // its load runs.
    preparerImages(f);
    CadreFeuille* sous = prendreCadre();
    sous->encadrer(f);
    // A window without an icon of its own shows the program's, whatever the
    // frame showed before.
    const QIcon icone = f->testAttribute(Qt::WA_SetWindowIcon) ? f->windowIcon()
                                                               : IconeDessinee(QString::fromUtf8(IconeDuProgramme), sous);
    sous->setWidget(f);
    if (!icone.isNull()) sous->setWindowIcon(icone);
    if (QMdiArea* z = zoneMdi()) z->addSubWindow(sous);
    // The frame around the design's client area.
    const QStyle* st = sous->style();
    const int bord = st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sous);
    const int titre = st->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sous);
    sous->resize(f->width() + 2 * bord, f->height() + titre + bord);
    sous->prendreLimites();
    f->m_sous = sous;
    f->m_chargee = true;
    f->m_width = float(Twips(sous->width()));
    f->m_height = float(Twips(sous->height()));
    inst[nom] = f;
    // Shown where it is going, centred where nothing else is said: a window
    // moved once shown leaves behind it an area of the workbench to be
    // painted again.
    if (auto place = placements().find(nom); place != placements().end()) {
        f->setTop(place->second.first);
        f->setLeft(place->second.second);
        placements().erase(place);
    } else if (const QWidget* principale = salleDAttente()) {
        CentrerFeuille(EnTwips{principale}, *f);
    }
    // A loaded window is visible; it is shown before its load handler runs so
    // that the handler sees its controls as the user will.
    sous->show();
    // A load handler that lets the event loop run may see its window
    // unloaded, or even deleted, before it returns.
    QPointer<Feuille> garde(f);
    f->Form_Load();
    if (!garde || !f->m_chargee) return nullptr;
    f->m_enChargement = false;
    f->afficherCaption();
    // Those its load showed or changed, while the rest of the window is
    // painted.
    preparerImages(f);
    return f;
}

bool Feuilles::estChargee(const QString& nom) { return siChargee(nom) != nullptr; }

Feuille* Feuilles::siChargee(const QString& nom)
{
    auto it = instances().find(nom);
    return it != instances().end() ? it->second.data() : nullptr;
}

QStringList Feuilles::chargees()
{
    QStringList l;
    for (const auto& [nom, f] : instances())
        if (f) l << nom;
    return l;
}

void Feuilles::decharger(const QString& nom)
{
    Feuille* f = siChargee(nom);
    if (!f) return;
    oublier(f);
    // Deleted once the event loop takes over again: the window may be
    // unloaded from inside one of its own handlers.
    if (QMdiSubWindow* s = f->m_sous) {
        s->hide();
        if (QMdiArea* z = s->mdiArea()) z->removeSubWindow(s);
        if (garderCadre(s, f)) {
            // What is left of a handler that unloaded its own window must
            // not reach the frame, which frames another one from now on.
            f->m_sous = nullptr;
            f->deleteLater();
        } else {
            s->deleteLater();
        }
    } else {
        f->deleteLater();
    }
}

void Feuilles::oublier(Feuille* f)
{
    if (!f) return;
    f->m_chargee = false;
    auto it = instances().find(f->m_nom);
    if (it != instances().end() && (it->second == f || !it->second)) instances().erase(it);
}

void Feuilles::placerAuChargement(const QString& nom, float top, float left) { placements()[nom] = {top, left}; }

void Feuilles::oublierPlacements() { placements().clear(); }

void Feuilles::setZone(QMdiArea* zone) { zoneMdi() = zone; }
QMdiArea* Feuilles::zone() { return zoneMdi(); }
