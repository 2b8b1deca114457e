#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include <QLineEdit>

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

// A bar takes the keys from Tab and from a click; the keys move its thumb
// as they point, whichever way its range runs: on a vertical bar running
// down from 100 at the top, Up raises the value.
TEST(BarreDefilement, LeClavierDeplaceLeCurseur)
{
    QWidget fenetre;
    auto* champ = new QLineEdit(&fenetre);
    auto* horizontale = new BarreDefilement(Qt::Horizontal, &fenetre);
    auto* verticale = new BarreDefilement(Qt::Vertical, &fenetre);
    horizontale->setGeometry(0, 30, 200, 17);
    verticale->setGeometry(0, 60, 17, 100);
    horizontale->setMin(1);
    horizontale->setMax(1000);
    horizontale->setPas(1, 10);
    horizontale->setValue(50);
    verticale->setMin(100);
    verticale->setMax(0);
    verticale->setPas(1, 10);
    verticale->setValue(50);
    fenetre.show();
    fenetre.activateWindow();
    QApplication::processEvents();
    champ->setFocus();
    QTest::keyClick(champ, Qt::Key_Tab);
    EXPECT_TRUE(horizontale->hasFocus()) << "Tab reaches the bar";
    QTest::keyClick(horizontale, Qt::Key_Tab);
    EXPECT_TRUE(verticale->hasFocus());
    champ->setFocus();
    QTest::mouseClick(horizontale, Qt::LeftButton, Qt::NoModifier, QPoint(100, 8));
    EXPECT_TRUE(horizontale->hasFocus()) << "a click gives the bar the keys";

    struct Cas {
        BarreDefilement* barre;
        Qt::Key touche;
        int attendu;
    };
    const Cas cas[] = {
        {horizontale, Qt::Key_Home, 1},       {horizontale, Qt::Key_Right, 2},   {horizontale, Qt::Key_Down, 3},
        {horizontale, Qt::Key_PageDown, 13},  {horizontale, Qt::Key_Left, 12},   {horizontale, Qt::Key_Up, 11},
        {horizontale, Qt::Key_PageUp, 1},     {horizontale, Qt::Key_End, 1000},  {verticale, Qt::Key_Home, 100},
        {verticale, Qt::Key_Down, 99},        {verticale, Qt::Key_PageDown, 89}, {verticale, Qt::Key_Up, 90},
        {verticale, Qt::Key_PageUp, 100},     {verticale, Qt::Key_End, 0},       {verticale, Qt::Key_Left, 1},
    };
    for (const Cas& c : cas) {
        c.barre->setFocus();
        QSignalSpy change(c.barre, &BarreDefilement::Change);
        QTest::keyClick(c.barre, c.touche);
        EXPECT_EQ(c.barre->Value(), c.attendu) << c.barre->orientation() << " key " << std::hex << int(c.touche);
        EXPECT_EQ(change.count(), 1);
    }
}

// A number written into a field too narrow for it shows its beginning,
// also when the same text is written again. In the field the user is in,
// the cursor is Qt's: a handler may write there as the user types. A field
// left unchanged shows its beginning again.
TEST(ChampTexte, UnTexteEcritMontreSonDebut)
{
    QWidget fenetre;
    auto* champ = new ChampTexte(&fenetre);
    auto* autre = new ChampTexte(&fenetre);
    champ->setGeometry(0, 0, 40, 20);
    autre->setGeometry(0, 30, 40, 20);
    fenetre.show();
    fenetre.activateWindow();
    QApplication::processEvents();
    autre->setFocus();
    const QString nombre = QStringLiteral("125.621384202462");
    ASSERT_GT(champ->fontMetrics().horizontalAdvance(nombre), champ->width());
    champ->setText(nombre);
    EXPECT_EQ(champ->cursorPosition(), 0);
    champ->setText(nombre);
    EXPECT_EQ(champ->cursorPosition(), 0) << "the same text written again";

    champ->setFocus();
    champ->end(false);
    QTest::keyClicks(champ, "9");
    champ->setText(champ->text() + "0");
    QTest::keyClicks(champ, "8");
    EXPECT_EQ(champ->text(), nombre + "908") << "typed after the text the program wrote";
    autre->setFocus();
    EXPECT_EQ(champ->cursorPosition(), nombre.size() + 3) << "typed into, then left";

    champ->setText(nombre);
    EXPECT_EQ(champ->cursorPosition(), 0) << "written by the program again";
    champ->setFocus();
    champ->end(false);
    autre->setFocus();
    EXPECT_EQ(champ->cursorPosition(), 0) << "left without a change";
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

// A Click handler that puts the list back on the row it held, as a question
// answered « Non » does: after the mouse press or the key, the highlight
// shows that row, not the one chosen.
TEST(Liste, UnChoixRemisEnPlaceGardeLaSurbrillanceSurLaLigneCourante)
{
    Liste l;
    l.addItems({"Filtre en Pi", "Filtre en T", "Filtre en L"});
    l.resize(150, 80);
    l.show();
    l.setListIndex(0);
    bool remise = false;
    QObject::connect(&l, &Liste::Click, &l, [&] {
        if (remise || l.ListIndex() == 0) return;
        remise = true;
        l.setListIndex(0);
        remise = false;
    });
    for (const int ligne : {1, 2}) {
        const QPoint centre = l.visualItemRect(l.item(ligne)).center();
        QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        EXPECT_EQ(l.ListIndex(), 0);
        ASSERT_EQ(l.selectedItems().size(), 1);
        EXPECT_EQ(l.selectedItems().front(), l.item(0)) << "row " << ligne << " stays highlighted";
    }
    const std::pair<const char*, std::function<void()>> touches[] = {
        {"Down", [&] { QTest::keyClick(&l, Qt::Key_Down); }},
        {"End", [&] { QTest::keyClick(&l, Qt::Key_End); }},
        {"Page Down", [&] { QTest::keyClick(&l, Qt::Key_PageDown); }},
        {"letters", [&] { QTest::keyClicks(&l, "Filtre en L"); }},
    };
    l.setFocus();
    for (const auto& [nom, appuyer] : touches) {
        appuyer();
        EXPECT_EQ(l.ListIndex(), 0) << nom;
        EXPECT_EQ(l.selectedItems(), QList<QListWidgetItem*>{l.item(0)}) << nom;
    }
    // Without a handler putting it back, the row clicked is current and
    // highlighted.
    QObject::disconnect(&l, &Liste::Click, &l, nullptr);
    QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier, l.visualItemRect(l.item(2)).center());
    EXPECT_EQ(l.ListIndex(), 2);
    EXPECT_EQ(l.selectedItems(), QList<QListWidgetItem*>{l.item(2)});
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

// Every picture of the program draws at the pixel ratios of common screens:
// a picture the drawing library cannot read, or reads as empty, shows
// nothing in its window.
TEST(Image, ChaqueImageSeDessineAChaqueEchelle)
{
    const QStringList images = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
    ASSERT_FALSE(images.isEmpty());
    for (const QString& nom : images)
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QString ressource = QStringLiteral(":/pictures/") + nom;
            const QPixmap dessin = DessinDe(ressource, QSize(120, 90) * ratio, ratio);
            ASSERT_FALSE(dessin.isNull()) << nom.toStdString() << " at " << ratio;
            EXPECT_EQ(dessin.deviceIndependentSize(), QSizeF(120, 90)) << nom.toStdString();
            const QImage image = dessin.toImage();
            bool trace = false;
            for (int y = 0; y < image.height() && !trace; ++y)
                for (int x = 0; x < image.width() && !trace; ++x) trace = qAlpha(image.pixel(x, y)) > 0;
            EXPECT_TRUE(trace) << nom.toStdString() << " at " << ratio << " draws nothing";
        }
    EXPECT_TRUE(DessinDe(QStringLiteral(":/pictures/absente.svg"), QSize(10, 10), 1).isNull());
}

// A picture is drawn at the widget's size, within it.
TEST(Image, DessineeALaTailleDuControle)
{
    QWidget fenetre;
    fenetre.resize(300, 300);
    auto* image = new Image(QStringLiteral(":/pictures/antennestrappescoaxiales_coupe.svg"), &fenetre);
    image->setGeometry(0, 0, 109, 110);
    QImage vu(fenetre.size(), QImage::Format_ARGB32_Premultiplied);
    vu.fill(Qt::black);
    fenetre.render(&vu);
    // The cross-section's background is white.
    EXPECT_EQ(vu.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(vu.pixelColor(150, 150), fenetre.palette().color(QPalette::Window)) << "outside the picture";
}

// A picture whose proportions differ from its control's is drawn as large
// as fits, centred, not stretched: the toroid's ring, 177 x 68 drawn into
// 157 x 68, stays round.
TEST(Image, GardeSesProportions)
{
    const QString tore = QStringLiteral(":/pictures/calculsurtores_ferrite.svg");
    EXPECT_EQ(PlaceDuDessin(tore, QSize(157, 68)), QRect(0, 4, 157, 60));
    EXPECT_EQ(PlaceDuDessin(tore, QSize(354, 136)), QRect(0, 0, 354, 136)) << "its own proportions fill the control";
    EXPECT_EQ(PlaceDuDessin(tore, QSize(177, 100)), QRect(0, 16, 177, 68));
    EXPECT_EQ(PlaceDuDessin(QStringLiteral(":/pictures/absente.svg"), QSize(50, 20)), QRect(0, 0, 50, 20));

    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        QWidget fenetre;
        fenetre.resize(200, 100);
        auto* image = new Image(tore, &fenetre);
        image->setGeometry(0, 0, 157, 68);
        QImage vu(fenetre.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        vu.setDevicePixelRatio(ratio);
        vu.fill(Qt::white);
        fenetre.render(&vu);
        // The ring seen from above: the dark core in the left part.
        QRect anneau;
        for (int y = 0; y < vu.height(); ++y)
            for (int x = 0; x < int(70 * ratio); ++x)
                if (qGray(vu.pixel(x, y)) < 0x60) anneau |= QRect(x, y, 1, 1);
        ASSERT_FALSE(anneau.isEmpty()) << ratio;
        EXPECT_LE(std::abs(anneau.width() - anneau.height()), 1) << "at " << ratio << ": " << anneau.width() << " x "
                                                                  << anneau.height();
    }
}
