#include "circuits/RLCParallele.h"

#include <QLabel>
#include <QLineEdit>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(RLCParallele)

namespace {
constexpr double LargeurClient = 8205;
constexpr PointTwips Origine{3720, 1560};
} // namespace

RLCParallele::RLCParallele() : GraphiqueRLC(Nom)
{
    setZoneClient(LargeurClient, 7155);
    setCaption(QStringLiteral("Resolution graphique RLC parallele"));

    image(QStringLiteral("ImageCircuit"), QStringLiteral(":/pictures/rlcparallele_schema.svg"), 120, 120, 3360, 3000);
    etiquette(QStringLiteral("LblRetard"), QStringLiteral("Iz en retard sur U"), 240, 3240, 3000, 240);
    etiquette(QStringLiteral("LblAvance"), QStringLiteral("Ic en avance sur U"), 240, 3480, 3000, 240);

    // The phasors grow down, right and up from the dashed line; the branch
    // currents and the whole's results stand beyond their reach.
    phaseurs("Line1", Origine, 5400, "LRes", 0x0080FF);
    const double xDroite = 5580, largeurDroite = LargeurClient - 165 - xDroite;
    etiquette(QStringLiteral("LblCourants"), QStringLiteral("Courants en mA"), xDroite, 120,
              largeurDroite, 240);
    const auto courant = [&](const char* nom, const char* nomValeur, const char* texte, double y) {
        etiquette(QString::fromUtf8(nom), QString::fromUtf8(texte), xDroite, y, 510, 240);
        QLabel* valeur = etiquette(QString::fromUtf8(nomValeur), QString(), xDroite + 510, y, largeurDroite - 510, 240);
        valeur->setWordWrap(false);
        Copiable(valeur);
        return valeur;
    };
    m_Label13 = courant("Label20", "Label13", "I1 = ", 420);
    m_Label16 = courant("Label21", "Label16", "I2 = ", 690);
    struct Legende {
        const char* nom;
        const char* texte;
        std::uint32_t couleur;
    };
    const Legende legendes[] = {
        {"LblZlr", "Zlr=sqr(R² + Xl²)", 0x000000},
        {"LblRSurZ", "R / Z", 0x00C000},
        {"LblXlSurZlr", "Xl / Zlr", 0xFF0000},
    };
    for (int i = 0; i < 3; ++i) {
        QLabel* l = etiquette(QString::fromUtf8(legendes[i].nom), QString::fromUtf8(legendes[i].texte), xDroite,
                              1080 + i * 300, largeurDroite, 240);
        Colorer(l, QPalette::WindowText, legendes[i].couleur);
    }
    m_TxtPhi = sousLibelle("TxtPhi", "Label14", "Déphasage", xDroite, 2100, largeurDroite, true);
    m_TxtZ = sousLibelle("TxtZ", "Label15", "Impédance", xDroite, 2820, largeurDroite, true);

    // Under the circuit: the values, the branch impedances, the frequency.
    valeursRLC({{165, 4080}, {1735, 4080}, {3305, 4080}});
    m_TxtXl = sousLibelle("TxtXl", "Label5", "sqr(R² + L² w²)", 4875, 4080, 1500, true);
    m_TxtXc = sousLibelle("TxtXc", "Label6", "1/Cw", 6540, 4080, 1500, true);
    bandeFrequence({"Label12", "Label10", "Label22", "Fréquence"}, 5160, LargeurClient);
}

void RLCParallele::Form_Load()
{
    m_TxtFreqDeb->setText(QStringLiteral("10"));
    m_TxtFreqFin->setText(QStringLiteral("50"));
    m_TxtR->setText(QStringLiteral("40"));
    m_TxtL->setText(QStringLiteral("3"));
    m_TxtC->setText(QStringLiteral("9"));
    m_HScroll1->setValue(306);
    Calculer();
}

void RLCParallele::TxtFreqDeb_Change()
{
    GraphiqueRLC::TxtFreqDeb_Change();
    Calculer();
}

void RLCParallele::TxtFreqFin_Change()
{
    GraphiqueRLC::TxtFreqFin_Change();
    Calculer();
}

// The calculation reads the working frequency from the scroll bar itself.
void RLCParallele::HScroll1_Change() { Calculer(); }

void RLCParallele::Calculer()
{
    m_TxtFreq->setText(FormatGeneral(frequenceMHz()));
    // Without L, C or a working frequency, or with a value too large to
    // compute with, only the frequency follows the scroll bar.
    const auto r = CalculRLCParallele(frequenceMHz() * 1e6, m_R, m_L, m_C, Width(), Origine);
    if (!r) return;
    m_Label13->setText(FormatGeneral(1000 * r->I1));
    m_Label16->setText(FormatGeneral(1000 * r->I2));
    tracer(r->trace);
    // At resonance without R the impedance is infinite: no number to show.
    m_TxtZ->setText(r->Z ? FormatGeneral(Tronque(*r->Z, 3)) : QString());
    m_TxtXl->setText(FormatGeneral(Tronque(r->Zlr, 2)));
    m_TxtXc->setText(FormatGeneral(Tronque(r->Zc, 2)));
    m_TxtPhi->setText(FormatGeneral(Tronque(r->phiDegres, 2)));
}
