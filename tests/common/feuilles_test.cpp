// The life of a window: loaded on first reference with its load handler run
// before anything written into it lands, visible once loaded, unloaded by
// its close box, loaded afresh on the next reference.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>

#include "appli.h"
#include "frame/MDIOndaric.h"

namespace {

// A receiving window, as a coil-turns calculator is for the filters.
class Receveur : public Feuille {
public:
    static constexpr const char* Nom = "EssaiReceveur";
    static inline int chargements = 0;
    static inline QStringList journal;
    QLineEdit* TxtS;
    QLineEdit* TxtN;
    Receveur() : Feuille(QString::fromUtf8(Nom))
    {
        setZoneClient(3000, 1500);
        TxtS = champ("TxtS", 100, 100, 1000, 300);
        TxtN = resultat("TxtN", 100, 500, 1000, 300);
        surChange(TxtS, [this] { Calculer(); });
    }
    void Form_Load() override
    {
        ++chargements;
        journal << "load";
        TxtS->setText("10");
    }
    void Calculer()
    {
        journal << "calc " + TxtS->text();
        TxtN->setText(TxtS->text() + "!");
    }
};

// A writer, as a filter is.
class Ecrivain : public Feuille {
public:
    static constexpr const char* Nom = "EssaiEcrivain";
    Ecrivain() : Feuille(QString::fromUtf8(Nom)) { setZoneClient(3000, 1500); }
    void Form_Load() override { Feuilles::de<Receveur>()->TxtS->setText("265"); }
};

} // namespace

ONDARIC_FEUILLE(Receveur)
ONDARIC_FEUILLE(Ecrivain)

class VieDesFenetres : public Appli {
protected:
    void SetUp() override
    {
        Appli::SetUp();
        Receveur::chargements = 0;
        Receveur::journal.clear();
    }
};

TEST_F(VieDesFenetres, UneEcritureChargeDAbordLaFenetre)
{
    Feuilles::feuille("EssaiEcrivain");
    Feuille* r = fenetre("EssaiReceveur");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->estVisible());
    EXPECT_EQ(Receveur::journal, (QStringList{"load", "calc 10", "calc 265"}));
    EXPECT_EQ(texte("EssaiReceveur", "TxtN"), QStringLiteral("265!"));
    // Writing the text it already holds raises nothing.
    Feuilles::de<Receveur>()->TxtS->setText("265");
    EXPECT_EQ(Receveur::journal.size(), 3);
}

TEST_F(VieDesFenetres, LaCaseDeFermetureDechargeEtLaReferenceSuivanteRecharge)
{
    QPointer<Feuille> r = Feuilles::feuille("EssaiReceveur");
    saisir("EssaiReceveur", "TxtS", "42");
    r->cadreMdi()->close();
    EXPECT_FALSE(r->estChargee());
    EXPECT_FALSE(Feuilles::estChargee("EssaiReceveur"));
    Feuilles::feuille("EssaiEcrivain");
    EXPECT_EQ(Receveur::chargements, 2);
    EXPECT_EQ(texte("EssaiReceveur", "TxtN"), QStringLiteral("265!")) << "no value of the closed window survives";
}

TEST_F(VieDesFenetres, CacherFeuillesNeDechargePasLesFenetresHorsDeSaListe)
{
    // Only the program's own windows are in its unload order.
    Feuilles::feuille("EssaiReceveur");
    principale()->CacherFeuilles();
    EXPECT_TRUE(Feuilles::estChargee("EssaiReceveur"));
    Feuilles::decharger("EssaiReceveur");
    EXPECT_FALSE(Feuilles::estChargee("EssaiReceveur"));
    Feuilles::decharger("EssaiReceveur");
}

TEST_F(VieDesFenetres, GeometrieEnTwips)
{
    Feuille* r = Feuilles::feuille("EssaiReceveur");
    r->setWidth(8325);
    r->setTop(2000);
    r->setLeft(1200);
    EXPECT_FLOAT_EQ(r->Width(), 8325);
    EXPECT_FLOAT_EQ(r->Top(), 2000);
    EXPECT_FLOAT_EQ(r->Left(), 1200);
    EXPECT_EQ(r->cadreMdi()->width(), 555);
    EXPECT_EQ(r->cadreMdi()->x(), 80);
}

TEST_F(VieDesFenetres, UnCadreReprisSeMontreCommeUnNeuf)
{
    // The trap window has an icon of its own, the transformer none: the
    // transformer, framed anew by what the traps left, shows the program's.
    menu("mnuTrappesCoaxiales");
    Feuille* trappes = fenetre("AntennesTrappesCoaxiales");
    ASSERT_NE(trappes, nullptr);
    QPointer<QMdiSubWindow> cadre = trappes->cadreMdi();
    menu("mnuCalcTransfo");
    Feuille* transfo = fenetre("Transformateur");
    ASSERT_NE(transfo, nullptr);
    ASSERT_EQ(transfo->cadreMdi(), cadre.data()) << "the frame was not taken again";
    EXPECT_EQ(cadre->widget(), transfo);
    EXPECT_EQ(cadre->windowTitle(), transfo->Caption());
    // The program's icon, drawn once at the title bar's size.
    const QSize taille(16, 16);
    EXPECT_EQ(cadre->windowIcon().pixmap(taille).toImage().convertToFormat(QImage::Format_ARGB32),
              QIcon(QString::fromUtf8(IconeDuProgramme)).pixmap(taille).toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(Feuilles::zone()->subWindowList(), QList<QMdiSubWindow*>{cadre.data()});
    EXPECT_EQ(Feuilles::zone()->activeSubWindow(), cadre.data());
    EXPECT_EQ(cadre->size(), transfo->size() + (cadre->size() - cadre->widget()->size()));
    EXPECT_FALSE(fenetre("AntennesTrappesCoaxiales"));
}

TEST_F(VieDesFenetres, LesPremieresFenetresPrennentLesCadresPrepares)
{
    // Made while the program is idle, two frames wait hidden outside the
    // client area; the low-pass filter and its coil window take them and
    // show as in frames of their own.
    PreparerCadres();
    const QList<QMdiSubWindow*> prepares = principale()->findChildren<QMdiSubWindow*>();
    ASSERT_EQ(prepares.size(), 2);
    for (QMdiSubWindow* c : prepares) {
        EXPECT_TRUE(c->isHidden());
        EXPECT_EQ(c->mdiArea(), nullptr);
    }
    EXPECT_TRUE(Feuilles::zone()->subWindowList().isEmpty());
    menu("menuFiltrePasseBas");
    Feuille* filtre = fenetre("FiltrePasseBas");
    Feuille* spires = fenetre("CalculNombreSpires");
    ASSERT_TRUE(filtre && spires);
    EXPECT_TRUE(prepares.contains(filtre->cadreMdi()));
    EXPECT_TRUE(prepares.contains(spires->cadreMdi()));
    EXPECT_EQ(Feuilles::zone()->subWindowList().size(), 2);
    for (Feuille* f : {filtre, spires}) {
        EXPECT_FALSE(f->cadreMdi()->isHidden());
        EXPECT_EQ(f->cadreMdi()->windowTitle(), f->Caption());
        EXPECT_FALSE(f->cadreMdi()->windowIcon().isNull());
    }
}

TEST_F(VieDesFenetres, UnCadreAgrandiNEstPasRepris)
{
    menu("mnuCalcTransfo");
    QPointer<QMdiSubWindow> cadre = fenetre("Transformateur")->cadreMdi();
    cadre->showMaximized();
    QApplication::processEvents();
    // Its buttons leave the menu bar, which is drawn again without them.
    struct Peintures : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } barre;
    principale()->menuBar()->installEventFilter(&barre);
    menu("mnuTrappesCoaxiales");
    QApplication::processEvents();
    EXPECT_GT(barre.n, 0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cadre.isNull());
    Feuille* trappes = fenetre("AntennesTrappesCoaxiales");
    ASSERT_NE(trappes, nullptr);
    EXPECT_FALSE(trappes->cadreMdi()->isMaximized());
}

// The frame's title bar and borders are measured once, before the window
// shows: the calculator lies under the title bar, in a new frame as in one
// taken again, and stays there as its labels change.
TEST_F(VieDesFenetres, LeCalculateurEstSousLaBarreDeTitre)
{
    for (const char* element : {"mnuTrappesCoaxiales", "mnuCalcTransfo"}) {
        menu(element);
        QApplication::processEvents();
        for (const QString& nom : Feuilles::chargees()) {
            QMdiSubWindow* cadre = fenetre(nom)->cadreMdi();
            const QStyle* st = cadre->style();
            const int titre = st->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, cadre);
            const int bord = st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, cadre);
            EXPECT_EQ(cadre->widget()->geometry(), QRect(bord, titre, cadre->width() - 2 * bord,
                                                         cadre->height() - titre - bord))
                << nom.toStdString();
        }
    }
    saisir("Transformateur", "TxtNbreEnrSec", "2");
    QApplication::processEvents();
    EXPECT_EQ(fenetre("Transformateur")->cadreMdi()->widget()->y(),
              principale()->style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

// A window is shown, loaded and then placed before it is first painted: it
// is painted once, wherever its load shows or hides controls, in a new frame
// as in one taken again; the menu bar, which nothing changed, not at all.
TEST_F(VieDesFenetres, UneFenetreOuverteSePeintUneFois)
{
    class Peintures : public QObject {
    public:
        std::map<QObject*, int> nombre;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            // A picture is painted again when it is ready.
            if (e->type() == QEvent::Paint && !qobject_cast<Image*>(o)) ++nombre[o];
            return false;
        }
    };
    QApplication::processEvents();
    for (const char* element : {"MenuShunt", "mnuHighQLoop", "MenuShunt"}) {
        Peintures peintures;
        qApp->installEventFilter(&peintures);
        menu(element);
        QApplication::processEvents();
        qApp->removeEventFilter(&peintures);
        ASSERT_FALSE(peintures.nombre.empty()) << element;
        EXPECT_EQ(peintures.nombre.count(principale()->menuBar()), 0u) << element;
        for (const auto& [o, n] : peintures.nombre)
            EXPECT_EQ(n, 1) << element << ": " << o->metaObject()->className() << ' '
                            << o->objectName().toStdString();
    }
}

// A window is loaded where its menu item puts it, or centred, rather than
// moved there once shown: a move leaves an area of the workbench to paint.
TEST_F(VieDesFenetres, UneFenetreSeMontreLaOuSonMenuLaMet)
{
    struct Deplacements : QObject {
        QStringList vus;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Move && qobject_cast<QMdiSubWindow*>(o) && static_cast<QWidget*>(o)->isVisible())
                vus << static_cast<QMdiSubWindow*>(o)->widget()->objectName();
            return false;
        }
    } deplacements;
    for (const char* element : {"menuFiltrePasseBas", "mnuCalcTransfo"}) {
        deplacements.vus.clear();
        qApp->installEventFilter(&deplacements);
        menu(element);
        qApp->removeEventFilter(&deplacements);
        EXPECT_EQ(deplacements.vus, QStringList()) << element;
    }
    // Where the low-pass item puts its coil window, in twips.
    menu("menuFiltrePasseBas");
    EXPECT_FLOAT_EQ(fenetre("CalculNombreSpires")->Top(), 7000);
    EXPECT_FLOAT_EQ(fenetre("CalculNombreSpires")->Left(), 8000);
    EXPECT_FLOAT_EQ(fenetre("FiltrePasseBas")->Top(), 2000);
}
