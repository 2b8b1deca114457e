/*
 * Converts between twips and pixels at a fixed 15 twips a pixel and turns &HBBGGRR numbers into
 * QColor. It sets colours and fonts on widgets by copying the palette or font, changing one part
 * and setting it back.
 */
#include "common/twips.h"

#include <QWidget>
#include <cmath>

// lround takes halves away from zero: 22.5 twips is 1.5 pixels, which gives 2.
int Px(double twips) { return int(std::lround(twips / TwipsParPixel)); }
double Twips(int pixels) { return pixels * TwipsParPixel; }

QRect RectTwips(double x, double y, double largeur, double hauteur)
{
    return QRect(Px(x), Px(y), Px(largeur), Px(hauteur));
}

QColor CouleurVB(std::uint32_t bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

void Colorer(QWidget* w, QPalette::ColorRole role, std::uint32_t bbggrr)
{
    QPalette p = w->palette();
    p.setColor(role, CouleurVB(bbggrr));
    w->setPalette(p);
}

QFont PoliceDe(const QFont& base, double points, bool gras, Famille famille)
{
    QFont f = base;
    if (famille == Famille::Times) {
        f.setFamily(QStringLiteral("Times New Roman"));
        f.setStyleHint(QFont::Serif);
    }
    // Zero or negative points keep the base font's size.
    if (points > 0) f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

void Police(QWidget* w, double points, bool gras, Famille famille)
{
    w->setFont(PoliceDe(w->font(), points, gras, famille));
}
