#include "circuits/RLCSerie.h"

#include <QLabel>
#include <QLineEdit>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(RLCSerie)

namespace {
constexpr double LargeurClient = 9195;
constexpr PointTwips Origine{4440, 1920};
} // namespace

RLCSerie::RLCSerie() : GraphiqueRLC(Nom)
{
    setZoneClient(LargeurClient, 6270);
    setCaption(QStringLiteral("Résolution graphique RLC série"));

    // The circuit upright on the left, each value beside its part.
    image(QStringLiteral("ImageCircuit"), QStringLiteral(":/pictures/rlcserie_schema.svg"), 120, 180, 1200, 3480);
    etiquette(QStringLiteral("LblICommun"), QStringLiteral("I commun"), 780, 390, 900, 240)->setWordWrap(false);
    valeursRLC({{1500, 600}, {1500, 1620}, {1500, 2640}});

    // The triangle grows right, down and up from the dashed line; the
    // results stand beyond its reach, two above the line and two below.
    phaseurs("Line3", Origine, 7800, "LResultante", 0xFF00FF);
    const double xResultat = 6600, largeurResultat = 2400;
    m_TxtXl = sousLibelle("TxtXl", "Label10", "Xl en Ohms", xResultat, 180, largeurResultat, true);
    m_TxtXc = sousLibelle("TxtXc", "Label11", "Xc en Ohms", xResultat, 900, largeurResultat, true);
    m_TxtZ = sousLibelle("TxtZ", "Label15", "Impédance", xResultat, 2160, largeurResultat, true);
    m_TxtPhi = sousLibelle("TxtPhi", "Label14", "Déphasage", xResultat, 2880, largeurResultat, true);
    etiquette(QStringLiteral("Label20"), QStringLiteral("I="), xResultat, 3600, 300, 240);
    m_Label19 = etiquette(QStringLiteral("Label19"), QString(), xResultat + 300, 3600, largeurResultat - 300, 240);
    m_Label19->setWordWrap(false);
    Copiable(m_Label19);

    bandeFrequence({"Label12", "Label13", "Label18", "Fréquence active"}, 3960, LargeurClient);

    const char* const formules[][2] = {
        {"Xl = L * 2 * Pi * F", "Z = racine [ R² + (Xl - Xc)²]"},
        {"Xc = 1 / (C * 2 * Pi * F)", "Phi = atn[ (Xl-Xc) / (R) ]"},
    };
    for (int rangee = 0; rangee < 2; ++rangee)
        for (int colonne = 0; colonne < 2; ++colonne)
            etiquette(QStringLiteral("LblFormule%1").arg(2 * rangee + colonne + 1),
                      QString::fromUtf8(formules[rangee][colonne]), 165 + colonne * 4500, 5400 + rangee * 390, 4300,
                      300);
}

void RLCSerie::Form_Load()
{
    m_TxtR->setText(QStringLiteral("40"));
    m_TxtL->setText(QStringLiteral("3"));
    m_TxtC->setText(QStringLiteral("9"));
    m_TxtFreqDeb->setText(QStringLiteral("1"));
    m_TxtFreqFin->setText(QStringLiteral("50"));
    m_HScroll1->setValue(306);
    Calculer();
}

void RLCSerie::HScroll1_Change()
{
    m_TxtFreq->setText(FormatGeneral(frequenceMHz()));
    Calculer();
}

void RLCSerie::Calculer()
{
    // No working frequency, or a value too large to compute with: everything
    // stays as it was.
    const auto r = CalculRLCSerie(frequenceMHz(), m_R, m_L, m_C, Width(), Origine);
    if (!r) return;
    m_TxtXl->setText(FormatGeneral(r->XL));
    m_TxtXc->setText(r->XC ? FormatGeneral(*r->XC) : QString());
    // No current can be given for an impedance of 0.
    m_Label19->setText(r->I ? FormatGeneral(*r->I) : QString());
    tracer(r->trace);
    m_TxtZ->setText(FormatGeneral(Tronque(r->Z, 2)));
    m_TxtPhi->setText(FormatGeneral(Tronque(r->phiDegres, 2)));
}
