#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmapCache>
#include <QSignalSpy>

#include "common/controles.h"
#include "common/twips.h"

TEST(BarreDefilement, PlageMontanteBorneLaValeur)
{
    BarreDefilement b(Qt::Horizontal);
    b.setMin(0);
    b.setMax(100);
    QSignalSpy change(&b, &BarreDefilement::Change);
    b.setValue(30);
    b.setValue(30);
    EXPECT_EQ(change.count(), 1) << "the same position raises nothing";
    b.setValue(500);
    EXPECT_EQ(b.Value(), 100);
    b.setValeur(2.5);
    EXPECT_EQ(b.Value(), 2) << "halves to the even neighbour";
    b.setValeur(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(b.Value(), 2);
    b.setValeur(-1e300);
    EXPECT_EQ(b.Value(), 0);
}

TEST(BarreDefilement, MinimumAuDessusDeLaPositionLaFaitMonter)
{
    BarreDefilement b(Qt::Horizontal);
    b.setMin(0);
    b.setMax(100);
    b.setValue(10);
    QSignalSpy change(&b, &BarreDefilement::Change);
    b.setMin(40);
    EXPECT_EQ(b.Value(), 40);
    EXPECT_EQ(change.count(), 1) << "the move counts as a change";
    b.setMin(20);
    EXPECT_EQ(b.Value(), 40);
    EXPECT_EQ(change.count(), 1);
}

TEST(BarreDefilement, PlageDescendante)
{
    BarreDefilement b(Qt::Vertical);
    b.setMax(0);
    b.setMin(500);
    EXPECT_EQ(b.Min(), 500);
    EXPECT_EQ(b.Max(), 0);
    b.setValue(120);
    EXPECT_EQ(b.Value(), 120);
    EXPECT_EQ(b.property("Value").toInt(), 120);
    // The top end is Min: moving the thumb up raises the value.
    b.triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(b.Value(), 500);
    b.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(b.Value(), 499);
    QSignalSpy change(&b, &BarreDefilement::Change);
    b.setMin(300);
    EXPECT_EQ(b.Value(), 300);
    EXPECT_EQ(change.count(), 1);
    b.setProperty("Value", 9999);
    EXPECT_EQ(b.Value(), 300);
}

namespace {

QImage RenduDe(QWidget& w)
{
    w.ensurePolished();
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 120, 40));
    w.render(&image);
    return image;
}

// Empty when no pixel of the two images differs by more than the tolerance
// in any channel, else where and how much they differ.
std::string Ecarts(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size()) return "sizes differ";
    int n = 0, pire = 0;
    QPoint premier;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            int ecart = 0;
            for (const int e : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                ecart = std::max(ecart, std::abs(e));
            if (ecart <= tolerance) continue;
            if (n++ == 0) premier = QPoint(x, y);
            pire = std::max(pire, ecart);
        }
    if (n == 0) return {};
    return std::to_string(n) + " pixels differ, first at " + std::to_string(premier.x()) + "," +
           std::to_string(premier.y()) + ", by up to " + std::to_string(pire);
}

} // namespace

// The bar is put together from pieces drawn before: at every place of its
// slider, in both directions, disabled or at the ends of its range, it must
// look as the style draws it whole. Where the slider touches an arrow the
// two soften one corner pixel in the other order: a few levels apart.
TEST(BarreDefilement, SeDessineCommeLaBarreDuStyle)
{
    QPixmapCache::clear();
    for (const Qt::Orientation sens : {Qt::Horizontal, Qt::Vertical}) {
        BarreDefilement barre(sens);
        QScrollBar temoin(sens);
        const QSize taille = sens == Qt::Horizontal ? QSize(200, 17) : QSize(17, 190);
        barre.resize(taille);
        temoin.resize(taille);
        struct Cas {
            int min, max, valeur;
            bool actif = true;
        };
        for (const Cas& c : {Cas{0, 100, 0}, Cas{0, 100, 37}, Cas{0, 100, 100}, Cas{0, 100, 37, false},
                             Cas{5, 5, 5}, Cas{100, 0, 60}, Cas{0, 1000, 999},
                             Cas{0, 100, 38}}) {
            barre.setEnabled(c.actif);
            temoin.setEnabled(c.actif);
            barre.setMin(c.min);
            barre.setMax(c.max);
            barre.setValue(c.valeur);
            temoin.setRange(barre.minimum(), barre.maximum());
            temoin.setValue(barre.value());
            EXPECT_EQ(Ecarts(RenduDe(barre), RenduDe(temoin), 4), "")
                << (sens == Qt::Horizontal ? "horizontal " : "vertical ") << c.min << ".." << c.max << " at "
                << c.valeur << (c.actif ? "" : " disabled");
        }
    }
}

// A field without the focus draws a number or a unit itself: it must stand
// where the line edit puts it, kerned as it kerns, in every alignment, font
// and height the windows use, in its colours and disabled. Other texts,
// letters the font joins, and texts too long to fit are left to the line
// edit.
TEST(ChampTexte, EcritSonTexteOuLeChampDeSaisieLeMet)
{
    const QString textes[] = {QString(), QStringLiteral("0"), QStringLiteral("104,166666666667"),
                              QStringLiteral(" 12.5"), QStringLiteral("-3.2E-05"), QStringLiteral("2,2 µH  "),
                              QStringLiteral(" 15.915494 micro"), QStringLiteral("4.7 kilo Ω"),
                              QStringLiteral("y.r,v w. 7,"), QStringLiteral("y.r,v fl ff"), QStringLiteral("Ω ±°"),
                              QStringLiteral("12345678901234567890123456789"), QStringLiteral("Ünïcödé ÆØ")};
    const Qt::Alignment alignements[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                         Qt::AlignRight | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignTop};
    struct Forme {
        int points;
        bool gras;
        QSize taille;
        bool actif;
    };
    const Forme formes[] = {{8, false, {100, 20}, true}, {8, false, {160, 20}, true}, {8, true, {120, 24}, true},
                            {12, false, {90, 30}, true}, {10, false, {100, 21}, false}};
    for (const Forme& f : formes)
        for (const Qt::Alignment a : alignements)
            for (const QString& t : textes) {
                ChampTexte champ;
                QLineEdit temoin;
                temoin.setFrame(false);
                temoin.setTextMargins(2, 1, 2, 1);
                for (QLineEdit* c : {static_cast<QLineEdit*>(&champ), &temoin}) {
                    QFont police = c->font();
                    police.setPointSize(f.points);
                    police.setBold(f.gras);
                    c->setFont(police);
                    c->resize(f.taille);
                    c->setAlignment(a);
                    c->setText(t);
                    c->setEnabled(f.actif);
                    QPalette pal = c->palette();
                    pal.setColor(QPalette::Base, QColor(0, 255, 255));
                    pal.setColor(QPalette::Text, QColor(0, 0, 200));
                    c->setPalette(pal);
                }
                const QRect dedans = QRect(QPoint(), f.taille).adjusted(1, 1, -1, -1);
                EXPECT_EQ(Ecarts(RenduDe(champ).copy(dedans), RenduDe(temoin).copy(dedans), 0), "")
                    << "\"" << t.toStdString() << "\" aligned " << int(a) << " at " << f.points << " pt"
                    << (f.gras ? " bold" : "") << (f.actif ? "" : " disabled");
            }
}

TEST(Option, ClickALaSelectionSeulement)
{
    QWidget groupe;
    auto* a = new Option("a", &groupe);
    auto* b = new Option("b", &groupe);
    QSignalSpy clicA(a, &Option::Click), clicB(b, &Option::Click);
    a->setValue(true);
    b->setValue(true);
    EXPECT_EQ(clicA.count(), 1);
    EXPECT_EQ(clicB.count(), 1);
    EXPECT_FALSE(a->Value());
    b->setValue(false);
    EXPECT_FALSE(b->Value()) << "an exclusive option can be cleared from code";
    EXPECT_EQ(clicB.count(), 1) << "clearing raises nothing";
    b->click();
    EXPECT_EQ(clicB.count(), 2);
}

TEST(Liste, ClickQuandLaSelectionChange)
{
    Liste l;
    l.addItems({"Ohms", "KOhms", "MOhms"});
    QSignalSpy clic(&l, &Liste::Click);
    EXPECT_EQ(l.Text(), QString()) << "no selection reads empty";
    l.setListIndex(1);
    l.setListIndex(1);
    EXPECT_EQ(clic.count(), 1);
    EXPECT_EQ(l.Text(), QStringLiteral("KOhms"));
    l.setListIndex(7);
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(l.Text(), QString());
    EXPECT_EQ(l.List(9), QString());
}

TEST(Twips, PixelsEtCouleurs)
{
    EXPECT_EQ(Px(19470), 1298);
    EXPECT_EQ(Px(15), 1);
    EXPECT_EQ(CouleurVB(0xFFFF80), QColor(0x80, 0xFF, 0xFF));
    EXPECT_EQ(CouleurVB(0xC0E0FF), QColor(0xFF, 0xE0, 0xC0));
}

TEST(Ligne, CouvreSonSegmentEnTwips)
{
    QWidget parent;
    parent.resize(200, 100);
    Ligne regle(&parent);
    regle.setPoints(0, 750, 3000, 750); // 0 to 200 px at 50 px: edge to edge
    EXPECT_EQ(regle.geometry().left(), 0);
    EXPECT_EQ(regle.geometry().width(), 200);
    EXPECT_TRUE(parent.rect().contains(regle.geometry()));
    Ligne montant(&parent);
    montant.setEpaisseur(3);
    montant.setPoints(1500, 0, 1500, 1500);
    EXPECT_EQ(montant.geometry(), QRect(98, 0, 4, 100));
}

namespace {
void AttendreLesImages()
{
    while (ImagesEnCours() > 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}
} // namespace

// A picture is drawn away from the event loop; one whose widget is gone
// before it is ready is kept for the next widget that shows it.
TEST(Image, DessineeEnFondEtGardeeSiLaFenetreEstPartie)
{
    const QString dessin = QStringLiteral(":/pictures/antennestrappescoaxiales_coupe.svg");
    QPixmapCache::clear();
    {
        QWidget fenetre;
        auto* image = new Image(dessin, &fenetre);
        image->setGeometry(0, 0, 218, 219);
        image->preparer();
        EXPECT_EQ(ImagesEnCours(), 1);
    }
    AttendreLesImages();
    EXPECT_EQ(ImagesEnCours(), 0);

    QWidget fenetre;
    auto* image = new Image(dessin, &fenetre);
    image->setGeometry(0, 0, 218, 219);
    image->preparer();
    EXPECT_EQ(ImagesEnCours(), 0) << "the picture drawn for the window gone is used";
    QImage vu(fenetre.size(), QImage::Format_ARGB32_Premultiplied);
    vu.fill(Qt::black);
    fenetre.render(&vu);
    // The cross-section's background is white.
    EXPECT_EQ(vu.pixelColor(2, 2), QColor(Qt::white));

    // Another size is drawn anew, then shown.
    image->setGeometry(0, 0, 109, 110);
    image->preparer();
    EXPECT_EQ(ImagesEnCours(), 1);
    AttendreLesImages();
    vu.fill(Qt::black);
    fenetre.render(&vu);
    EXPECT_EQ(vu.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(vu.pixelColor(150, 150), fenetre.palette().color(QPalette::Window)) << "outside the picture";
}
