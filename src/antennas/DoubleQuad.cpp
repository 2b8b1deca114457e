/*
 * Sizes a double quad from one frequency. Each edit of the frequency field is read and passed to
 * CalculDoubleQuad, and the five formatted dimensions it returns are copied into the output
 * fields.
 */
#include "antennas/DoubleQuad.h"

#include <QLineEdit>

#include "antennas/quadhb9cv.h"
#include "common/nombres.h"

ONDARIC_FEUILLE(DoubleQuad)

// Fields on the left, the antenna on the right.
DoubleQuad::DoubleQuad() : FeuilleEnColonne(Nom, Colonne{180, 360, 540, 2520, 2040})
{
    setZoneClient(10500, 5160);
    setCaption(QStringLiteral("Double Quad"));
    setIcone(QStringLiteral(":/pictures/doublequad_icone.svg"));

    m_TxtFreq = entree("TxtFreq", "Frequence (MHz", 0);
    m_TxtLambda = sortie("TxtLambda", "Lambda (mm)", 1.5);
    m_TxtL4 = sortie("TxtL4", "Lambda / 4 (mm)", 2.5);
    m_Txt45L4 = sortie("Txt45L4", "4.5 * Lambda / 4 (mm)", 3.5);
    m_Txt3L4 = sortie("Txt3L4", "3 * Lambda / 4 (mm)", 4.5);
    m_Txt0136L = sortie("Txt0136L", "0.136 * Lambda  (mm)", 5.5);

    image(QStringLiteral("Picture1"), QStringLiteral(":/pictures/doublequad_antenne.svg"), 4920, 120, 5400, 4920);

    surChange(m_TxtFreq, [this] { TxtFreq_Change(); });
}

// The frequency is set as text, so the change handler fills the results as the window opens.
void DoubleQuad::Form_Load() { m_TxtFreq->setText(QStringLiteral("1280")); }

void DoubleQuad::TxtFreq_Change()
{
    // A frequency of 0 or below has no wavelength: the last results stay.
    const std::optional<CotesDoubleQuad> c = CalculDoubleQuad(LectureSouple(m_TxtFreq->text()));
    if (!c) return;
    // The five results come from CalculDoubleQuad already formatted as text, so nothing is
    // converted here.
    m_TxtLambda->setText(c->lambda);
    m_TxtL4->setText(c->cote);
    m_Txt45L4->setText(c->hauteur);
    m_Txt3L4->setText(c->largeur);
    m_Txt0136L->setText(c->ecartement);
}
