#include "common/feuille.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "common/centrages.h"
#include "common/controles.h"
#include "common/twips.h"
#include "common/verrou.h"

// The frame around a calculator: its close box unloads the window.
class CadreFeuille : public QMdiSubWindow {
public:
    explicit CadreFeuille(Feuille* f) : m_feuille(f) { setAttribute(Qt::WA_DeleteOnClose); }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (m_feuille) Feuilles::oublier(m_feuille);
        QMdiSubWindow::closeEvent(e);
    }

private:
    QPointer<Feuille> m_feuille;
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

// A widget's outer size in twips, as the centring takes it.
struct EnTwips {
    const QWidget* w;
    float Width() const { return float(Twips(w->frameGeometry().width())); }
    float Height() const { return float(Twips(w->frameGeometry().height())); }
};

// Each picture is read once for the program, not at every opening.
QIcon Icone(const QString& ressource)
{
    static QHash<QString, QIcon> icones;
    auto it = icones.constFind(ressource);
    if (it == icones.constEnd()) it = icones.insert(ressource, QIcon(ressource));
    return *it;
}

// A stored twips value stands while the window is still where it put it;
// once the user has moved or resized it, the pixels tell.
float enTwips(float stocke, int pixels) { return Px(stocke) == pixels ? stocke : float(Twips(pixels)); }
} // namespace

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
    if (m_sous) m_sous->move(m_sous->x(), std::max(Px(twips), 0));
}

void Feuille::setLeft(float twips)
{
    m_top = Top();
    m_left = twips;
    if (m_sous) m_sous->move(Px(twips), m_sous->y());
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
    setWindowTitle(texte);
}

QString Feuille::Caption() const { return m_caption; }

void Feuille::setIcone(const QString& ressource) { setWindowIcon(Icone(ressource)); }

void Feuille::Show()
{
    if (!m_sous) return;
    m_sous->show();
    m_sous->raise();
    if (QMdiArea* z = m_sous->mdiArea()) z->setActiveSubWindow(m_sous);
}

void Feuille::prendreLeClavier()
{
    QWidget* premier = nullptr;
    // The focus chain runs through the window's controls in the order they
    // were made, and on through the rest of the program.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(this) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto* c = qobject_cast<QLineEdit*>(w); c && !c->isReadOnly()) {
            premier = c;
            break;
        }
        if (!premier) premier = w;
    }
    if (!premier) {
        setFocus(Qt::TabFocusReason);
        return;
    }
    premier->setFocus(Qt::TabFocusReason);
    // Selected also while the main window waits to be active again.
    if (auto* c = qobject_cast<QLineEdit*>(premier)) c->selectAll();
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
    auto* sous = new CadreFeuille(f);
    sous->setWidget(f);
    // A window without an icon of its own shows the program's.
    sous->setWindowIcon(f->testAttribute(Qt::WA_SetWindowIcon) ? f->windowIcon()
                                                               : Icone(QString::fromUtf8(IconeDuProgramme)));
    if (QMdiArea* z = zoneMdi()) z->addSubWindow(sous);
    // The frame around the design's client area.
    const QStyle* st = sous->style();
    const int bord = st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sous);
    const int titre = st->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sous);
    sous->resize(f->width() + 2 * bord, f->height() + titre + bord);
    f->m_sous = sous;
    f->m_chargee = true;
    f->m_width = float(Twips(sous->width()));
    f->m_height = float(Twips(sous->height()));
    inst[nom] = f;
    // Centred where its menu item says nothing else.
    if (const QWidget* principale = zoneMdi() ? zoneMdi()->window() : nullptr)
        CentrerFeuille(EnTwips{principale}, *f);
    // A loaded window is visible; it is shown before its load handler runs so
    // that the handler sees its controls as the user will.
    sous->show();
    // A load handler that lets the event loop run may see its window
    // unloaded, or even deleted, before it returns.
    QPointer<Feuille> garde(f);
    f->Form_Load();
    if (!garde || !f->m_chargee) return nullptr;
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
        s->deleteLater();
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

void Feuilles::setZone(QMdiArea* zone) { zoneMdi() = zone; }
QMdiArea* Feuilles::zone() { return zoneMdi(); }
