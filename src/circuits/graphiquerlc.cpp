/*
 * Shared layout and input handling for the RLC phasor windows. A subclass constructor calls
 * valeursRLC, bandeFrequence and phaseurs to create the R, L and C fields, the frequency band with
 * its scroll bar, and the hidden phasor lines. All three must run before any field changes,
 * because the subclass Calculer reads the scroll bar and draws the lines through tracer. Each
 * value field parses into m_R, m_L or m_C in SI units and calls the virtual Calculer.
 */
#include "circuits/graphiquerlc.h"

#include <QLabel>
#include <QLineEdit>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"

namespace {
constexpr double HautLibelle = 240, HautChamp = 330;
constexpr double Marge = 165, LargeurBorne = 1500;
constexpr std::uint32_t Vert = 0x00C000, Bleu = 0xFF0000, Rouge = 0x0000FF;
} // namespace

GraphiqueRLC::GraphiqueRLC(const char* nom) : Feuille(QString::fromUtf8(nom)) {}

QLineEdit* GraphiqueRLC::sousLibelle(const char* nom, const char* nomLibelle, const char* libelle, double x,
                                    double y, double largeur, bool estResultat)
{
    etiquette(QString::fromUtf8(nomLibelle), QString::fromUtf8(libelle), x, y, largeur, HautLibelle)
        ->setWordWrap(false);
    QLineEdit* c = estResultat ? resultat(QString::fromUtf8(nom), x, y + HautLibelle, largeur, HautChamp)
                               : champ(QString::fromUtf8(nom), x, y + HautLibelle, largeur, HautChamp);
    c->setAlignment(Qt::AlignCenter);
    return c;
}

void GraphiqueRLC::valeursRLC(const PointTwips (&places)[3])
{
    struct Valeur {
        const char* nom;
        const char* nomLibelle;
        const char* libelle;
        std::uint32_t couleur; // that of its segment
        QLineEdit** champ;
    };
    const Valeur valeurs[] = {
        {"TxtR", "Label7", "R en Ohms", Vert, &m_TxtR},
        {"TxtL", "Label8", "L en µH", Bleu, &m_TxtL},
        {"TxtC", "Label9", "C en pF", Rouge, &m_TxtC},
    };
    for (int i = 0; i < 3; ++i) {
        const Valeur& v = valeurs[i];
        *v.champ = sousLibelle(v.nom, v.nomLibelle, v.libelle, places[i].x, places[i].y, 1400);
        // sousLibelle names its label nomLibelle, so findChild fetches it by that name to colour
        // it like its phasor segment.
        Colorer(findChild<QLabel*>(QString::fromUtf8(v.nomLibelle)), QPalette::WindowText, v.couleur);
    }
    surChange(m_TxtR, [this] { TxtR_Change(); });
    surChange(m_TxtL, [this] { TxtL_Change(); });
    surChange(m_TxtC, [this] { TxtC_Change(); });
}

void GraphiqueRLC::TxtR_Change()
{
    m_R = LectureSouple(m_TxtR->text());
    Calculer();
}

void GraphiqueRLC::TxtL_Change()
{
    // Entered in µH: 3 becomes 3e-6 H.
    m_L = LectureSouple(m_TxtL->text()) * 1e-6;
    Calculer();
}

void GraphiqueRLC::TxtC_Change()
{
    // Entered in pF: 9 becomes 9e-12 F.
    m_C = LectureSouple(m_TxtC->text()) * 1e-12;
    Calculer();
}

void GraphiqueRLC::bandeFrequence(const LibellesFrequence& libelles, double y, double largeurClient)
{
    // The range labels run over the ends of the scroll bar, which lies lower.
    const double xFin = largeurClient - Marge - LargeurBorne, largeurLibelle = 2400;
    m_TxtFreqDeb = sousLibelle("TxtFreqDeb", libelles.nomDebut, "Fréq de début en MHz", Marge, y, LargeurBorne);
    m_TxtFreqFin = sousLibelle("TxtFreqFin", libelles.nomFin, "Fréq de fin en MHz", xFin, y, LargeurBorne);
    // sousLibelle made both range labels as narrow as their fields, so they are widened to 2400
    // here. The end label is right-aligned so it still ends at the margin. With a client width of
    // 9195, the end field starts at 7530 and its label at 6630.
    QLabel* fin = findChild<QLabel*>(QString::fromUtf8(libelles.nomFin));
    fin->setGeometry(RectTwips(largeurClient - Marge - largeurLibelle, y, largeurLibelle, HautLibelle));
    fin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    findChild<QLabel*>(QString::fromUtf8(libelles.nomDebut))
        ->setGeometry(RectTwips(Marge, y, largeurLibelle, HautLibelle));

    // The bar fills the gap between the two fields, leaving 150 on each side. For a client width
    // of 9195 it starts at 1815 and is 5565 wide.
    const double xBarre = Marge + LargeurBorne + 150, largeurBarre = xFin - 150 - xBarre;
    m_HScroll1 = defilement("HScroll1", Qt::Horizontal, xBarre, y + HautLibelle + 30, largeurBarre, 270, 0, 32767,
                            1, 10);
    const double largeurActive = 1500;
    // The working-frequency field is centred under the bar: 1815 + (5565 − 1500) / 2 = 3847.5.
    m_TxtFreq = sousLibelle("TxtFreq", libelles.nomActive, libelles.active, xBarre + (largeurBarre - largeurActive) / 2,
                            y + HautLibelle + HautChamp + 150, largeurActive, true);
    findChild<QLabel*>(QString::fromUtf8(libelles.nomActive))->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    surChange(m_TxtFreqDeb, [this] { TxtFreqDeb_Change(); });
    surChange(m_TxtFreqFin, [this] { TxtFreqFin_Change(); });
    connect(m_HScroll1, &BarreDefilement::Change, this, [this] { HScroll1_Change(); });
}

void GraphiqueRLC::phaseurs(const char* nomOrigine, PointTwips origine, double xFin, const char* nomResultante,
                            std::uint32_t couleurResultante)
{
    Ligne* reference = ligne(QString::fromUtf8(nomOrigine), origine.x, origine.y, xFin, origine.y);
    reference->setPointille(true);
    reference->setCouleur(0x808080);
    const auto segment = [&](const char* nom, std::uint32_t couleur) {
        Ligne* l = ligne(QString::fromUtf8(nom), origine.x, origine.y, origine.x, origine.y);
        l->setCouleur(couleur);
        l->setEpaisseur(2);
        l->hide(); // until the first drawing
        return l;
    };
    m_LR = segment("LR", Vert);
    m_LXl = segment("LXl", Bleu);
    m_LXc = segment("LXc", Rouge);
    m_LResultante = segment(nomResultante, couleurResultante);
}

void GraphiqueRLC::tracer(const Phaseurs& t)
{
    // Each line is paired with its segment, and this order binds R, Xl, Xc and the resultant to
    // their colours.
    const std::pair<Ligne*, const SegmentTwips&> traces[] = {
        {m_LR, t.R}, {m_LXl, t.Xl}, {m_LXc, t.Xc}, {m_LResultante, t.resultante}};
    for (const auto& [l, s] : traces) {
        l->setPoints(s.debut.x, s.debut.y, s.fin.x, s.fin.y);
        l->show();
    }
}

void GraphiqueRLC::TxtFreqDeb_Change()
{
    // The base only moves the bar's bounds; RLCParallele overrides this to recompute as well.
    m_HScroll1->setMin(BorneDixiemesMHz(LectureSouple(m_TxtFreqDeb->text())));
}

void GraphiqueRLC::TxtFreqFin_Change()
{
    m_HScroll1->setMax(BorneDixiemesMHz(LectureSouple(m_TxtFreqFin->text())));
}

// The bar counts tenths of a megahertz, so a value of 306 is 30.6 MHz.
double GraphiqueRLC::frequenceMHz() const { return m_HScroll1->Value() / 10.0; }
