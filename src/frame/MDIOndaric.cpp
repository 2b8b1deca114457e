#include "frame/MDIOndaric.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "common/centrages.h"
#include "common/controles.h"
#include "common/feuille.h"
#include "common/twips.h"
#include "frame/menus.h"

namespace {

// Beyond the picture: the dark of the bench's drawers.
const QColor Fond(0x1c, 0x20, 0x26);

// The workbench picture lies behind the windows at its own size, top left
// of the client area, whatever the area's scroll position; the workspace
// colour beyond it. It is drawn once the first frame is on screen: the
// program is there at once, the picture follows a moment later.
class ZoneEtabli : public QMdiArea {
public:
    explicit ZoneEtabli(QWidget* parent) : QMdiArea(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), Fond);
        p.drawPixmap(0, 0, m_etabli);
        if (m_etabli.isNull() && !m_demande) {
            m_demande = true;
            QTimer::singleShot(0, this, [this] {
                // Kept here, not in the pixmap cache, where it would take half
                // the room of the windows' pictures.
                m_etabli = Dessin(QStringLiteral(":/pictures/etabli.svg"), QSize(1280, 942) * devicePixelRatioF(),
                                  devicePixelRatioF());
                viewport()->update();
            });
        }
    }

    // The area scrolls its windows by copying what is on screen: the picture,
    // which stays where it is, is painted again under them.
    void scrollContentsBy(int dx, int dy) override
    {
        QMdiArea::scrollContentsBy(dx, dy);
        viewport()->update();
    }

private:
    QPixmap m_etabli;
    bool m_demande = false;
};

float enTwips(float stocke, int pixels) { return Px(stocke) == pixels ? stocke : float(Twips(pixels)); }

} // namespace

MDIOndaric::MDIOndaric(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIOndaric"));
    setWindowTitle(QStringLiteral("Velmor  : Tessaly"));
    setWindowIcon(QIcon(QString::fromUtf8(IconeDuProgramme)));
    m_zone = new ZoneEtabli(this);
    m_zone->setObjectName(QStringLiteral("ZoneMDI"));
    // A calculator that does not fit in the client area (a small screen)
    // stays within reach: the area scrolls to it.
    m_zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_zone->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_zone);
    Feuilles::setZone(m_zone);
    construireMenus();
}

MDIOndaric::~MDIOndaric()
{
    if (Feuilles::zone() == m_zone) Feuilles::setZone(nullptr);
}

void MDIOndaric::construireMenus()
{
    for (const Menu& m : ArbreDesMenus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.texte));
        menu->setObjectName(QString::fromUtf8(m.nom));
        menu->menuAction()->setObjectName(QString::fromUtf8(m.nom));
        for (const ElementMenu& e : m.elements) {
            QAction* a = menu->addAction(QString::fromUtf8(e.texte));
            const QString nom = QString::fromUtf8(e.nom);
            a->setObjectName(nom);
            if (e.fenetre) a->setProperty("fenetre", QString::fromUtf8(e.fenetre));
            // A calculator that is not in this build yet keeps its place in
            // the menu, greyed.
            a->setEnabled(!e.fenetre || Feuilles::existe(QString::fromUtf8(e.fenetre)));
            connect(a, &QAction::triggered, this, [this, nom] { Menu_Click(nom); });
        }
    }
}

QSize MDIOndaric::cadre() const
{
    // Before the first show the frame is only known from the native window.
    if (const QWindow* w = windowHandle()) {
        const QMargins m = w->frameMargins();
        return QSize(m.left() + m.right(), m.top() + m.bottom());
    }
    return frameGeometry().size() - geometry().size();
}

float MDIOndaric::Top() const { return enTwips(m_top, frameGeometry().y()); }
float MDIOndaric::Left() const { return enTwips(m_left, frameGeometry().x()); }
float MDIOndaric::Width() const { return enTwips(m_width, frameGeometry().width()); }
float MDIOndaric::Height() const { return enTwips(m_height, frameGeometry().height()); }

void MDIOndaric::setTop(float twips)
{
    m_left = Left();
    m_top = twips;
    move(frameGeometry().x(), Px(twips));
}

void MDIOndaric::setLeft(float twips)
{
    m_top = Top();
    m_left = twips;
    move(Px(twips), frameGeometry().y());
}

void MDIOndaric::setWidth(float twips)
{
    m_height = Height();
    m_width = twips;
    resize(Px(twips) - cadre().width(), height());
}

void MDIOndaric::setHeight(float twips)
{
    m_width = Width();
    m_height = twips;
    resize(width(), Px(twips) - cadre().height());
}

void MDIOndaric::MDIForm_Load()
{
    if (!windowHandle()) create();
    windowHandle()->installEventFilter(this);
    setWidth(19470);
    setHeight(15000);
    setWindowTitle(QStringLiteral("Velmor : Tessaly V21.5.0 du 20 Janvier 2021"));
    CentrerEcran(*this);
    tenirDansLEcran();
    CacherFeuilles();
}

// The design size and the centring assume a screen larger than the window.
// On a smaller one (a laptop, or a high scale factor) the window is held to
// the free area of the screen, panels left out, with its title bar and menu
// bar on screen: otherwise no calculator could be chosen.
void MDIOndaric::tenirDansLEcran()
{
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QSize marges = cadre();
    m_margesTenues = marges;
    const QRect zone = ecran->availableGeometry();
    const QRect exterieur = frameGeometry();
    if (zone.contains(exterieur)) return;
    const int largeur = std::min(exterieur.width(), zone.width());
    const int hauteur = std::min(exterieur.height(), zone.height());
    if (largeur != exterieur.width() || hauteur != exterieur.height())
        resize(largeur - marges.width(), hauteur - marges.height());
    move(std::clamp(exterieur.x(), zone.left(), zone.left() + zone.width() - largeur),
         std::clamp(exterieur.y(), zone.top(), zone.top() + zone.height() - hauteur));
}

// A window manager puts its frame around the window only once the window is
// mapped: until then the margins read 0, and a window held to the screen by
// its inner size alone had its title bar above the screen. Once the frame
// is known the window is held again, frame included.
bool MDIOndaric::eventFilter(QObject* o, QEvent* e)
{
    if (o == windowHandle() && isVisible()
        && (e->type() == QEvent::Expose || e->type() == QEvent::Move || e->type() == QEvent::Resize)
        && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        && cadre() != m_margesTenues)
        QMetaObject::invokeMethod(this, [this] { tenirDansLEcran(); }, Qt::QueuedConnection);
    return QMainWindow::eventFilter(o, e);
}

void MDIOndaric::CacherFeuilles()
{
    for (const char* nom : OrdreDeDechargement()) Feuilles::decharger(QString::fromUtf8(nom));
}

void MDIOndaric::MenuQuitter_Click()
{
    // Ends at once: nothing to save, nothing to ask.
    QApplication::exit(0);
}

void MDIOndaric::Menu_Click(const QString& nom)
{
    for (const Menu& m : ArbreDesMenus())
        for (const ElementMenu& e : m.elements)
            if (nom == QString::fromUtf8(e.nom)) {
                if (!e.fenetre)
                    MenuQuitter_Click();
                else
                    ouvrir(e);
                return;
            }
}

void MDIOndaric::ouvrir(const ElementMenu& e)
{
    CacherFeuilles();
    const QString nomW = QString::fromUtf8(e.fenetre);
    // Every reference goes through the registry, which loads the window
    // (load handler included) when it is not loaded: a step may load it.
    auto W = [&] { return Feuilles::feuille(nomW); };
    auto spires = [] { return Feuilles::feuille(QString::fromUtf8(FenetreSpires)); };
    for (const Etape& pas : e.etapes) {
        switch (pas.pas) {
        case Pas::Montrer:
            if (Feuille* f = W()) f->Show();
            break;
        case Pas::Centrer:
            if (Feuille* f = W()) CentrerFeuille(*this, *f);
            break;
        case Pas::Haut:
            if (Feuille* f = W()) f->setTop(pas.valeur);
            break;
        case Pas::Gauche:
            if (Feuille* f = W()) f->setLeft(pas.valeur);
            break;
        case Pas::Largeur:
            if (Feuille* f = W()) f->setWidth(pas.valeur);
            break;
        case Pas::Hauteur:
            if (Feuille* f = W()) f->setHeight(pas.valeur);
            break;
        case Pas::MontrerSpires:
            if (Feuille* s = spires()) s->Show();
            break;
        case Pas::SpiresHaut:
            if (Feuille* s = spires()) s->setTop(pas.valeur);
            break;
        case Pas::SpiresGauche:
            if (Feuille* s = spires()) s->setLeft(pas.valeur);
            break;
        case Pas::PlacerDipole:
            if (Feuille* f = W()) {
                f->setLeft((Width() - f->Width()) / 5);
                f->setTop((Height() - f->Height()) / 4);
                if (Feuille* s = spires()) {
                    s->Show();
                    s->setTop(f->Top() + 500);
                    s->setLeft(f->Left() + f->Width() + 500);
                }
            }
            break;
        case Pas::Defilement:
            if (Feuille* f = W())
                if (auto* b = f->findChild<BarreDefilement*>(QString::fromUtf8(pas.controle))) b->setValeur(pas.valeur);
            break;
        case Pas::IndexListe:
            if (Feuille* f = W())
                if (auto* l = f->findChild<Liste*>(QString::fromUtf8(pas.controle))) l->setListIndex(int(pas.valeur));
            break;
        }
    }
    // The window chosen has the keyboard, also where the coil-turns window
    // opened beside it came last.
    if (Feuille* f = Feuilles::siChargee(nomW)) {
        f->Show();
        f->prendreLeClavier();
    }
}
