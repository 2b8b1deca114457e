#include "components/PDResitancesParalleles.h"

#include <QLabel>
#include <QLineEdit>

#include "common/champmasque.h"
#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"
#include "components/pontdiviseur.h"

ONDARIC_FEUILLE(PDResitancesParalleles)

namespace {

// Laid out in pixels over the schematic, which is drawn in the same units;
// T() turns them into client-area twips. The window is small: 8-point font.
constexpr double T(double pixels) { return pixels * 15; }
constexpr double HautLabel = 14;
constexpr double HautChamp = 20;

constexpr std::uint32_t FondBordure = 0xC8D0D4; // the active border's grey
constexpr std::uint32_t Jaune = 0x00A8D0; // dark enough to read on the grey
constexpr std::uint32_t Bleu = 0xC00000;
const QString FormatCourant = QStringLiteral("0.000E+00");

} // namespace

PDResitancesParalleles::PDResitancesParalleles() : Feuille(Nom)
{
    setZoneClient(5790, 3330);
    Police(this, 8);
    Colorer(this, QPalette::Window, FondBordure);

    // The circuit's wires and symbols, under the fields that sit beside them.
    image(QStringLiteral("ImgCircuit"), QStringLiteral(":/pictures/pdresitancesparalleles_circuit.svg"), 0, 0, 5790,
          3330);

    const auto valeur = [this](const char* nomLabel, const char* texte, const char* nomChamp, double x, double y,
                               double l) {
        QLabel* e = etiquette(QLatin1String(nomLabel), QString::fromUtf8(texte), T(x), T(y), T(l), T(HautLabel));
        e->setAlignment(Qt::AlignCenter);
        QLineEdit* c = champ(QLatin1String(nomChamp), T(x), T(y + HautLabel), T(l), T(HautChamp));
        c->setAlignment(Qt::AlignCenter);
        return c;
    };
    m_TxtAlim = valeur("LblAlim", "Alimentation", "TxtAlim", 4, 58, 70);
    m_TxtR1 = valeur("LblR1", "Valeur R1", "TxtR1", 100, 14, 70);
    m_TxtPot = valeur("LblPot", "Valeur Pot", "TxtPot", 100, 62, 70);
    m_TxtR2 = valeur("LblR2", "ValeurR2", "TxtR2", 100, 110, 70);
    m_TxtRc = valeur("LblRc", "Valeur Rc", "TxtRc", 312, 62, 70);

    // 100 at the top, 0 at the bottom: the wiper goes up the track.
    m_VScrollPot = defilement(QStringLiteral("VScrollPot"), Qt::Vertical, T(206), T(50), T(17), T(80), 100, 0, 1, 10);
    // The design leaves the wiper at the bottom, so that the first position
    // given to it is a change.
    m_VScrollPot->blockSignals(true);
    m_VScrollPot->setValue(0);
    m_VScrollPot->blockSignals(false);
    m_TxtPPot = resultat(QStringLiteral("TxtPPot"), T(196), T(136), T(36), T(HautChamp), 0xC0C0C0);
    m_TxtPPot->setAlignment(Qt::AlignCenter);
    Colorer(m_TxtPPot, QPalette::Text, Bleu);
    etiquette(QStringLiteral("Label1"), QStringLiteral("%"), T(234), T(136), T(12), T(HautChamp));

    const auto masque = [this](const char* nom, const char* nomLabel, const char* unite, double x, double y) {
        auto* m = new ChampMasque(FormatCourant, this);
        m->setObjectName(QLatin1String(nom));
        m->setGeometry(RectTwips(T(x), T(y), T(70), T(HautChamp)));
        m->setAlignment(Qt::AlignCenter);
        QLabel* e = etiquette(QLatin1String(nomLabel), QString::fromUtf8(unite), T(x), T(y + HautChamp), T(70),
                              T(HautLabel));
        e->setAlignment(Qt::AlignCenter);
        return m;
    };
    m_MebIp = masque("MebIp", "LblA", "Ampères", 4, 112);
    m_MebIc = masque("MebIc", "Lbl2A", "Ampères", 236, 46);
    m_MebUs = masque("MebUs", "Label2", "Volts", 312, 112);

    // The two equivalent resistances across the bottom, each label at the
    // left of its field.
    const auto equivalente = [this](const char* nomLabel, const char* texte, std::uint32_t couleur,
                                    const char* nomChamp, double y) {
        QLabel* e = etiquette(QLatin1String(nomLabel), QString::fromUtf8(texte), T(4), T(y), T(206), T(HautChamp));
        e->setWordWrap(false);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Police(e, 0, true);
        Colorer(e, QPalette::WindowText, couleur);
        QLineEdit* c = resultat(QLatin1String(nomChamp), T(216), T(y), T(90), T(HautChamp), Couleurs::JaunePale);
        c->setAlignment(Qt::AlignCenter);
        return c;
    };
    m_TxtPotR2Rc = equivalente("Label4", "R équivalente Pot-R2-Rc", Jaune, "TxtPotR2Rc", 172);
    m_TxtRAlim = equivalente("LblRvrai", "Résitance vue de l'alimentation", Bleu, "TxtRAlim", 197);

    surChange(m_TxtAlim, [this] { TxtAlim_Change(); });
    surChange(m_TxtR1, [this] { TxtR1_Change(); });
    surChange(m_TxtR2, [this] { TxtR2_Change(); });
    surChange(m_TxtRc, [this] { TxtRc_Change(); });
    surChange(m_TxtPot, [this] { TxtPot_Change(); });
    connect(m_VScrollPot, &BarreDefilement::Change, this, [this] { VScrollPot_Change(); });
}

void PDResitancesParalleles::Form_Load()
{
    setCaption(QStringLiteral("1 Calcul de ponts diviseurs"));
    Init();
}

void PDResitancesParalleles::Init()
{
    m_TxtAlim->setText(FormatGeneral(13.8));
    m_TxtR1->setText(QStringLiteral("100"));
    m_TxtR2->setText(QStringLiteral("100"));
    m_TxtRc->setText(QStringLiteral("10"));
    m_TxtPot->setText(QStringLiteral("1000"));
    m_VScrollPot->setValue(100);
}

void PDResitancesParalleles::lire(const QLineEdit* champ, double& valeur)
{
    const std::optional<double> v = LectureStricte(champ->text());
    valeur = v.value_or(0);
    if (v) Calculer();
}

void PDResitancesParalleles::TxtAlim_Change()
{
    // An empty supply reads as a supply of 0 V, written out.
    if (m_TxtAlim->text().isEmpty()) {
        m_TxtAlim->setText(QStringLiteral("0"));
        return;
    }
    lire(m_TxtAlim, m_Ualim);
}

void PDResitancesParalleles::TxtR1_Change() { lire(m_TxtR1, m_R1); }
void PDResitancesParalleles::TxtR2_Change() { lire(m_TxtR2, m_R2); }
void PDResitancesParalleles::TxtRc_Change() { lire(m_TxtRc, m_Rc); }
void PDResitancesParalleles::TxtPot_Change() { lire(m_TxtPot, m_Pot); }

void PDResitancesParalleles::VScrollPot_Change()
{
    m_pos = m_VScrollPot->Value();
    Calculer();
}

void PDResitancesParalleles::Calculer()
{
    // The wiper at the bottom is a position like any other: Pb = 0.
    if (m_R1 == 0 || m_R2 == 0 || m_Rc == 0 || m_Pot == 0 || m_Ualim == 0) return;
    m_TxtPPot->setText(FormatGeneral(m_pos));
    const auto p = pont::CalculPont(m_Ualim, m_R1, m_R2, m_Rc, m_Pot, m_pos);
    if (!p) return;
    m_TxtRAlim->setText(FormatGeneral(Tronque(p->rtot, 2)));
    m_TxtPotR2Rc->setText(FormatGeneral(Tronque(p->req, 2)));
    // At full precision: truncated to 2 decimals first, a current of a few
    // milliamperes would show as 0.000E+00.
    m_MebIp->setTexte(FormatGeneral(p->courant));
    m_MebUs->setTexte(FormatGeneral(p->tension));
    m_MebIc->setTexte(FormatGeneral(p->courantCharge));
}
