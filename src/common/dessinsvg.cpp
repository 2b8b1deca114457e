#include "common/dessinsvg.h"

#include "common/lettres.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

struct Morceau {
    QString texte;
    QList<double> x; // where each letter starts
    QString familles;
    double taille = 0; // pixels
    int graisse = 400;
    bool italique = false;
    QColor couleur;
};

// One piece of the drawing, in its order: a path, kept as its source, or a
// text, resolved.
struct Piece {
    qsizetype debut = 0, fin = 0; // a path's place in the source
    bool texte = false;
    double y = 0; // the baseline
    QTransform transformation;
    std::vector<Morceau> morceaux;
};

struct Plat {
    QString entete; // the root element's opening tag
    QRectF vue;
    std::vector<Piece> pieces;
};

std::optional<double> Nombre(QStringView v)
{
    bool ok = false;
    const double d = v.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<QList<double>> Nombres(QStringView v, qsizetype combien)
{
    QList<double> n;
    for (QStringView mot : v.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto d = Nombre(mot);
        if (!d) return std::nullopt;
        n << *d;
    }
    if (n.size() != combien) return std::nullopt;
    return n;
}

// The font the font database gives for a run, with the fonts it falls back
// on for letters the first one lacks.
QFont PoliceDuSysteme(const Morceau& m)
{
    QFont f;
    QStringList noms;
    for (QStringView n : QStringView(m.familles).split(QLatin1Char(','), Qt::SkipEmptyParts))
        noms << n.trimmed().toString();
    f.setFamilies(noms);
    if (noms.contains(QLatin1String("serif"))) f.setStyleHint(QFont::Serif);
    else if (noms.contains(QLatin1String("monospace"))) f.setStyleHint(QFont::Monospace);
    else f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(std::max(1, int(std::lround(m.taille))));
    f.setWeight(QFont::Weight(std::clamp(m.graisse, 100, 900)));
    f.setItalic(m.italique);
    return f;
}

// A text of the flat form: runs in tspans, every one of them resolved.
bool LireTexte(QXmlStreamReader& x, Piece& t)
{
    const QXmlStreamAttributes a = x.attributes();
    const auto py = Nombre(a.value(QLatin1String("y")));
    if (!py) return false;
    t.texte = true;
    t.y = *py;
    if (a.hasAttribute(QLatin1String("transform"))) {
        QStringView m = a.value(QLatin1String("transform")).trimmed();
        if (!m.startsWith(QLatin1String("matrix(")) || !m.endsWith(QLatin1Char(')'))) return false;
        const auto n = Nombres(m.mid(7, m.size() - 8), 6);
        if (!n) return false;
        t.transformation = QTransform((*n)[0], (*n)[1], (*n)[2], (*n)[3], (*n)[4], (*n)[5]);
    }
    while (x.readNextStartElement()) {
        if (x.name() != QLatin1String("tspan")) return false;
        const QXmlStreamAttributes b = x.attributes();
        const auto taille = Nombre(b.value(QLatin1String("font-size")));
        const auto graisse = Nombre(b.value(QLatin1String("font-weight")));
        const QColor couleur = QColor::fromString(b.value(QLatin1String("fill")));
        if (!taille || *taille <= 0 || *taille > 1000 || !graisse || !couleur.isValid()) return false;
        Morceau m;
        m.couleur = couleur;
        if (b.hasAttribute(QLatin1String("fill-opacity"))) {
            const auto o = Nombre(b.value(QLatin1String("fill-opacity")));
            if (!o) return false;
            m.couleur.setAlphaF(float(std::clamp(*o, 0.0, 1.0)));
        }
        m.familles = b.value(QLatin1String("font-family")).toString();
        m.taille = *taille;
        m.graisse = int(*graisse);
        m.italique = b.value(QLatin1String("font-style")) == QLatin1String("italic");
        const QStringView places = b.value(QLatin1String("x"));
        m.texte = x.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        const auto lues = Nombres(places, m.texte.size());
        if (!lues) return false;
        m.x = *lues;
        t.morceaux.push_back(std::move(m));
    }
    return !x.hasError();
}

// The picture as pieces, when it is of the flat form: nothing but paths and
// texts under its root.
std::optional<Plat> LirePlat(const QString& source)
{
    // Read by hand but for the root's tag and the texts: the paths' data
    // is most of a picture, and an XML reader takes longer over it than
    // the drawing library takes to draw it.
    const QStringView texte(source);
    qsizetype i = 0;
    auto blancs = [&] {
        while (i < texte.size() && texte[i].isSpace()) ++i;
    };
    blancs();
    if (!texte.mid(i).startsWith(QLatin1String("<svg "))) return std::nullopt;
    const qsizetype finRacine = source.indexOf(QLatin1Char('>'), i);
    if (finRacine < 0) return std::nullopt;
    Plat plat;
    plat.entete = source.left(finRacine + 1);
    {
        QXmlStreamReader x(plat.entete);
        if (!x.readNextStartElement() || x.name() != QLatin1String("svg")) return std::nullopt;
        const auto vue = Nombres(x.attributes().value(QLatin1String("viewBox")), 4);
        if (!vue || (*vue)[2] <= 0 || (*vue)[3] <= 0) return std::nullopt;
        plat.vue = QRectF((*vue)[0], (*vue)[1], (*vue)[2], (*vue)[3]);
    }
    i = finRacine + 1;
    for (;;) {
        blancs();
        const QStringView reste = texte.mid(i);
        Piece p;
        p.debut = i;
        if (reste.startsWith(QLatin1String("</svg>"))) break;
        if (reste.startsWith(QLatin1String("<path "))) {
            const qsizetype fin = source.indexOf(QLatin1String("/>"), i);
            if (fin < 0) return std::nullopt;
            p.fin = fin + 2;
        } else if (reste.startsWith(QLatin1String("<text "))) {
            const qsizetype fin = source.indexOf(QLatin1String("</text>"), i);
            if (fin < 0) return std::nullopt;
            p.fin = fin + 7;
            QXmlStreamReader x(texte.mid(p.debut, p.fin - p.debut).toString());
            if (!x.readNextStartElement() || !LireTexte(x, p)) return std::nullopt;
        } else {
            return std::nullopt;
        }
        i = p.fin;
        plat.pieces.push_back(std::move(p));
    }
    return plat;
}

// Each letter at its place, as the build laid the text out. A letter the
// font's file lacks is left to the font database, which finds it another
// font.
void EcrireTexte(QPainter& p, const Piece& t, const QTransform& versCible)
{
    const QTransform monde = p.worldTransform();
    const QTransform versAppareil = t.transformation * versCible * monde;
    for (const Morceau& m : t.morceaux) {
        if (DessinerLettres(p, PoliceDeLettres{m.familles, m.graisse, m.italique, m.taille}, m.texte, m.x, t.y,
                            versAppareil, m.couleur))
            continue;
        p.setWorldTransform(versAppareil);
        p.setFont(PoliceDuSysteme(m));
        p.setPen(m.couleur);
        for (qsizetype i = 0; i < m.texte.size(); ++i) p.drawText(QPointF(m.x[i], t.y), QString(m.texte[i]));
        p.setWorldTransform(monde);
    }
}

} // namespace

bool DessinerSvg(QPainter& p, const QByteArray& contenu, const QRectF& cible)
{
    std::optional<Plat> plat;
    QString source;
    if (contenu.contains("<text")) {
        source = QString::fromUtf8(contenu);
        plat = LirePlat(source);
    }
    if (!plat) {
        QSvgRenderer rendu(contenu);
        if (!rendu.isValid()) return false;
        rendu.render(&p, cible);
        return true;
    }
    const QTransform versCible = QTransform::fromTranslate(-plat->vue.x(), -plat->vue.y())
                                 * QTransform::fromScale(cible.width() / plat->vue.width(),
                                                         cible.height() / plat->vue.height())
                                 * QTransform::fromTranslate(cible.x(), cible.y());
    // The paths between two texts are drawn together, as a picture of
    // their own with the same view box.
    QString chemins;
    auto dessinerChemins = [&] {
        if (chemins.isEmpty()) return;
        QSvgRenderer rendu((plat->entete + chemins + QStringLiteral("</svg>")).toUtf8());
        rendu.render(&p, cible);
        chemins.clear();
    };
    for (const Piece& piece : plat->pieces) {
        if (!piece.texte) {
            chemins += QStringView(source).mid(piece.debut, piece.fin - piece.debut);
            continue;
        }
        dessinerChemins();
        EcrireTexte(p, piece, versCible);
    }
    dessinerChemins();
    return true;
}

bool DessinerSvg(QPainter& p, const QString& fichier, const QRectF& cible)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return DessinerSvg(p, f.readAll(), cible);
}
