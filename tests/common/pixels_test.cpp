// The workbench is kept at two bytes a pixel and widened as it is painted:
// every pixel must come out as the painter's own conversion gives it.

#include <gtest/gtest.h>

#include <QImage>

#include "common/pixels.h"

TEST(Pixels, ChaqueCouleurSurDeuxOctetsSElargitCommeLeFaitLePeintre)
{
    QImage source(256, 256, QImage::Format_RGB16);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) reinterpret_cast<quint16*>(source.scanLine(y))[x] = quint16(y * 256 + x);
    const QImage attendu = source.convertToFormat(QImage::Format_RGB32);
    QImage obtenu(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        ElargirRgb16(reinterpret_cast<const quint16*>(source.constScanLine(y)),
                     reinterpret_cast<QRgb*>(obtenu.scanLine(y)), 256);
    EXPECT_EQ(obtenu, attendu);
}

TEST(Pixels, UneImageEstOpaqueSiAucunPointNeLaisseVoirAuTravers)
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    EXPECT_TRUE(EstOpaque(image));
    image.setPixel(39, 29, qRgba(0, 0, 0, 254));
    EXPECT_FALSE(EstOpaque(image));
}
