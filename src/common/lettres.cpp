/*
 * Draws a run of text letter by letter with FreeType, from the font file that fontconfig picks, at
 * the pixel size the painter's transformation gives it. FichierDePolice finds each family, weight
 * and slant once and maps the file for the whole program under a mutex. Each thread's Atelier
 * keeps its own FreeType library, its faces opened on those mapped files, and the coverage of the
 * letters already drawn. DessinerLettres returns false before drawing anything when the face is
 * missing, a character has no glyph, or the size is out of range. It leaves the painter's world
 * transformation as it found it.
 */
#include "common/lettres.h"

#include <QFile>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

// The key shared by the file and face caches, e.g. ("Serif", 700, true) gives "Serif|700|i".
QString Cle(const QString& famille, int graisse, bool italique)
{
    return QStringLiteral("%1|%2|%3").arg(famille).arg(graisse).arg(italique ? QLatin1Char('i') : QLatin1Char('n'));
}

// The file fontconfig gives for a family in a weight and slant, mapped into
// memory once for the whole program; empty when there is none, or when the
// face found does not have the weight or slant asked for (the font
// database would make them up).
QByteArray FichierDePolice(const QString& famille, int graisse, bool italique)
{
    // The mutex guards both maps, since the mapped files are shared by every thread's Atelier.
    static QMutex verrou;
    static std::map<QString, QByteArray> fichiers;
    // Keeps each QFile open: the QByteArray below wraps the mapped memory without copying it, and
    // the mapping lasts only while its file does.
    static std::vector<std::unique_ptr<QFile>> ouverts;
    const QString cle = Cle(famille, graisse, italique);
    QMutexLocker garde(&verrou);
    // Misses are cached as empty data too, so a family that cannot be found is asked for only
    // once.
    if (auto it = fichiers.find(cle); it != fichiers.end()) return it->second;
    QByteArray donnees;
    FcPattern* motif = FcPatternCreate();
    const QByteArray nom = famille.toUtf8();
    FcPatternAddString(motif, FC_FAMILY, reinterpret_cast<const FcChar8*>(nom.constData()));
    // Weight is clamped to the OpenType range 100 to 900, then converted to fontconfig's scale.
    FcPatternAddInteger(motif, FC_WEIGHT, FcWeightFromOpenType(std::clamp(graisse, 100, 900)));
    FcPatternAddInteger(motif, FC_SLANT, italique ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, motif, FcMatchPattern);
    FcDefaultSubstitute(motif);
    FcResult resultat = FcResultNoMatch;
    if (FcPattern* trouve = FcFontMatch(nullptr, motif, &resultat)) {
        FcChar8* chemin = nullptr;
        int indice = -1, poids = 0, pente = 0;
        const bool lu = FcPatternGetString(trouve, FC_FILE, 0, &chemin) == FcResultMatch
                        && FcPatternGetInteger(trouve, FC_INDEX, 0, &indice) == FcResultMatch
                        && FcPatternGetInteger(trouve, FC_WEIGHT, 0, &poids) == FcResultMatch
                        && FcPatternGetInteger(trouve, FC_SLANT, 0, &pente) == FcResultMatch;
        // Bold is compared only as at least 600 on both sides: asking 700 and finding 600 passes,
        // finding 400 fails.
        const bool gras = graisse >= 600, grasTrouve = FcWeightToOpenType(poids) >= 600;
        // Only face 0 of a file is taken, the face that FT_New_Memory_Face opens below.
        if (lu && indice == 0 && gras == grasTrouve && italique == (pente != FC_SLANT_ROMAN)) {
            auto f = std::make_unique<QFile>(QString::fromUtf8(reinterpret_cast<const char*>(chemin)));
            // Empty files and files of 1 GiB or more are refused.
            if (f->open(QIODevice::ReadOnly) && f->size() > 0 && f->size() < (qint64(1) << 30)) {
                if (uchar* vue = f->map(0, f->size())) {
                    donnees = QByteArray::fromRawData(reinterpret_cast<const char*>(vue), qsizetype(f->size()));
                    ouverts.push_back(std::move(f));
                }
            }
        }
        FcPatternDestroy(trouve);
    }
    FcPatternDestroy(motif);
    fichiers.emplace(cle, donnees);
    return donnees;
}

// A letter drawn: its coverage, and where it lies from the pixel of its
// origin.
struct Lettre {
    // Offsets as FreeType gives them: haut counts upward from the baseline to the bitmap's top
    // row.
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    QByteArray couverture; // a byte a pixel, row after row
};

using CleLettre = std::tuple<FT_Face, FT_F26Dot6, FT_Fixed, FT_Fixed, FT_Fixed, FT_Fixed, FT_UInt, int, int>;

// FreeType, its faces and the letters drawn, for one thread: FreeType is
// not to be shared between threads.
struct Atelier {
    // Null when FreeType fails to start; face() then gives null for every font.
    FT_Library bibliotheque = nullptr;
    std::map<QString, FT_Face> faces;
    std::map<CleLettre, Lettre> lettres;

    Atelier()
    {
        if (FT_Init_FreeType(&bibliotheque) != 0) bibliotheque = nullptr;
    }
    ~Atelier()
    {
        for (auto& [cle, face] : faces)
            if (face) FT_Done_Face(face);
        if (bibliotheque) FT_Done_FreeType(bibliotheque);
    }
    Atelier(const Atelier&) = delete;
    Atelier& operator=(const Atelier&) = delete;

    FT_Face face(const PoliceDeLettres& police)
    {
        const QString cle = Cle(police.famille, police.graisse, police.italique);
        // A null face is cached too, so a failed font is not looked up again in this thread.
        if (auto it = faces.find(cle); it != faces.end()) return it->second;
        FT_Face f = nullptr;
        const QByteArray fichier = FichierDePolice(police.famille, police.graisse, police.italique);
        // The face reads straight from the mapped data, which FichierDePolice keeps alive for the
        // program's whole life.
        if (bibliotheque && !fichier.isEmpty()
            && FT_New_Memory_Face(bibliotheque, reinterpret_cast<const FT_Byte*>(fichier.constData()),
                                  FT_Long(fichier.size()), 0, &f)
                   != 0)
            f = nullptr;
        // Bitmap-only faces are dropped, since any pixel size may be asked for.
        if (f && !FT_IS_SCALABLE(f)) {
            FT_Done_Face(f);
            f = nullptr;
        }
        faces.emplace(cle, f);
        return f;
    }
};

Atelier& MonAtelier()
{
    // One per thread, torn down when the thread ends.
    thread_local Atelier atelier;
    return atelier;
}

// 16.16 fixed point, e.g. 0.5 gives 32768.
FT_Fixed Fixe(double v) { return FT_Fixed(std::lround(v * 65536.0)); }

} // namespace

void PreparerPolice(const QString& famille, int graisse, bool italique) { FichierDePolice(famille, graisse, italique); }

bool DessinerLettres(QPainter& p, const PoliceDeLettres& police, const QString& texte, const QList<double>& x, double y,
                     const QTransform& versAppareil, const QColor& couleur)
{
    // Empty text succeeds with nothing drawn; one position per character is required.
    if (texte.isEmpty() || x.size() != texte.size()) return texte.isEmpty();
    Atelier& atelier = MonAtelier();
    const FT_Face face = atelier.face(police);
    if (!face) return false;
    std::vector<FT_UInt> glyphes;
    glyphes.reserve(size_t(texte.size()));
    for (QChar c : texte) {
        // Characters outside the basic plane are not handled here; the whole text is refused.
        if (c.isSurrogate()) return false;
        const FT_UInt g = FT_Get_Char_Index(face, c.unicode());
        // Glyph 0 is the missing letter, so a font lacking any character refuses the whole text.
        if (g == 0) return false;
        glyphes.push_back(g);
    }
    // The size the letters are seen at, and what the transformation leaves
    // once that size is taken out of it: a turn, seldom a slant.
    const QTransform& t = versAppareil;
    // The square root of the determinant is the mean scale: scaling by 2 on both axes gives a
    // determinant of 4, a scale of 2, so a size of 10 becomes 20 pixels.
    const double echelle = std::sqrt(std::abs(t.determinant()));
    const double pixels = police.taille * echelle;
    if (!std::isfinite(pixels) || pixels < 0.5 || pixels > 2000) return false;
    // In 26.6 units at 72 dpi points equal pixels, so 20 pixels gives 1280.
    const FT_F26Dot6 taille = FT_F26Dot6(std::lround(pixels * 64));
    if (FT_Set_Char_Size(face, 0, taille, 72, 72) != 0) return false;
    // FreeType counts y upwards.
    FT_Matrix m;
    // The scale is divided out, leaving the turn; off-diagonal terms change sign because Qt counts
    // y downwards.
    m.xx = Fixe(t.m11() / echelle);
    m.xy = Fixe(-t.m21() / echelle);
    m.yx = Fixe(-t.m12() / echelle);
    m.yy = Fixe(t.m22() / echelle);
    // The letter cache is emptied whole once it passes 4000 entries.
    if (atelier.lettres.size() > 4000) atelier.lettres.clear();

    const QColor c = couleur.toRgb();
    const QTransform monde = p.worldTransform();
    // With an identity transformation, drawImage places pixels in device coordinates, where the
    // origins are computed.
    p.setWorldTransform(QTransform());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // Letters whose origin is not finite or lies more than a million pixels away are skipped.
        const QPointF origine = t.map(QPointF(x[i], y));
        if (!std::isfinite(origine.x()) || !std::isfinite(origine.y()) || std::abs(origine.x()) > 1e6
            || std::abs(origine.y()) > 1e6)
            continue;
        // Placed to a quarter of a pixel, each quarter drawn once.
        const double px = std::floor(origine.x() * 4) / 4, py = std::floor(origine.y() * 4) / 4;
        const int ix = int(std::floor(px)), iy = int(std::floor(py));
        // E.g. origin.x 10.6 floors to 10.5, giving ix 10 and qx 2.
        const int qx = int(std::lround((px - ix) * 4)), qy = int(std::lround((py - iy) * 4));
        const CleLettre cle{face, taille, m.xx, m.xy, m.yx, m.yy, glyphes[size_t(i)], qx, qy};
        auto it = atelier.lettres.find(cle);
        if (it == atelier.lettres.end()) {
            // A quarter pixel is 16 units of 26.6; y is negated for FreeType's upward axis.
            FT_Vector decalage{FT_Pos(qx * 16), FT_Pos(-qy * 16)};
            FT_Set_Transform(face, &m, &decalage);
            Lettre l;
            // No hinting, so the outline follows the turn exactly; embedded bitmaps are ignored.
            if (FT_Load_Glyph(face, glyphes[size_t(i)], FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0
                && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0
                && face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                const FT_Bitmap& b = face->glyph->bitmap;
                l.gauche = face->glyph->bitmap_left;
                l.haut = face->glyph->bitmap_top;
                l.largeur = int(b.width);
                l.hauteur = int(b.rows);
                l.couverture.resize(qsizetype(l.largeur) * l.hauteur);
                for (int r = 0; r < l.hauteur; ++r) {
                    // A negative pitch stores rows bottom-up; they are copied top row first.
                    const unsigned char* ligne =
                        b.pitch >= 0 ? b.buffer + r * b.pitch : b.buffer + (l.hauteur - 1 - r) * -b.pitch;
                    std::copy(ligne, ligne + l.largeur, l.couverture.data() + qsizetype(r) * l.largeur);
                }
            }
            // Reset so that the face's next load starts from no transformation.
            FT_Set_Transform(face, nullptr, nullptr);
            // A failed render is stored empty too, so it is not retried; the check below skips it.
            it = atelier.lettres.emplace(cle, std::move(l)).first;
        }
        const Lettre& l = it->second;
        if (l.largeur <= 0 || l.hauteur <= 0) continue;
        QImage image(l.largeur, l.hauteur, QImage::Format_ARGB32_Premultiplied);
        for (int r = 0; r < l.hauteur; ++r) {
            auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(r));
            const auto* source = reinterpret_cast<const unsigned char*>(l.couverture.constData()) + qsizetype(r) * l.largeur;
            for (int k = 0; k < l.largeur; ++k) {
                // Premultiplied: coverage 255 with colour alpha 128 gives a of 128, and a red of
                // 255 becomes 128.
                const int a = source[k] * c.alpha() / 255;
                pixel[k] = qRgba(c.red() * a / 255, c.green() * a / 255, c.blue() * a / 255, a);
            }
        }
        // The bitmap's top-left corner is haut pixels above the origin's row, since haut counts
        // up.
        p.drawImage(QPoint(ix + l.gauche, iy - l.haut), image);
    }
    p.setWorldTransform(monde);
    return true;
}
