#include "common/twips.h"

#include <QWidget>
#include <cmath>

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

void Police(QWidget* w, double points, bool gras)
{
    QFont f = w->font();
    if (points > 0) f.setPointSizeF(points);
    f.setBold(gras);
    w->setFont(f);
}
