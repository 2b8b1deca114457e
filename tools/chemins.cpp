// Build step: flattens a picture into the shapes and texts it draws.
//
//   ondaric_chemins source.svg sortie.svg
//
// The pictures are kept as written under pictures/, with their groups,
// classes and inherited styles; the program is given each one as the plain
// sequence of what the drawing does, in its order: filled or stroked paths,
// and text items with their font, size, colour and place resolved. The
// program then draws the texts with the font's own glyphs at their size
// (the drawing library would draw them as outlines, many times slower), and
// needs no style resolution of its own to do so. Strokes stay strokes where
// the drawing is only scaled evenly (an outline of a stroke is many times
// longer to read); others become the outline they fill. Coordinates keep
// two decimals, a hundredth of a pixel at the pictures' sizes. A picture
// this cannot render faithfully (a gradient, a bitmap, a clip) is copied as
// it is.
#include <QFile>
#include <QFontInfo>
#include <QTextLayout>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSvgRenderer>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>
#include <map>
#include <vector>
#include <optional>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A run of a text in one font and colour, everything resolved.
struct Morceau {
    QString texte;
    QString familles;
    double taille = 0; // pixels, in the text's own coordinates
    int graisse = 400;
    bool italique = false;
    QColor couleur;
    double opacite = 1;
    QList<double> positions; // where each letter starts, in the text's coordinates
};

// Two runs that the drawing cannot tell apart but by their letters.
bool MemeAllure(const Morceau& a, const Morceau& b)
{
    return a.familles == b.familles && a.taille == b.taille && a.graisse == b.graisse && a.italique == b.italique
           && a.couleur == b.couleur && a.opacite == b.opacite;
}

struct Texte {
    double x = 0, y = 0;
    QString ancre; // start, middle or end
    QList<Morceau> morceaux;
};

// The family the system gives for the ones a text asks for: the program
// then looks for that one only, which costs far less than resolving a
// generic name such as "sans-serif".
QFont PoliceDe(const Morceau& m, double taille)
{
    QFont f;
    QStringList noms = m.familles.split(QStringLiteral(", "));
    f.setFamilies(noms);
    if (noms.contains(QLatin1String("serif"))) f.setStyleHint(QFont::Serif);
    else if (noms.contains(QLatin1String("monospace"))) f.setStyleHint(QFont::Monospace);
    else f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, int(std::lround(taille))));
    f.setWeight(QFont::Weight(m.graisse));
    f.setItalic(m.italique);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QString Famille(const Morceau& m)
{
    const QString trouvee = QFontInfo(PoliceDe(m, m.taille)).family();
    return trouvee.isEmpty() ? m.familles : trouvee;
}

// Places every letter as the drawing lays the text out: shaped as a whole,
// kerning included, anchored on its whole length. Laid out eight times as
// large, where the drawing's own sizes keep their fractions. The letters of
// a ligature get their share of it: the program draws letters one by one.
bool Placer(Texte& t)
{
    constexpr double Loupe = 8;
    QString tout;
    QList<QTextLayout::FormatRange> formats;
    for (const Morceau& m : t.morceaux) {
        QTextLayout::FormatRange r;
        r.start = int(tout.size());
        r.length = int(m.texte.size());
        r.format.setFont(PoliceDe(m, m.taille * Loupe));
        formats << r;
        tout += m.texte;
    }
    QTextLayout mise(tout, PoliceDe(t.morceaux.first(), t.morceaux.first().taille * Loupe));
    QTextOption options;
    options.setUseDesignMetrics(true);
    options.setWrapMode(QTextOption::NoWrap);
    mise.setTextOption(options);
    mise.setFormats(formats);
    mise.beginLayout();
    QTextLine ligne = mise.createLine();
    if (!ligne.isValid()) return false;
    mise.endLayout();
    const double ancre = t.ancre == QLatin1String("middle") ? 0.5 : t.ancre == QLatin1String("end") ? 1 : 0;
    const double debut = t.x - ligne.naturalTextWidth() / Loupe * ancre;
    for (qsizetype i = 0; i < formats.size(); ++i) {
        Morceau& m = t.morceaux[i];
        m.positions.clear();
        for (int k = 0; k < formats[i].length; ++k) {
            int curseur = formats[i].start + k;
            m.positions << debut + ligne.cursorToX(&curseur) / Loupe;
        }
    }
    return true;
}

// Stands for a text in the drawing, so that its place in the order and its
// transformation are known: a speck of a colour no picture uses.
const QColor Repere(0xfe, 0x01, 0xfd);

class MoteurChemins : public QPaintEngine {
public:
    MoteurChemins() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& e) override
    {
        const auto quoi = e.state();
        if (quoi & DirtyPen) m_stylo = e.pen();
        if (quoi & DirtyBrush) m_brosse = e.brush();
        if (quoi & DirtyTransform) m_transformation = e.transform();
        if (quoi & DirtyOpacity) m_opacite = e.opacity();
        if ((quoi & DirtyClipEnabled) && e.isClipEnabled()) m_fidele = false;
        if ((quoi & (DirtyClipPath | DirtyClipRegion)) && e.clipOperation() != Qt::NoClip) m_fidele = false;
    }

    void drawPath(const QPainterPath& chemin) override
    {
        remplir(chemin, m_brosse);
        if (m_stylo.style() == Qt::NoPen || tracer(chemin)) return;
        QPainterPathStroker trace;
        trace.setWidth(m_stylo.widthF() > 0 ? m_stylo.widthF() : 1);
        trace.setCapStyle(m_stylo.capStyle());
        trace.setJoinStyle(m_stylo.joinStyle());
        trace.setMiterLimit(m_stylo.miterLimit());
        if (m_stylo.style() != Qt::SolidLine) {
            trace.setDashPattern(m_stylo.dashPattern());
            trace.setDashOffset(m_stylo.dashOffset());
        }
        remplir(trace.createStroke(chemin), m_stylo.brush());
    }

    void drawPolygon(const QPointF* points, int nombre, PolygonDrawMode mode) override
    {
        QPainterPath chemin;
        chemin.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        chemin.moveTo(points[0]);
        for (int i = 1; i < nombre; ++i) chemin.lineTo(points[i]);
        if (mode == PolylineMode) {
            const QBrush brosse = m_brosse;
            m_brosse = Qt::NoBrush;
            drawPath(chemin);
            m_brosse = brosse;
        } else {
            chemin.closeSubpath();
            drawPath(chemin);
        }
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { m_fidele = false; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        m_fidele = false;
    }

    bool fidele() const { return m_fidele; }
    // The drawing in its order, but for the texts that no later shape
    // reaches: they come last, so that the program draws the shapes in one
    // go and the texts after them.
    QString corps() const
    {
        QString avant, apres;
        for (size_t i = 0; i < m_elements.size(); ++i) {
            const Element& e = m_elements[i];
            bool couvert = false;
            for (size_t j = i + 1; e.texte && j < m_elements.size() && !couvert; ++j)
                couvert = !m_elements[j].texte && m_elements[j].boite.intersects(e.boite);
            (e.texte && !couvert ? apres : avant) += m_corps.mid(e.debut, e.fin - e.debut);
        }
        return avant + apres;
    }
    // The texts the speck stands for, in the drawing's order.
    void setTextes(QList<Texte> textes) { m_textes = std::move(textes); }
    qsizetype textesEcrits() const { return m_ecrits; }

private:
    void remplir(const QPainterPath& local, const QBrush& brosse)
    {
        if (brosse.style() == Qt::NoBrush || local.isEmpty()) return;
        if (brosse.style() == Qt::SolidPattern && brosse.color().rgb() == Repere.rgb() && !m_textes.isEmpty()) {
            if (m_ecrits < m_textes.size()) ecrireTexte(m_textes[m_ecrits]);
            ++m_ecrits;
            return;
        }
        if (brosse.style() != Qt::SolidPattern) {
            m_fidele = false;
            return;
        }
        const QPainterPath chemin = m_transformation.map(local);
        const QColor c = brosse.color();
        m_corps += QStringLiteral("<path fill=\"%1\"").arg(c.name(QColor::HexRgb));
        const double opacite = c.alphaF() * m_opacite;
        if (opacite < 1) m_corps += QStringLiteral(" fill-opacity=\"%1\"").arg(QString::number(opacite, 'g', 3));
        if (chemin.fillRule() == Qt::OddEvenFill) m_corps += QStringLiteral(" fill-rule=\"evenodd\"");
        m_corps += QStringLiteral(" d=\"") + donnees(chemin) + QStringLiteral("\"/>\n");
        fermer(false, chemin.boundingRect());
    }

    // The text at the speck's transformation, less its scale, which the
    // sizes carry: the program draws it at the size it is seen at.
    void ecrireTexte(const Texte& t)
    {
        const QTransform& m = m_transformation;
        const double echelle = std::sqrt(std::abs(m.determinant()));
        if (echelle <= 0) return;
        const QTransform sansEchelle(m.m11() / echelle, m.m12() / echelle, m.m21() / echelle, m.m22() / echelle,
                                     m.dx(), m.dy());
        const bool droit = sansEchelle.type() <= QTransform::TxTranslate;
        auto placer = [&](double x) { return droit ? m.map(QPointF(x, t.y)) : QPointF(x, t.y) * echelle; };
        const QPointF ici = placer(t.morceaux.first().positions.first());
        m_corps += QStringLiteral("<text x=\"%1\" y=\"%2\"").arg(nombre(ici.x()), nombre(ici.y()));
        if (!droit)
            m_corps += QStringLiteral(" transform=\"matrix(%1 %2 %3 %4 %5 %6)\"")
                           .arg(QString::number(sansEchelle.m11(), 'g', 6), QString::number(sansEchelle.m12(), 'g', 6),
                                QString::number(sansEchelle.m21(), 'g', 6), QString::number(sansEchelle.m22(), 'g', 6),
                                nombre(sansEchelle.dx()), nombre(sansEchelle.dy()));
        m_corps += QStringLiteral(" xml:space=\"preserve\">");
        for (const Morceau& b : t.morceaux) {
            QStringList x;
            for (double p : b.positions) x << nombre(placer(p).x());
            m_corps += QStringLiteral("<tspan x=\"%1\"").arg(x.join(QLatin1Char(' ')));
            m_corps += QStringLiteral(" font-family=\"%1\" font-size=\"%2\" font-weight=\"%3\" font-style=\"%4\" "
                                      "fill=\"%5\"")
                           .arg(Famille(b).toHtmlEscaped(), nombre(b.taille * echelle), QString::number(b.graisse),
                                b.italique ? QStringLiteral("italic") : QStringLiteral("normal"),
                                b.couleur.name(QColor::HexRgb));
            const double opacite = b.opacite * b.couleur.alphaF() * m_opacite;
            if (opacite < 1)
                m_corps += QStringLiteral(" fill-opacity=\"%1\"").arg(QString::number(opacite, 'g', 3));
            m_corps += QLatin1Char('>') + b.texte.toHtmlEscaped() + QStringLiteral("</tspan>");
        }
        m_corps += QStringLiteral("</text>\n");
        // Where its letters may reach: from the first to a size beyond the
        // last, above the line and below it.
        QRectF boite;
        for (const Morceau& b : t.morceaux)
            boite |= QRectF(QPointF(b.positions.first() - 0.2 * b.taille, t.y - 1.1 * b.taille),
                            QPointF(b.positions.last() + 1.1 * b.taille, t.y + 0.3 * b.taille));
        fermer(true, m.mapRect(boite).adjusted(-1, -1, 1, 1));
    }

    void fermer(bool texte, const QRectF& boite)
    {
        m_elements.push_back({m_debut, m_corps.size(), texte, boite});
        m_debut = m_corps.size();
    }

    // The stroke as a stroke, where an even scale keeps its width one number.
    bool tracer(const QPainterPath& local)
    {
        const QTransform& t = m_transformation;
        if (m_stylo.isCosmetic() || m_stylo.brush().style() != Qt::SolidPattern || t.type() > QTransform::TxScale
            || std::abs(std::abs(t.m11()) - std::abs(t.m22())) > 1e-9)
            return false;
        if (local.isEmpty()) return true;
        const double largeur = (m_stylo.widthF() > 0 ? m_stylo.widthF() : 1) * std::abs(t.m11());
        const QColor c = m_stylo.color();
        m_corps += QStringLiteral("<path fill=\"none\" stroke=\"%1\" stroke-width=\"%2\"")
                       .arg(c.name(QColor::HexRgb), nombre(largeur));
        const double opacite = c.alphaF() * m_opacite;
        if (opacite < 1) m_corps += QStringLiteral(" stroke-opacity=\"%1\"").arg(QString::number(opacite, 'g', 3));
        switch (m_stylo.capStyle()) {
        case Qt::SquareCap: m_corps += QStringLiteral(" stroke-linecap=\"square\""); break;
        case Qt::RoundCap: m_corps += QStringLiteral(" stroke-linecap=\"round\""); break;
        default: break;
        }
        switch (m_stylo.joinStyle()) {
        case Qt::BevelJoin: m_corps += QStringLiteral(" stroke-linejoin=\"bevel\""); break;
        case Qt::RoundJoin: m_corps += QStringLiteral(" stroke-linejoin=\"round\""); break;
        default:
            m_corps += QStringLiteral(" stroke-miterlimit=\"%1\"").arg(QString::number(m_stylo.miterLimit(), 'g', 4));
            break;
        }
        if (m_stylo.style() != Qt::SolidLine) {
            // Dashes are counted in pen widths.
            QStringList tirets;
            for (double d : m_stylo.dashPattern()) tirets << nombre(d * largeur);
            m_corps += QStringLiteral(" stroke-dasharray=\"%1\"").arg(tirets.join(QLatin1Char(',')));
            if (m_stylo.dashOffset() != 0)
                m_corps += QStringLiteral(" stroke-dashoffset=\"%1\"").arg(nombre(m_stylo.dashOffset() * largeur));
        }
        m_corps += QStringLiteral(" d=\"") + donnees(t.map(local)) + QStringLiteral("\"/>\n");
        // Joins may reach out several widths.
        fermer(false, t.map(local).boundingRect().adjusted(-2 * largeur, -2 * largeur, 2 * largeur, 2 * largeur));
        return true;
    }

    // Relative moves from one rounded point to the next, each command letter
    // written once for a run: the rounding never adds up along a path.
    static QString donnees(const QPainterPath& chemin)
    {
        QString d;
        QChar derniere;
        double x0 = 0, y0 = 0;
        for (int i = 0; i < chemin.elementCount();) {
            const QPainterPath::Element e = chemin.elementAt(i);
            const int points = e.type == QPainterPath::CurveToElement ? 3 : 1;
            const QChar lettre = e.type == QPainterPath::MoveToElement   ? QLatin1Char('m')
                                 : e.type == QPainterPath::CurveToElement ? QLatin1Char('c')
                                                                          : QLatin1Char('l');
            if (lettre != derniere || lettre == QLatin1Char('m')) d += lettre;
            else d += QLatin1Char(' ');
            derniere = lettre;
            double fx = x0, fy = y0;
            for (int k = 0; k < points && i + k < chemin.elementCount(); ++k) {
                const QPainterPath::Element p = chemin.elementAt(i + k);
                const double x = arrondi(p.x), y = arrondi(p.y);
                if (k > 0) d += QLatin1Char(' ');
                d += nombre(x - x0) + QLatin1Char(',') + nombre(y - y0);
                fx = x;
                fy = y;
            }
            x0 = fx;
            y0 = fy;
            i += points;
        }
        return d;
    }

    static double arrondi(double x) { return std::round(x * 100) / 100; }

    static QString nombre(double x)
    {
        QString n = QString::number(std::round(x * 100) / 100, 'f', 2);
        while (n.endsWith(QLatin1Char('0'))) n.chop(1);
        if (n.endsWith(QLatin1Char('.'))) n.chop(1);
        return n == QLatin1String("-0") ? QStringLiteral("0") : n;
    }

    struct Element {
        qsizetype debut, fin;
        bool texte;
        QRectF boite;
    };
    std::vector<Element> m_elements;
    qsizetype m_debut = 0;
    QList<Texte> m_textes;
    qsizetype m_ecrits = 0;
    QPen m_stylo;
    QBrush m_brosse;
    QTransform m_transformation;
    double m_opacite = 1;
    bool m_fidele = true;
    QString m_corps;
};

class Releve : public QPaintDevice {
public:
    explicit Releve(QSizeF taille) : m_taille(taille) {}
    QPaintEngine* paintEngine() const override { return &m_moteur; }
    MoteurChemins& moteur() const { return m_moteur; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return int(m_taille.width());
        case PdmHeight: return int(m_taille.height());
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return 0;
        default: return 0;
        }
    }

private:
    QSizeF m_taille;
    mutable MoteurChemins m_moteur;
};

// ---- Texts, resolved from the source ----

struct Style {
    std::optional<QString> familles;
    std::optional<double> taille;
    int graisse = 400;
    bool italique = false;
    bool remplit = true;
    QColor couleur = Qt::black;
    double opacite = 1;
    QString ancre = QStringLiteral("start");
    bool trait = false;
    bool preserve = false;
    bool inconnu = false; // something this resolution does not know
};

// One property, as an attribute, a rule or a style declaration gives it.
void Appliquer(Style& st, const QString& nom, QString valeur)
{
    valeur = valeur.trimmed();
    bool ok = true;
    if (nom == QLatin1String("font-family")) {
        QStringList noms;
        for (QString n : valeur.split(QLatin1Char(','))) {
            n = n.trimmed();
            if (n.size() >= 2 && (n.front() == QLatin1Char('\'') || n.front() == QLatin1Char('"'))) n = n.mid(1, n.size() - 2);
            if (!n.isEmpty()) noms << n;
        }
        if (noms.isEmpty()) st.inconnu = true;
        else st.familles = noms.join(QStringLiteral(", "));
    } else if (nom == QLatin1String("font-size")) {
        if (valeur.endsWith(QLatin1String("px"))) valeur.chop(2);
        const double t = valeur.toDouble(&ok);
        if (ok && t > 0) st.taille = t;
        else st.inconnu = true;
    } else if (nom == QLatin1String("font-weight")) {
        if (valeur == QLatin1String("normal")) st.graisse = 400;
        else if (valeur == QLatin1String("bold")) st.graisse = 700;
        else {
            const int g = valeur.toInt(&ok);
            if (ok && g >= 100 && g <= 900) st.graisse = g;
            else st.inconnu = true;
        }
    } else if (nom == QLatin1String("font-style")) {
        st.italique = valeur != QLatin1String("normal");
    } else if (nom == QLatin1String("fill")) {
        if (valeur == QLatin1String("none")) st.remplit = false;
        else if (QColor::isValidColorName(valeur)) {
            st.remplit = true;
            st.couleur = QColor::fromString(valeur);
        } else st.inconnu = true;
    } else if (nom == QLatin1String("fill-opacity")) {
        const double o = valeur.toDouble(&ok);
        if (ok) st.opacite = std::clamp(o, 0.0, 1.0);
        else st.inconnu = true;
    } else if (nom == QLatin1String("text-anchor")) {
        if (valeur == QLatin1String("start") || valeur == QLatin1String("middle") || valeur == QLatin1String("end"))
            st.ancre = valeur;
        else st.inconnu = true;
    } else if (nom == QLatin1String("stroke")) {
        st.trait = valeur != QLatin1String("none");
    } else if (nom == QLatin1String("xml:space")) {
        st.preserve = valeur == QLatin1String("preserve");
    } else if (nom == QLatin1String("opacity")) {
        if (valeur.toDouble(&ok) != 1 || !ok) st.inconnu = true;
    } else if (nom.startsWith(QLatin1String("font")) || nom.startsWith(QLatin1String("text"))
               || nom.contains(QLatin1String("spacing")) || nom.contains(QLatin1String("baseline"))
               || nom == QLatin1String("direction") || nom == QLatin1String("writing-mode")
               || nom == QLatin1String("display") || nom == QLatin1String("visibility") || nom == QLatin1String("filter")
               || nom == QLatin1String("mask") || nom == QLatin1String("clip-path")) {
        st.inconnu = true;
    }
}

void AppliquerDeclarations(Style& st, const QString& declarations)
{
    for (const QString& d : declarations.split(QLatin1Char(';'))) {
        const qsizetype deux = d.indexOf(QLatin1Char(':'));
        if (deux > 0) Appliquer(st, d.left(deux).trimmed(), d.mid(deux + 1));
        else if (!d.trimmed().isEmpty()) st.inconnu = true;
    }
}

// The rules of the pictures' style sheets: classes only. Any other selector
// leaves every text of the picture to be drawn as outlines.
struct FeuilleDeStyle {
    std::map<QString, QString> classes;
    bool autre = false;
};

FeuilleDeStyle LireFeuille(const QString& svg)
{
    FeuilleDeStyle f;
    QXmlStreamReader x(svg);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("style")) continue;
        const QString css = x.readElementText();
        static const QRegularExpression regle(QStringLiteral("([^{}]*)\\{([^{}]*)\\}"));
        qsizetype lu = 0;
        for (auto it = regle.globalMatch(css); it.hasNext();) {
            const auto m = it.next();
            lu += m.capturedLength();
            for (QString sel : m.captured(1).split(QLatin1Char(','))) {
                sel = sel.trimmed();
                static const QRegularExpression classe(QStringLiteral("^\\.[A-Za-z_][-A-Za-z0-9_]*$"));
                if (classe.match(sel).hasMatch()) f.classes[sel.mid(1)] += m.captured(2) + QLatin1Char(';');
                else f.autre = true;
            }
        }
        if (QString(css).remove(regle).trimmed().size() > 0) f.autre = true;
    }
    return f;
}

// An element's own style over the inherited one: attributes, then its
// classes' rules, then its style attribute, as the drawing weighs them.
Style StyleDe(const QXmlStreamReader& x, Style st, const FeuilleDeStyle& feuille)
{
    for (const QXmlStreamAttribute& a : x.attributes()) Appliquer(st, a.qualifiedName().toString(), a.value().toString());
    const QString classes = x.attributes().value(QLatin1String("class")).toString();
    for (const QString& c : classes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        auto it = feuille.classes.find(c);
        if (it == feuille.classes.end()) st.inconnu = true;
        else AppliquerDeclarations(st, it->second);
    }
    AppliquerDeclarations(st, x.attributes().value(QLatin1String("style")).toString());
    return st;
}

// Blanks as the drawing treats them: kept one for one where asked, else
// line ends dropped, runs of blanks made one and the ends trimmed.
void Blancs(QList<Morceau>& morceaux, bool preserve)
{
    bool blancAvant = true; // at the start, a blank is dropped
    for (Morceau& m : morceaux) {
        QString t;
        for (QChar c : m.texte) {
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                if (preserve) c = QLatin1Char(' ');
                else continue;
            }
            if (c == QLatin1Char('\t')) c = QLatin1Char(' ');
            if (!preserve && c == QLatin1Char(' ')) {
                if (blancAvant) continue;
                blancAvant = true;
            } else blancAvant = false;
            t += c;
        }
        m.texte = t;
    }
    if (!preserve)
        for (qsizetype i = morceaux.size() - 1; i >= 0; --i) {
            QString& t = morceaux[i].texte;
            while (t.endsWith(QLatin1Char(' '))) t.chop(1);
            if (!t.isEmpty()) break;
        }
    morceaux.removeIf([](const Morceau& m) { return m.texte.isEmpty(); });
}

bool AttributsConnus(const QXmlStreamReader& x, bool texte)
{
    for (const QXmlStreamAttribute& a : x.attributes()) {
        const QString n = a.qualifiedName().toString();
        if (n == QLatin1String("dx") || n == QLatin1String("dy") || n == QLatin1String("rotate")
            || n == QLatin1String("textLength") || n == QLatin1String("lengthAdjust"))
            return false;
        if (!texte && (n == QLatin1String("x") || n == QLatin1String("y") || n == QLatin1String("transform")))
            return false;
    }
    return true;
}

double Coordonnee(const QXmlStreamReader& x, const char* nom, bool& ok)
{
    const QString v = x.attributes().value(QLatin1String(nom)).toString().trimmed();
    if (v.isEmpty()) return 0;
    bool lu = false;
    const double d = v.toDouble(&lu);
    if (!lu) ok = false;
    return d;
}

// The source with each text it can resolve replaced by a speck, and those
// texts in their order. A text it cannot resolve stays, to be drawn as
// outlines.
std::pair<QString, QList<Texte>> Resoudre(const QString& svg)
{
    const FeuilleDeStyle feuille = LireFeuille(svg);
    QList<Texte> textes;
    QString sortie;
    qsizetype copie = 0;
    QXmlStreamReader x(svg);
    QList<Style> pile{Style{}};
    int horsDessin = 0; // inside definitions, drawn only where used
    while (!x.atEnd()) {
        const auto jeton = x.readNext();
        if (jeton == QXmlStreamReader::EndElement) {
            if (horsDessin > 0) --horsDessin;
            pile.removeLast();
            continue;
        }
        if (jeton != QXmlStreamReader::StartElement) continue;
        const QStringView nom = x.name();
        if (horsDessin > 0 || nom == QLatin1String("defs") || nom == QLatin1String("symbol")
            || nom == QLatin1String("clipPath") || nom == QLatin1String("mask") || nom == QLatin1String("pattern")
            || nom == QLatin1String("marker")) {
            ++horsDessin;
            pile.append(pile.last());
            continue;
        }
        if (nom != QLatin1String("text")) {
            pile.append(StyleDe(x, pile.last(), feuille));
            continue;
        }
        const qsizetype debut = svg.lastIndexOf(QLatin1Char('<'), x.characterOffset() - 1);
        const QString transformation = x.attributes().value(QLatin1String("transform")).toString();
        Style st = StyleDe(x, pile.last(), feuille);
        bool ok = !feuille.autre && AttributsConnus(x, true);
        Texte t;
        t.x = Coordonnee(x, "x", ok);
        t.y = Coordonnee(x, "y", ok);
        t.ancre = st.ancre;
        QList<Style> interieur{st};
        while (!x.atEnd()) {
            const auto j = x.readNext();
            if (j == QXmlStreamReader::Characters) {
                const Style& s = interieur.last();
                Morceau m{x.text().toString(), s.familles.value_or(QString()), s.taille.value_or(0), s.graisse,
                          s.italique, s.couleur, s.opacite, {}};
                ok = ok && s.familles && s.taille && s.remplit && !s.trait && !s.inconnu;
                if (!t.morceaux.isEmpty() && MemeAllure(t.morceaux.last(), m)) t.morceaux.last().texte += m.texte;
                else t.morceaux.append(m);
            } else if (j == QXmlStreamReader::StartElement) {
                if (x.name() != QLatin1String("tspan") || !AttributsConnus(x, false)) ok = false;
                interieur.append(StyleDe(x, interieur.last(), feuille));
            } else if (j == QXmlStreamReader::EndElement) {
                if (interieur.size() == 1) break;
                interieur.removeLast();
            }
        }
        const qsizetype fin = x.characterOffset();
        const QString morceau = svg.mid(debut, fin - debut);
        ok = ok && !st.inconnu && morceau.startsWith(QLatin1String("<text"))
             && (morceau.endsWith(QLatin1String("</text>")) || morceau.endsWith(QLatin1String("/>")));
        if (!ok) continue; // stays in the source, drawn as outlines
        Blancs(t.morceaux, st.preserve);
        if (!t.morceaux.isEmpty() && !Placer(t)) continue;
        sortie += svg.mid(copie, debut - copie);
        copie = fin;
        if (t.morceaux.isEmpty()) continue;
        sortie += QStringLiteral("<rect x=\"0\" y=\"0\" width=\"0.01\" height=\"0.01\" stroke=\"none\" fill=\"%1\"")
                      .arg(Repere.name(QColor::HexRgb));
        if (!transformation.isEmpty())
            sortie += QStringLiteral(" transform=\"%1\"").arg(transformation.toHtmlEscaped());
        sortie += QStringLiteral("/>");
        textes.append(t);
    }
    if (x.hasError()) return {svg, {}};
    sortie += svg.mid(copie);
    return {sortie, textes};
}

// The drawing as paths and texts, or nothing when it cannot be written
// faithfully so.
std::optional<QString> Aplatir(const QByteArray& svg, const QList<Texte>& textes)
{
    QSvgRenderer rendu(svg);
    if (!rendu.isValid()) return std::nullopt;
    const QRectF vue = rendu.viewBoxF();
    const QSize taille = rendu.defaultSize();
    Releve releve(vue.size());
    releve.moteur().setTextes(textes);
    {
        QPainter p(&releve);
        rendu.render(&p, vue);
    }
    if (!releve.moteur().fidele() || releve.moteur().textesEcrits() != textes.size()) return std::nullopt;
    QString texte;
    QTextStream(&texte) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << taille.width() << "\" height=\""
                        << taille.height() << "\" viewBox=\"" << vue.x() << ' ' << vue.y() << ' ' << vue.width() << ' '
                        << vue.height() << "\">\n"
                        << releve.moteur().corps() << "</svg>\n";
    return texte;
}

bool ecrire(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contenu) == contenu.size();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s source.svg sortie.svg\n", argv[0]);
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) return 1;
    const QByteArray svg = source.readAll();
    const QString sortie = QString::fromLocal8Bit(argv[2]);
    // No text: nothing to gain.
    if (!svg.contains("<text")) return ecrire(sortie, svg) ? 0 : 1;

    // The texts resolved where they can be, else all of them as outlines,
    // else the picture as it is.
    const auto [sansTextes, textes] = Resoudre(QString::fromUtf8(svg));
    std::optional<QString> plat = Aplatir(sansTextes.toUtf8(), textes);
    if (!plat) plat = Aplatir(svg, {});
    return ecrire(sortie, plat ? plat->toUtf8() : svg) ? 0 : 1;
}
