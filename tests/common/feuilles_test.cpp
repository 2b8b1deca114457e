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

TEST_F(VieDesFenetres, UneFenetreSansIconeMontreCelleDuProgramme)
{
    // The trap window has an icon of its own, the transformer none: the
    // transformer, opened after it, shows the program's.
    menu("mnuTrappesCoaxiales");
    menu("mnuCalcTransfo");
    Feuille* transfo = fenetre("Transformateur");
    ASSERT_NE(transfo, nullptr);
    QMdiSubWindow* cadre = transfo->cadreMdi();
    EXPECT_EQ(cadre->windowTitle(), transfo->Caption());
    const QSize taille(16, 16);
    EXPECT_EQ(cadre->windowIcon().pixmap(taille).toImage().convertToFormat(QImage::Format_ARGB32),
              QIcon(QString::fromUtf8(IconeDuProgramme)).pixmap(taille).toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(Feuilles::zone()->subWindowList(), QList<QMdiSubWindow*>{cadre});
    EXPECT_EQ(Feuilles::zone()->activeSubWindow(), cadre);
    EXPECT_EQ(cadre->size(), transfo->size() + (cadre->size() - cadre->widget()->size()));
    EXPECT_FALSE(fenetre("AntennesTrappesCoaxiales"));
}

// A maximised window unloaded takes its buttons off the menu bar, and the
// next window opens at its own size.
TEST_F(VieDesFenetres, ApresUneFenetreAgrandieLaSuivanteNeLEstPas)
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

// The calculator lies under the title bar, within the borders, and stays
// there as its labels change.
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

// A window shows where its menu item puts it.
TEST_F(VieDesFenetres, UneFenetreSeMontreLaOuSonMenuLaMet)
{
    // Where the low-pass item puts its coil window, in twips.
    menu("menuFiltrePasseBas");
    EXPECT_FLOAT_EQ(fenetre("CalculNombreSpires")->Top(), 7000);
    EXPECT_FLOAT_EQ(fenetre("CalculNombreSpires")->Left(), 8000);
    EXPECT_FLOAT_EQ(fenetre("FiltrePasseBas")->Top(), 2000);
}
