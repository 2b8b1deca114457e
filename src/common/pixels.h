#pragma once
// Pixels of one format turned into another, faster than the painter's
// general path for the pictures the program keeps.

#include <QImage>
#include <QRgb>
#include <QtGlobal>

// Five, six and five bits a pixel widened to eight each by repeating their
// high bits, as the painter widens them; opaque.
void ElargirRgb16(const quint16* de, QRgb* vers, int n);

// No pixel of an image of four bytes a pixel, alpha included, lets
// anything through.
bool EstOpaque(const QImage& image);
