#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "common/dessinsvg.h"

namespace {

QImage Vierge(QSize taille)
{
    QImage i(taille, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::white);
    return i;
}

// The picture as the drawing library draws its source, texts included.
QImage ParLaBibliotheque(const QString& source, QSize taille)
{
    QImage i = Vierge(taille);
    QSvgRenderer r(source);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, QRectF(i.rect()));
    return i;
}

QImage ParLeProgramme(const QString& ressource, QSize taille)
{
    QImage i = Vierge(taille);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    EXPECT_TRUE(DessinerSvg(p, ressource, QRectF(i.rect())));
    return i;
}

// The largest difference of any channel between the two pictures seen
// through a blur of 4 x 4 pixels: a glyph drawn a little differently is
// lost in it, a text out of place, missing or covered is not.
int Ecart(const QImage& a, const QImage& b, double& moyen)
{
    const QSize reduite(std::max(1, a.width() / 4), std::max(1, a.height() / 4));
    const QImage ra = a.scaled(reduite, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage rb = b.scaled(reduite, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int pire = 0;
    double somme = 0;
    for (int y = 0; y < ra.height(); ++y)
        for (int x = 0; x < ra.width(); ++x) {
            const QRgb p = ra.pixel(x, y), q = rb.pixel(x, y);
            const int e = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            pire = std::max(pire, e);
            somme += e;
        }
    moyen = somme / (ra.width() * ra.height());
    return pire;
}

} // namespace

// Every picture the program is given, drawn as the program draws it, looks
// as its source drawn by the library, at its size and at twice its size.
TEST(DessinSvg, ChaqueImageSeDessineCommeSaSource)
{
    const QStringList images = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
    ASSERT_GT(images.size(), 40);
    for (const QString& nom : images) {
        const QString source = QStringLiteral(ONDARIC_IMAGES "/") + nom;
        const QSize taille = QSvgRenderer(source).defaultSize();
        for (const int fois : {1, 2}) {
            const QSize t = taille * fois;
            double moyen = 0;
            const int pire =
                Ecart(ParLaBibliotheque(source, t), ParLeProgramme(QStringLiteral(":/pictures/") + nom, t), moyen);
            // A text of 10 pixels left out reads about 100 here, and more at
            // twice the size, where the letters are thicker; the letters of
            // "ffi", drawn one by one rather than as one ligature, read 96.
            EXPECT_LE(pire, fois == 1 ? 85 : 110) << qPrintable(nom) << " at " << t.width() << " x " << t.height();
            EXPECT_LT(moyen, 2) << qPrintable(nom) << " at " << t.width() << " x " << t.height();
        }
    }
}

namespace {

const char* const Plat = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="40" viewBox="0 0 100 40">
<text x="4" y="30"><tspan x="4 20" font-family="DejaVu Sans" font-size="24" font-weight="700" font-style="normal" fill="#000000">AB</tspan></text>
<path fill="#ffffff" d="m0,0l50,0 0,40 -50,0z"/>
<text x="70" y="30"><tspan x="70" font-family="DejaVu Sans" font-size="12.5" font-weight="400" font-style="normal" fill="#000000">C</tspan><tspan x="78" font-family="DejaVu Serif" font-size="24" font-weight="400" font-style="italic" fill="#ff0000" fill-opacity="0.5">D</tspan></text>
</svg>)";

// The columns that hold a dark or a red pixel, from the left.
QList<int> Encre(const QImage& i)
{
    QList<int> colonnes;
    for (int x = 0; x < i.width(); ++x)
        for (int y = 0; y < i.height(); ++y)
            if (qGreen(i.pixel(x, y)) < 160) {
                colonnes << x;
                break;
            }
    return colonnes;
}

QImage Dessin(const QByteArray& svg, QSize taille, bool* lu = nullptr)
{
    QImage i = Vierge(taille);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    const bool ok = DessinerSvg(p, svg, QRectF(i.rect()));
    if (lu) *lu = ok;
    return i;
}

} // namespace

TEST(DessinSvg, UnTexteGardeSaPlaceDansLOrdreDuDessin)
{
    // The white square drawn after "AB" covers it; "CD" comes after it.
    const QList<int> encre = Encre(Dessin(Plat, QSize(100, 40)));
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_GE(encre.first(), 50) << "a text drawn before a shape stays under it";
    EXPECT_GE(encre.first(), 70) << "each letter at its place";
    EXPECT_LE(encre.first(), 72);
    EXPECT_GE(encre.last(), 90);
    EXPECT_LE(encre.last(), 99);
    // At twice the size, the texts keep their places.
    const QList<int> double_ = Encre(Dessin(Plat, QSize(200, 80)));
    ASSERT_FALSE(double_.isEmpty());
    EXPECT_GE(double_.first(), 140);
    EXPECT_LE(double_.first(), 144);
    EXPECT_GE(double_.last(), 180);
    EXPECT_LE(double_.last(), 198);
}

TEST(DessinSvg, UneImageQuiNEstPasAplatieEstLaisseeALaBibliotheque)
{
    // Groups and inherited styles: the library draws it, text included.
    const QByteArray groupe = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="40" viewBox="0 0 100 40">
<g font-family="DejaVu Sans" font-size="24" fill="#000000"><text x="4" y="30">AB</text></g></svg>)";
    bool lu = false;
    const QList<int> encre = Encre(Dessin(groupe, QSize(100, 40), &lu));
    EXPECT_TRUE(lu);
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_LE(encre.first(), 8);
    // A flat picture whose text cannot be read goes the same way, and
    // something that is no picture draws nothing.
    QByteArray abime(Plat);
    abime.replace("x=\"4 20\"", "x=\"4\"");
    Dessin(abime, QSize(100, 40), &lu);
    EXPECT_TRUE(lu);
    EXPECT_TRUE(Encre(Dessin("<svg", QSize(10, 10), &lu)).isEmpty());
    EXPECT_FALSE(lu);
}

TEST(DessinSvg, UneFamilleInconnueSEcritQuandMeme)
{
    // A family the system does not have: its letters still show, in the
    // font the system puts in its place, and at their places.
    QByteArray inconnue(Plat);
    inconnue.replace("font-family=\"DejaVu Sans\" font-size=\"12.5\"", "font-family=\"Pas De Police\" font-size=\"12.5\"");
    ASSERT_NE(inconnue, QByteArray(Plat));
    const QList<int> encre = Encre(Dessin(inconnue, QSize(100, 40)));
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_GE(encre.first(), 69);
    EXPECT_LE(encre.first(), 73);
}
