/*
 * Designs a low-pass matching network, Pi, T or L, between a resistance R and a smaller r at a
 * frequency in MHz, with the phase P and the quality Q set on two scroll bars. Every recomputation
 * runs inside Recalculer: while it nests, poserTexte and poserVisible queue their writes in
 * m_enAttente. The outermost run then either shows the queue or, on failure, drops it and puts
 * back a snapshot taken before it started. corps checks R, r and F, then derives the bases, Q and
 * the conventional and unconventional phases. ZComplexes turns a phase into reactances, and
 * PiNetwork, TNetwork or LNetwork turn those into component values and a SchemaReseau diagram.
 */
#include "circuits/FiltrePasseBasEnPi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <cmath>
#include <utility>

#include "common/controles.h"
#include "common/maths.h"
#include "common/messages.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(FiltrePasseBasEnPi)

using namespace ReseauPi;

// One of the five network diagrams: black ground, white rails and parts,
// drawn in twips on a 2085 x 1755 panel.
class SchemaReseau : public QWidget {
public:
    // The legend of a series part is written above the top rail, that of a shunt part below the
    // ground rail.
    struct Element {
        bool self;  // coil (filled rectangle) or capacitor (two bars)
        bool serie; // in the top rail, or from the top rail to ground
        double x;   // centre, twips
        QString legende;
    };

    SchemaReseau(const QString& nom, const QString& titre, std::vector<Element> elements, QWidget* parent)
        : QWidget(parent), m_titre(titre), m_elements(std::move(elements))
    {
        setObjectName(nom);
        // The cached pixmap covers the whole widget, black ground included, so Qt need not clear
        // the widget first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // The drawing never changes: it is drawn once at its size, then copied.
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        // The pixmap is in device pixels and is rebuilt on any change of size or pixel ratio: a
        // 139 x 117 widget at ratio 2 gets a 278 x 234 pixmap.
        if (m_dessin.size() != size() * ratio) {
            m_dessin = QPixmap(size() * ratio);
            m_dessin.setDevicePixelRatio(ratio);
            dessiner(m_dessin);
        }
        QPainter(this).drawPixmap(0, 0, m_dessin);
    }

private:
    void dessiner(QPixmap& cible) const
    {
        // Layout in panel twips; the middle of the shunt parts is (420 + 1130) / 2 = 775.
        constexpr double largeur = 2085, hauteur = 1755;
        constexpr double gauche = 200, droite = 1885, haut = 420, bas = 1130, milieu = (haut + bas) / 2;
        QPainter p(&cible);
        p.setRenderHint(QPainter::Antialiasing);
        // A 139 x 117 pixel widget gives sx = sy = 1/15.
        const double sx = width() / largeur, sy = height() / hauteur;
        p.scale(sx, sy);
        // The legends are written unscaled, in the small type of the labels:
        // letters drawn through a scale would each be drawn afresh.
        auto ecrire = [&](const QRectF& r, const QString& t) {
            p.save();
            p.resetTransform();
            // The transform has been reset, so the rectangle is scaled here by hand.
            p.drawText(QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy), Qt::AlignCenter, t);
            p.restore();
        };
        p.fillRect(QRectF(0, 0, largeur, hauteur), Qt::black);

        const QColor blanc = Qt::white;
        QPen trait(blanc, 28);
        // Flat caps make the rails stop exactly at gauche and droite.
        trait.setCapStyle(Qt::FlatCap);
        p.setPen(trait);
        p.drawLine(QPointF(gauche, haut), QPointF(droite, haut));
        p.drawLine(QPointF(gauche, bas), QPointF(droite, bas));
        p.setBrush(blanc);
        // Four terminals, circles of radius 40, sit at the rail ends.
        for (double x : {gauche, droite})
            for (double y : {haut, bas}) p.drawEllipse(QPointF(x, y), 40, 40);

        p.setFont(PoliceDe(font(), 8, false));
        ecrire(QRectF(0, milieu - 150, gauche - 40, 300), QStringLiteral("R"));
        ecrire(QRectF(droite + 40, milieu - 150, largeur - droite - 40, 300), QStringLiteral("r"));

        // demiEcart is half the gap between capacitor plates, plaque a plate's thickness,
        // demiPlaque half its length.
        constexpr double demiEcart = 45, plaque = 34, demiPlaque = 170;
        for (const Element& e : m_elements) {
            p.setPen(trait);
            if (e.serie) {
                if (e.self) {
                    p.fillRect(QRectF(e.x - 230, haut - 75, 460, 150), blanc);
                } else {
                    // A black strip first cuts the rail where the gap falls; the two plates then
                    // stand across it.
                    p.fillRect(QRectF(e.x - demiEcart, haut - 20, 2 * demiEcart, 40), Qt::black);
                    for (double sens : {-1.0, 1.0})
                        p.fillRect(QRectF(e.x + sens * demiEcart - plaque / 2, haut - demiPlaque, plaque,
                                          2 * demiPlaque),
                                   blanc);
                }
                ecrire(QRectF(e.x - 450, haut - 330, 900, 200), e.legende);
            } else {
                // The vertical lead is drawn first, so the part drawn over it hides it where it
                // sits.
                p.drawLine(QPointF(e.x, haut), QPointF(e.x, bas));
                if (e.self) {
                    p.fillRect(QRectF(e.x - 75, milieu - 200, 150, 400), blanc);
                } else {
                    // The gap is cut across the vertical lead, then the plates lie flat on each
                    // side.
                    p.fillRect(QRectF(e.x - 20, milieu - demiEcart, 40, 2 * demiEcart), Qt::black);
                    for (double sens : {-1.0, 1.0})
                        p.fillRect(QRectF(e.x - demiPlaque, milieu + sens * demiEcart - plaque / 2,
                                          2 * demiPlaque, plaque),
                                   blanc);
                }
                ecrire(QRectF(e.x - 450, bas + 50, 900, 200), e.legende);
            }
        }

        p.setPen(CouleurVB(0xFFFFC0));
        ecrire(QRectF(0, 1450, largeur, 240), m_titre);
    }

    QString m_titre;
    std::vector<Element> m_elements;
    QPixmap m_dessin;
};

namespace {

// Backgrounds of the green input fields and the result fields.
constexpr std::uint32_t FondEntree = 0xC0FFC0;
constexpr std::uint32_t FondResultat = 0xFFFFC0;

void centrer(QLineEdit* c) { c->setAlignment(Qt::AlignCenter); }

bool estFini(double x) { return std::isfinite(x); }

// R and r are stored only from a text that reads as a number: while their
// field shows anything else, the stored value is not the one shown.
bool lisible(const QLineEdit* c) { return LectureStricte(c->text()).has_value(); }

} // namespace

FiltrePasseBasEnPi::FiltrePasseBasEnPi() : Feuille(Nom)
{
    setZoneClient(7650, 6825);
    setCaption(QStringLiteral("Filtre passe bas Pi T L"));

    auto entree = [this](const QString& nom, const QString& legende, double y) {
        QLineEdit* c = champLibelle(nom, legende, 120, y, 1580, 1300, 315);
        centrer(c);
        Colorer(c, QPalette::Base, FondEntree);
        return c;
    };
    TxtFreq = entree("TxtFreq", "Frequence MHz", 120);
    TxtRin = entree("TxtRin", "R entree", 540);
    TxtRout = entree("TxtRout", "r sortie", 960);
    QLabel* rSup = etiquette("Label21", "R > r", 3150, 930, 1000, 375);
    Police(rSup, 12, true);
    Colorer(rSup, QPalette::WindowText, Couleurs::Rouge);

    auto sortie = [this](const QString& nom, double x, double y, double l, double h = 315) {
        QLineEdit* c = resultat(nom, x, y, l, h, FondResultat);
        centrer(c);
        return c;
    };
    // Label then field, on one line.
    auto paire = [&](const QString& nom, const QString& nomLegende, const QString& legende, double x,
                     double largeurLegende, double y, double largeurChamp, QLabel** lbl = nullptr) {
        QLabel* e = etiquette(nomLegende, legende, x, y + 30, largeurLegende - 50, 255);
        if (lbl) *lbl = e;
        return sortie(nom, x + largeurLegende, y, largeurChamp);
    };

    TxtN = paire("TxtN", "LblN", "N", 120, 380, 1500, 2000);
    TxtT = paire("TxtT", "LblT", "T", 2570, 380, 1500, 2000);
    TxtPm = paire("TxtPm", "LblPm", "Pm", 120, 380, 1920, 2000);
    TxtQm = paire("TxtQm", "LblQm", "Qm", 2570, 380, 1920, 2000);

    etiquette("LblQ", "Q", 120, 2450, 1300, 255);
    // Q moves from 10 to 1000 and starts at 10; P moves from 1 to 17999 and starts at 100.
    Qscroll = defilement("Qscroll", Qt::Horizontal, 1500, 2440, 2200, 255, 10, 1000, 1, 10);
    Qscroll->setValue(10);
    TxtQ = paire("TxtQ", "LblQQ", "Q", 3850, 300, 2410, 700);
    LblP = etiquette("LblP", QStringLiteral("P désiré"), 120, 2870, 1300, 255);
    Copiable(LblP);
    Pscroll = defilement("Pscroll", Qt::Horizontal, 1500, 2860, 3350, 255, 1, 17999, 1, 100);
    Pscroll->setValue(100);

    TxtPc = paire("TxtPc", "LblPc", "P conv", 120, 1100, 3400, 2300);
    TxtQc = paire("TxtQc", "LblQc", "Q conv", 3770, 1100, 3400, 2300);
    TxtPu = paire("TxtPu", "LblPu", "P unconv", 120, 1100, 3820, 2300);
    TxtQu = paire("TxtQu", "LblQu", "Q unconv", 3770, 1100, 3820, 2300);
    // Open to typing, though nothing reads them.
    for (QLineEdit* c : {TxtQc, TxtQu}) {
        c->setReadOnly(false);
        c->setFocusPolicy(Qt::StrongFocus);
    }

    // The Pi and T reactances are never shown together: they share a line.
    TxtXa = paire("TxtXa", "LblXa", "Xa", 120, 380, 4400, 1800, &LblXa);
    TxtXb = paire("TxtXb", "LblXb", "Xb", 2520, 380, 4400, 1800, &LblXb);
    TxtXc = paire("TxtXc", "LblXc", "Xc", 4920, 380, 4400, 1800, &LblXc);
    TxtX1 = paire("TxtX1", "LblX1", "X1", 120, 380, 4400, 1800, &LblX1);
    TxtX2 = paire("TxtX2", "LblX2", "X2", 2520, 380, 4400, 1800, &LblX2);
    TxtX3 = paire("TxtX3", "LblX3", "X3", 4920, 380, 4400, 1800, &LblX3);

    // lbl is dereferenced, so every call must pass a label pointer.
    auto composant = [&](const QString& nom, const QString& nomLegende, const QString& legende, double x,
                         QLabel** lbl) {
        *lbl = etiquette(nomLegende, legende, x, 5000, 1800, 255);
        (*lbl)->setAlignment(Qt::AlignCenter);
        QLineEdit* c = sortie(nom, x, 5280, 1800, 375);
        Police(c, 0, true);
        return c;
    };
    TxtC1 = composant("TxtC1", "LblC1", QStringLiteral("C1 pF"), 500, &LblC1);
    TxtL1 = composant("TxtL1", "LblL1", QStringLiteral("L1 µH"), 2900, &LblL1);
    TxtC2 = composant("TxtC2", "LblC2", QStringLiteral("C2 pF"), 5300, &LblC2);

    using E = SchemaReseau::Element;
    // All five diagrams share one rectangle and start hidden; montrerSeul shows at most one of
    // them.
    auto schema = [this](const QString& nom, const QString& titre, std::vector<E> elements) {
        auto* s = new SchemaReseau(nom, titre, std::move(elements), this);
        s->setGeometry(RectTwips(5165, 100, 2085, 1755));
        s->hide();
        return s;
    };
    // Each part is {coil, series, x, legend}: here a shunt capacitor, a series coil and a shunt
    // capacitor.
    ConvPi = schema("ConvPi", "Conv Pi", {{false, false, 620, "C1 = Xa"}, {true, true, 1042, "L = Xb"},
                                          {false, false, 1465, "C2 = Xc"}});
    UnconvPi = schema("UnconvPi", "Unconv Pi", {{false, false, 620, "C = Xa"}, {true, true, 1042, "L1 = Xb"},
                                                {true, false, 1465, "L2 = Xc"}});
    ConvT = schema("ConvT", "Conv T", {{true, true, 600, "L1 = X1"}, {false, false, 1042, "C = X2"},
                                       {true, true, 1485, "L2 = X3"}});
    UnconvT = schema("UnconvT", "Unconv T", {{false, true, 600, "C1 = X1"}, {false, false, 1042, "C2 = X2"},
                                             {true, true, 1485, "L2 = X3"}});
    // The L network has only two parts, its series coil centred at 1250.
    Lnet = schema("Lnet", "Filtre en L", {{false, false, 620, "C = Xa"}, {true, true, 1250, "L = Xb"}});

    etiquette("Label22", "Choix du type de filtre", 5165, 1960, 2085, 255);
    // The list index is the one reseauChoisi switches on and m_type keeps.
    LstType = liste("LstType", 5165, 2240, 1500, 760,
                    {QStringLiteral("Filtre en Pi"), QStringLiteral("Filtre en T"), QStringLiteral("Filtre en L")});
    image("Picture1", ":/pictures/filtrepassebasenpi_icone.svg", 6770, 2380, 480, 480);

    Label23 = etiquette("Label23", QString(), 120, 6050, 7100, 255);
    Colorer(Label23, QPalette::WindowText, Couleurs::BleuFonce);

    surChange(TxtFreq, [this] { TxtFreq_Change(); });
    surChange(TxtRin, [this] { TxtRin_Change(); });
    surChange(TxtRout, [this] { TxtRout_Change(); });
    connect(Pscroll, &BarreDefilement::Change, this, [this] { Pscroll_Change(); });
    connect(Qscroll, &BarreDefilement::Change, this, [this] { Qscroll_Change(); });
    connect(LstType, &Liste::Click, this, [this] { LstType_Click(); });
}

void FiltrePasseBasEnPi::Form_Load()
{
    setCaption(QStringLiteral("Filtres Passes Bas en Pi, T ou L"));
    Label23->setText(QStringLiteral("Référence : The ARRL ANTENNA COMPENDIUM 1989 Vol.2 p.187"));
    TxtFreq->setText(FormatGeneral(3.665));
    TxtRin->setText(QStringLiteral("200"));
    TxtRout->setText(QStringLiteral("50"));
    LstType->setListIndex(0);
    // A placeholder that Pscroll_Change replaces with the position read off the bar.
    LblP->setText(QStringLiteral("f(P)"));
    Calculer();
}

// ---- Input handlers ----

void FiltrePasseBasEnPi::TxtFreq_Change()
{
    // The frequency is not stored here; corps reads it from the field, so this only screens out
    // text that is not a number.
    if (TxtFreq->text().isEmpty()) return;
    if (!LectureStricte(TxtFreq->text())) return;
    Calculer();
}

void FiltrePasseBasEnPi::TxtRin_Change()
{
    // A text that does not read leaves m_R as it was. Example: with R 200, typing r 300 stores 300
    // but computes nothing, as 200 > 300 is false.
    const std::optional<double> R = LectureStricte(TxtRin->text());
    if (!R) return;
    m_R = *R;
    if (m_R > m_r && lisible(TxtRout)) nouvellesBases();
}

void FiltrePasseBasEnPi::TxtRout_Change()
{
    const std::optional<double> r = LectureStricte(TxtRout->text());
    if (!r) return;
    m_r = *r;
    if (m_R > m_r && lisible(TxtRin)) nouvellesBases();
}

void FiltrePasseBasEnPi::nouvellesBases()
{
    // r = 0 or a negative r gives no usable network: nothing is shown.
    const Bases b = CalculBases(m_R, m_r);
    // The four bases are stored and shown only when all of them are finite; otherwise the previous
    // ones stay.
    if (!estFini(b.N) || !estFini(b.T) || !estFini(b.Pm) || !estFini(b.Qm)) return;
    m_N = b.N;
    m_T = b.T;
    m_Pm = b.Pm;
    m_Qm = b.Qm;
    TxtN->setText(FormatGeneral(m_N));
    TxtT->setText(FormatGeneral(m_T));
    // m_Pm is stored as computed and shown through EnDegres.
    TxtPm->setText(FormatGeneral(EnDegres(m_Pm)));
    TxtQm->setText(FormatGeneral(m_Qm));
    Calculer();
}

void FiltrePasseBasEnPi::Pscroll_Change()
{
    // restaurer sets the bars' values, and nothing may be recomputed while it does.
    if (m_restauration) return;
    const int v = Pscroll->Value();
    m_P = PhaseDePosition(v);
    // The label shows the position divided by 100: position 4500 reads "P : 45".
    poserTexte(LblP, QStringLiteral("P : ") + FormatBlanc(v / 100.0));
    PCompute();
}

void FiltrePasseBasEnPi::Qscroll_Change()
{
    if (m_restauration) return;
    m_Q = QDePosition(Qscroll->Value());
    poserTexte(TxtQ, FormatGeneral(m_Q));
    // The phase bar is first moved to Pm; if Pm's position lies outside the bar, Q is not
    // recomputed.
    if (!poserPhase(m_Pm)) return;
    QCompute();
}

void FiltrePasseBasEnPi::LstType_Click()
{
    const int index = LstType->ListIndex();
    static const QString lignesPi[] = {QStringLiteral("P > Pm ==> Pi conventionnel"),
                                       QStringLiteral("P < Pm ==> Pi non conventionnel")};
    static const QString lignesT[] = {QStringLiteral("P > Pm ==> T conventionnel"),
                                      QStringLiteral("P <Pm ==> T non conventionnel")};
    SchemaReseau* schema = nullptr;
    // Indexes 0 and 1 share one question built from their own two lines; any other index but 2 is
    // ignored.
    if (index == 0 || index == 1) {
        const QString* lignes = index == 0 ? lignesPi : lignesT;
        const QString texte = QStringLiteral("La valeur du déphasage défini le type de filtre :\n\n\t") + lignes[0]
                            + QStringLiteral("\n\tP = Pm ==> Filtre en L non traité ici\n\t") + lignes[1]
                            + QStringLiteral("\n\nVoulez vous continuer ?");
        const QString titre = index == 0 ? QStringLiteral("Filtre en Pi") : QStringLiteral("Filtre en T");
        if (MsgBox(texte, Boutons::OuiNon, titre) != Reponse::Oui) {
            remettreType();
            return;
        }
        schema = index == 0 ? ConvPi : ConvT;
    } else if (index == 2) {
        const QString texte = QStringLiteral("Un filtre en L nécessite que P = Pm et Q = Qm.\n\n"
                                             "Vous ne pourrez modifier ni le déphasage ni la qualité\n\n"
                                             "Voulez vous continuer ?");
        if (MsgBox(texte, Boutons::OuiNon, QStringLiteral("Filtre en L")) != Reponse::Oui) {
            remettreType();
            return;
        }
        schema = Lnet;
    } else {
        return;
    }
    // m_type changes only once the question is accepted, so remettreType can return to it.
    m_type = index;

    // Taken before the diagram changes: a failed calculation must not leave
    // the new diagram over the previous results.
    const Instantane avant = instantane();
    montrerSeul(schema);
    // The L network fixes both P and Q, so both bars are disabled for it.
    Qscroll->setEnabled(index != 2);
    if (index == 2) {
        // The L network takes the Q of the L network, then the phase Pc that
        // the resulting chain leaves (not Pm): the published design does so.
        if (!poserQ(m_Qm)) {
            restaurer(avant);
            return;
        }
    }
    Pscroll->setEnabled(index != 2);
    if (index == 2 && !poserPhase(m_Pc)) {
        restaurer(avant);
        return;
    }
    const Issue issue = Calculer();
    // Only a failure restores the snapshot.
    if (issue == Issue::Echec) restaurer(avant);
    // A calculation that stopped (R not above r, an empty field) left the
    // results hidden: the network of the previous inputs is not drawn again.
    if (issue != Issue::Fini) return;
    // The reactances are recomputed at the stored phase before the chosen network is drawn.
    if (ZComplexes(m_P)) reseauChoisi();
}

// The question declined: the list goes back, without a click, to the
// network that the results and the drawing show, and that the next
// recomputations draw.
void FiltrePasseBasEnPi::remettreType()
{
    // The blocker stops the list from emitting Click while its index is set back, so the question
    // is not asked again.
    const QSignalBlocker silence(LstType);
    LstType->setListIndex(m_type);
}

// ---- Recomputation ----

FiltrePasseBasEnPi::Issue FiltrePasseBasEnPi::Recalculer(Mode mode)
{
    // A failure anywhere in a chain of nested recomputations ends the whole
    // chain; the outermost one then puts back what was on screen before it.
    // The chains nest a few levels deep at most; far deeper means the
    // scroll bars are chasing each other.
    constexpr int ProfondeurMax = 40;
    // A failure earlier in the chain makes every further nested call fail at once.
    if (m_echec) return Issue::Echec;
    if (m_profondeur >= ProfondeurMax) {
        m_echec = true;
        return Issue::Echec;
    }
    // Only the outermost run takes a snapshot; the nested ones write into the same queue.
    const bool racine = m_profondeur == 0;
    Instantane avant;
    if (racine) avant = instantane();
    // While the depth is above zero, poserTexte and poserVisible queue their writes instead of
    // showing them.
    ++m_profondeur;
    const Issue issue = corps(mode);
    --m_profondeur;
    if (issue == Issue::Echec) m_echec = true;
    if (!m_echec) {
        // The outermost successful run puts the whole queue on screen at once.
        if (racine) afficherEnAttente();
        return issue;
    }
    if (racine) {
        // Nothing of the failed chain has reached the screen.
        m_enAttente = {};
        restaurer(avant);
        // m_echec is cleared so that the next chain can run.
        m_echec = false;
    }
    return Issue::Echec;
}

FiltrePasseBasEnPi::Issue FiltrePasseBasEnPi::corps(Mode mode)
{
    // Everything is hidden first; only what this run shows again comes back when the queue is
    // shown.
    masquerResultats();
    // An R or r that is not a number stops as an empty one does, rather
    // than letting the value of an earlier text design the network.
    if (TxtFreq->text().isEmpty() || !lisible(TxtRin) || !lisible(TxtRout) || Qscroll->Value() == 0)
        return Issue::Arrete;
    // The test is written to fail on NaN as well. The queue is shown before the message box, so
    // the box stands over the hidden results.
    if (mode == Mode::Calculer && !(m_R > m_r)) {
        afficherEnAttente();
        MsgBox(QStringLiteral("R doit être strictement supérieur à r"));
        return Issue::Arrete;
    }

    // Everything that R, r and F decide is checked before anything moves.
    const std::optional<double> mhz = LectureStricte(TxtFreq->text());
    if (!mhz) return Issue::Echec;
    // Example: 3.665 MHz gives F = 3.665e6 Hz and w about 2.303e7 rad/s.
    const double F = *mhz * std::pow(10.0, 6);
    const double w = (Pi() + Pi()) * F;
    const Bases b = CalculBases(m_R, m_r);
    // T must be finite and above 1, and every basis finite, before any stored value changes.
    if (!(F > 0) || !estFini(w) || !(b.T > 1) || !estFini(b.T) || !estFini(b.N) || !estFini(b.Pm)
        || !estFini(b.Qm))
        return Issue::Echec;
    // A negative position, including the -1 passed to VersEntier, or one past the bar's maximum
    // fails.
    const int minQ = VersEntier(ArrondiPair(PositionQ(b.Qm)), -1);
    if (minQ < 0 || minQ > Qscroll->Max()) return Issue::Echec;
    // Only now, after every check, are the new values stored.
    m_F = F;
    m_w = w;
    m_N = b.N;
    m_T = b.T;
    m_Pm = b.Pm;

    // Moving a bar can start nested runs, so m_echec is checked again after each move.
    if (mode != Mode::PCompute && (!poserPhase(m_Pm) || m_echec)) return Issue::Echec;
    m_Qm = b.Qm;
    // Q's minimum position becomes that of Qm, so Q cannot be set below Qm.
    Qscroll->setMin(minQ);
    if (m_echec) return Issue::Echec;
    // A phase not yet set defaults to Pm.
    if (m_P == 0) m_P = m_Pm;

    // ReleverQ gives the Q to use and the unconventional phase Pu from the current Q and T; no
    // result fails the chain.
    const std::optional<RechercheQ> q = ReleverQ(m_Q, m_T);
    if (!q) return Issue::Echec;
    m_Q = q->Q;
    m_Pu = q->Pu;
    if (!poserQ(m_Q) || m_echec) return Issue::Echec;

    // From here the values are the stored ones, which the nested runs set
    // off by the scroll bars may have changed.
    const double Qu = QNonConventionnel(m_Pu, m_T);
    const double Pc = PhaseConventionnelle(m_Q, m_T);
    const double Qc = QConventionnel(Pc, m_T);
    // All four values are checked before any of them is stored or shown.
    if (!estFini(m_Pu) || !estFini(Qu) || !estFini(Pc) || !estFini(Qc)) return Issue::Echec;
    poserTexte(TxtPu, FormatGeneral(EnDegres(m_Pu)));
    m_Qu = Qu;
    poserTexte(TxtQu, FormatGeneral(m_Qu));
    m_Pc = Pc;
    poserTexte(TxtPc, FormatGeneral(EnDegres(m_Pc)));
    m_Qc = Qc;
    poserTexte(TxtQc, FormatGeneral(m_Qc));

    if (mode == Mode::PCompute) {
        // In PCompute mode the phase comes from the bar as it stands.
        m_P = PhaseDePosition(Pscroll->Value());
    } else {
        // Otherwise the phase bar moves to Pc when Qc is at least Qu, else to Pu. In Calculer mode
        // the caller then draws the network itself.
        if (!poserPhase(m_Qc >= m_Qu ? m_Pc : m_Pu) || m_echec) return Issue::Echec;
        if (mode == Mode::Calculer) return Issue::Fini;
    }
    // At a phase equal to Pm to the last digit the output shunt of the Pi
    // is infinite: that is the L network, which this design leaves out.
    if (!ZComplexes(m_P)) return Issue::Arrete;
    return reseauChoisi() ? Issue::Fini : Issue::Echec;
}

bool FiltrePasseBasEnPi::ZComplexes(double P)
{
    // The Pi and T reactances are all computed and shown, though only one set is made visible. A
    // set that is not finite stores nothing.
    const Reactances x = CalculReactances(m_N, m_T, P);
    if (!x.finies()) return false;
    m_X = x;
    poserTexte(TxtXa, TexteReactance(x.Xa));
    poserTexte(TxtXb, TexteReactance(x.Xb));
    poserTexte(TxtXc, TexteReactance(x.Xc));
    poserTexte(TxtX1, TexteReactance(x.X1));
    poserTexte(TxtX2, TexteReactance(x.X2));
    poserTexte(TxtX3, TexteReactance(x.X3));
    return true;
}

bool FiltrePasseBasEnPi::reseauChoisi()
{
    switch (LstType->ListIndex()) {
    case 0: return PiNetwork();
    case 1: return TNetwork();
    case 2: return LNetwork();
    // No network chosen is not a failure.
    default: return true;
    }
}

// Writes the three components only when all of them can be shown.
bool FiltrePasseBasEnPi::ecrire(std::initializer_list<Composant> composants)
{
    // The first pass checks every value, so a non-finite one leaves all three fields as they were.
    for (const Composant& c : composants)
        if (!std::isfinite(c.valeur)) return false;
    for (const Composant& c : composants) {
        poserTexte(c.legende, c.texteLegende);
        poserTexte(c.champ, TexteComposant(c.valeur));
    }
    return true;
}

void FiltrePasseBasEnPi::montrer(std::initializer_list<QWidget*> controles)
{
    for (QWidget* w : controles) poserVisible(w, true);
}

bool FiltrePasseBasEnPi::PiNetwork()
{
    const Reactances& x = m_X;
    // Conventional: capacitor, coil, capacitor. Unconventional: a positive Xc makes the third part
    // a coil, relabelled "L2 µH". Other sign patterns show no network but do not fail.
    const bool conventionnel = x.Xa < 0 && x.Xb > 0 && x.Xc < 0;
    const bool nonConventionnel = x.Xa < 0 && x.Xb > 0 && x.Xc > 0;
    if (!conventionnel && !nonConventionnel) return true;
    const double c2 = conventionnel ? CapacitePicofarads(x.Xc, m_w) : InductanceMicrohenrys(x.Xc, m_w);
    if (!ecrire({{LblC1, QStringLiteral("C1 pF"), TxtC1, CapacitePicofarads(x.Xa, m_w)},
                 {LblL1, QStringLiteral("L1 µH"), TxtL1, InductanceMicrohenrys(x.Xb, m_w)},
                 {LblC2, conventionnel ? QStringLiteral("C2 pF") : QStringLiteral("L2 µH"), TxtC2, c2}}))
        return false;
    if (conventionnel) Colorer(TxtPc, QPalette::Text, Couleurs::Bleu);
    montrer({conventionnel ? ConvPi : UnconvPi, LblXa, LblXb, LblXc, TxtXa, TxtXb, TxtXc, LblC2, TxtC2});
    return true;
}

bool FiltrePasseBasEnPi::TNetwork()
{
    // The signs tested are the Pi reactances'; X1, X2, X3 are their duals.
    const Reactances& x = m_X;
    // In the conventional T the coil, capacitor, coil go into the fields named C1, L1 and C2,
    // whose legends are renamed to match.
    const bool conventionnel = x.Xc < 0 && x.Xb > 0 && x.Xa < 0;
    const bool nonConventionnel = x.Xc > 0 && x.Xb > 0 && x.Xa < 0;
    if (!conventionnel && !nonConventionnel) return true;
    bool ecrit;
    if (conventionnel)
        ecrit = ecrire({{LblC1, QStringLiteral("L1 µH"), TxtC1, InductanceMicrohenrys(x.X1, m_w)},
                        {LblL1, QStringLiteral("C pF"), TxtL1, CapacitePicofarads(x.X2, m_w)},
                        {LblC2, QStringLiteral("L2 µH"), TxtC2, InductanceMicrohenrys(x.X3, m_w)}});
    else
        ecrit = ecrire({{LblC1, QStringLiteral("C1 pF"), TxtC1, CapacitePicofarads(x.X1, m_w)},
                        {LblL1, QStringLiteral("C2 pF"), TxtL1, CapacitePicofarads(x.X2, m_w)},
                        {LblC2, QStringLiteral("L1 µH"), TxtC2, InductanceMicrohenrys(x.X3, m_w)}});
    if (!ecrit) return false;
    montrer({conventionnel ? ConvT : UnconvT, LblX1, LblX2, LblX3, TxtX1, TxtX2, TxtX3, LblC2, TxtC2});
    return true;
}

bool FiltrePasseBasEnPi::LNetwork()
{
    const Reactances& x = m_X;
    if (!ecrire({{LblC1, QStringLiteral("C1 pF"), TxtC1, CapacitePicofarads(x.Xa, m_w)},
                 {LblL1, QStringLiteral("L1 µH"), TxtL1, InductanceMicrohenrys(x.Xb, m_w)}}))
        return false;
    montrer({Lnet, LblXa, LblXb, TxtXa, TxtXb});
    // The L network has no third part, so its reactance and component field are hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{LblXc, TxtXc, LblC2, TxtC2}) poserVisible(w, false);
    return true;
}

// ---- Helpers ----

bool FiltrePasseBasEnPi::poserPhase(double phase)
{
    // The phase's position is rounded with ArrondiPair; a position outside the bar's range returns
    // false and leaves the bar where it was.
    const int v = VersEntier(ArrondiPair(PositionPhase(phase)), -1);
    if (v < Pscroll->Min() || v > Pscroll->Max()) return false;
    Pscroll->setValue(v);
    return true;
}

bool FiltrePasseBasEnPi::poserQ(double q)
{
    const int v = VersEntier(ArrondiPair(PositionQ(q)), -1);
    if (v < Qscroll->Min() || v > Qscroll->Max()) return false;
    Qscroll->setValue(v);
    return true;
}

void FiltrePasseBasEnPi::montrerSeul(SchemaReseau* schema)
{
    // With nullptr, every diagram is hidden.
    for (SchemaReseau* s : {Lnet, ConvPi, UnconvPi, ConvT, UnconvT}) poserVisible(s, s == schema);
}

void FiltrePasseBasEnPi::masquerResultats()
{
    // The component fields are left as they are; only the reactances, Qc, Qu and the diagrams are
    // cleared.
    for (QWidget* w : std::initializer_list<QWidget*>{LblXa, LblXb, LblXc, TxtXa, TxtXb, TxtXc, LblX1, LblX2,
                                                      LblX3, TxtX1, TxtX2, TxtX3})
        poserVisible(w, false);
    poserTexte(TxtQc, QString());
    poserTexte(TxtQu, QString());
    montrerSeul(nullptr);
}

void FiltrePasseBasEnPi::poserTexte(QLineEdit* champ, const QString& texte)
{
    // Queued writes are keyed by control, so a later write to the same field replaces an earlier
    // one and only the last is shown.
    if (m_profondeur > 0)
        m_enAttente.champs[champ] = texte;
    else
        champ->setText(texte);
}

void FiltrePasseBasEnPi::poserTexte(QLabel* legende, const QString& texte)
{
    if (m_profondeur > 0)
        m_enAttente.legendes[legende] = texte;
    else
        legende->setText(texte);
}

void FiltrePasseBasEnPi::poserVisible(QWidget* w, bool visible)
{
    if (m_profondeur > 0)
        m_enAttente.visibles[w] = visible;
    else
        w->setHidden(!visible);
}

void FiltrePasseBasEnPi::afficherEnAttente()
{
    // The queue is emptied as it is taken, so what it held is applied once and not again.
    const EnAttente a = std::exchange(m_enAttente, {});
    for (const auto& [c, t] : a.champs) c->setText(t);
    for (const auto& [l, t] : a.legendes) l->setText(t);
    for (const auto& [w, v] : a.visibles) w->setHidden(!v);
}

FiltrePasseBasEnPi::Instantane FiltrePasseBasEnPi::instantane() const
{
    Instantane e{m_F, m_w, m_Q, m_P, m_Pc, m_Qc, m_Pu, m_Qu, m_X, {}, {}, {}, Qscroll->Min(), Qscroll->Value(),
                 Pscroll->Value()};
    // The three inputs are left out, so a restore never undoes what was typed.
    for (QLineEdit* c : findChildren<QLineEdit*>())
        if (c != TxtFreq && c != TxtRin && c != TxtRout) e.champs.emplace_back(c, c->text());
    for (QLabel* l : findChildren<QLabel*>()) e.etiquettes.emplace_back(l, l->text());
    for (QWidget* w : std::initializer_list<QWidget*>{LblXa, LblXb, LblXc, TxtXa, TxtXb, TxtXc, LblX1, LblX2,
                                                      LblX3, TxtX1, TxtX2, TxtX3, LblC2, TxtC2, Lnet, ConvPi,
                                                      UnconvPi, ConvT, UnconvT})
        e.masques.emplace_back(w, w->isHidden());
    return e;
}

void FiltrePasseBasEnPi::restaurer(const Instantane& e)
{
    // The flag keeps the scroll handlers from recomputing while the bars are set back.
    m_restauration = true;
    m_F = e.F;
    m_w = e.w;
    m_Q = e.Q;
    m_P = e.P;
    m_Pc = e.Pc;
    m_Qc = e.Qc;
    m_Pu = e.Pu;
    m_Qu = e.Qu;
    m_X = e.X;
    for (const auto& [c, t] : e.champs) c->setText(t);
    for (const auto& [l, t] : e.etiquettes) l->setText(t);
    for (const auto& [w, cache] : e.masques) w->setHidden(cache);
    // The minimum is restored before the value, which may lie below the minimum the failed chain
    // left.
    Qscroll->setMin(e.qMin);
    Qscroll->setValue(e.qValeur);
    Pscroll->setValue(e.pValeur);
    m_restauration = false;
}
