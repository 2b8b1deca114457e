// Build step: writes a picture's texts as outlines.
//
//   ondaric_chemins source.svg sortie.svg
//
// A text in a picture costs the program a font lookup, a shaping and a
// rasterisation of its glyphs at every new size it is drawn at, which is
// most of the cost of a window's first opening. The pictures are kept as
// written, with their texts, under pictures/; the program is given the same
// drawings with every text turned into filled outlines. Strokes stay strokes
// where the drawing is only scaled evenly (an outline of a stroke is many
// times longer to read); others become the outline they fill. Coordinates
// keep two decimals, a hundredth of a pixel at the pictures' sizes. A
// picture this cannot render faithfully (a gradient, a bitmap, a clip) is
// copied as it is.
#include <QFile>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSvgRenderer>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {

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
    const QString& corps() const { return m_corps; }

private:
    void remplir(const QPainterPath& local, const QBrush& brosse)
    {
        if (brosse.style() == Qt::NoBrush || local.isEmpty()) return;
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

    QSvgRenderer rendu(svg);
    if (!rendu.isValid()) return ecrire(sortie, svg) ? 0 : 1;
    const QRectF vue = rendu.viewBoxF();
    const QSize taille = rendu.defaultSize();
    Releve releve(vue.size());
    {
        QPainter p(&releve);
        rendu.render(&p, vue);
    }
    if (!releve.moteur().fidele()) return ecrire(sortie, svg) ? 0 : 1;

    QString texte;
    QTextStream(&texte) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << taille.width() << "\" height=\""
                        << taille.height() << "\" viewBox=\"" << vue.x() << ' ' << vue.y() << ' ' << vue.width() << ' '
                        << vue.height() << "\">\n"
                        << releve.moteur().corps() << "</svg>\n";
    return ecrire(sortie, texte.toUtf8()) ? 0 : 1;
}
