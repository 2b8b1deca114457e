#include "common/pixels.h"

namespace {

// Each byte of a pixel gives its share of the result through a table of its
// own; the green straddles both.
struct Tables {
    QRgb haut[256], bas[256];
    Tables()
    {
        for (uint o = 0; o < 256; ++o) {
            const uint r = o >> 3, g = o & 7, b = o & 0x1f;
            haut[o] = 0xff000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 5) | (g >> 1)) << 8);
            bas[o] = ((o >> 5) << 10) | ((b << 3) | (b >> 2));
        }
    }
};

} // namespace

void ElargirRgb16(const quint16* de, QRgb* vers, int n)
{
    static const Tables t;
    for (int i = 0; i < n; ++i) vers[i] = t.haut[de[i] >> 8] | t.bas[de[i] & 0xff];
}

bool EstOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(ligne[x]) != 255) return false;
    }
    return true;
}
