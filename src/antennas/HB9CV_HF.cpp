#include "antennas/HB9CV_HF.h"

#include <QLabel>
#include <QLineEdit>

#include "antennas/quadhb9cv.h"
#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(HB9CV_HF)

// Inputs and results on the left, the beam seen from above on the right.
HB9CV_HF::HB9CV_HF() : FeuilleEnColonne(Nom, Colonne{180, 240, 480, 2520, 1500})
{
    setZoneClient(10560, 5640);
    setCaption(QStringLiteral("HB9CV pour bandes HF"));
    setIcone(QStringLiteral(":/pictures/hb9cv_hf_icone.svg"));

    const Colonne& c = m_colonne;
    m_TxtFreq = entree("TxtFreq", "Fréquence centrale (MHz)", 0);
    m_Option1 = option(QStringLiteral("Option1"), QStringLiteral("Zc = 150 Ohms"), c.x, c.y(1), 1800, c.hauteur);
    m_Option2 = option(QStringLiteral("Option2"), QStringLiteral("Zc = 300 Ohms"), c.x + 1920, c.y(1), 1800, c.hauteur);
    m_TxtBalun = sortie("TxtBalun", "Balun", 2);

    m_TxtCoeff = sortie("TxtCoeff", "Coefficient  diamètre tube", 3);
    m_HScroll1 = defilement(QStringLiteral("HScroll1"), Qt::Horizontal, c.x, c.y(4), c.largeurLibelle + c.largeurChamp,
                            255, 400, 700, 10, 100);

    m_Txt092 = sortie("Txt092", "0.92 * Lambda / 2 (m)", 5.25);
    // The T-match's caption names the coefficient of the chosen impedance;
    // both captions share one place, one shown at a time.
    m_Lbl025 = etiquette(QStringLiteral("Lbl025"), QStringLiteral("0.25 * Lambda / 2 (m)"), c.x, c.y(6.25),
                         c.largeurLibelle, c.hauteur);
    m_Lbl030 = etiquette(QStringLiteral("Lbl030"), QStringLiteral("0.30 * Lambda / 2 (m)"), c.x, c.y(6.25),
                         c.largeurLibelle, c.hauteur);
    m_TxtTmatch = resultat(QStringLiteral("TxtTmatch"), c.xChamp(), c.y(6.25), c.largeurChamp, c.hauteur,
                           Couleurs::JaunePale);
    m_Txt200 = sortie("Txt200", "Lambda / 200 (m)", 7.25);
    m_Txt8 = sortie("Txt8", "Lambda / 8 (m)", 8.25);
    m_Txt2 = sortie("Txt2", "Lambda / 2 (m)", 9.25);
    // Rewritten with the coefficient.
    m_Label5 = etiquette(QStringLiteral("Label5"), QStringLiteral("Lambda / Coeff (m)"), c.x, c.y(10.25),
                         c.largeurLibelle, c.hauteur);
    Copiable(m_Label5);
    m_TxtDiam = resultat(QStringLiteral("TxtDiam"), c.xChamp(), c.y(10.25), c.largeurChamp, c.hauteur,
                         Couleurs::JaunePale);

    image(QStringLiteral("Picture1"), QStringLiteral(":/pictures/hb9cv_hf_faisceau.svg"), 4440, 120, 6000, 5400);

    surChange(m_TxtFreq, [this] { TxtFreq_Change(); });
    connect(m_Option1, &Option::Click, this, [this] { Option1_Click(); });
    connect(m_Option2, &Option::Click, this, [this] { Option2_Click(); });
    connect(m_HScroll1, &BarreDefilement::Change, this, [this] { HScroll1_Change(); });
}

void HB9CV_HF::Form_Load()
{
    // The frequency comes last: the option and the coefficient are in
    // place before anything is computed.
    m_Option1->setValue(true);
    m_Option2->setValue(false);
    m_Lbl030->hide();
    m_Lbl025->show();
    // 400 is already the design position, so setting it raises nothing:
    // the handler is run by hand to take the coefficient.
    m_HScroll1->setValue(400);
    HScroll1_Change();
    m_TxtFreq->setText(FormatGeneral(50.13));
}

void HB9CV_HF::Option1_Click()
{
    m_Option2->setValue(false);
    m_Lbl030->hide();
    m_Lbl025->show();
    m_TxtBalun->setText(QStringLiteral("Balun 1:3"));
    Calculer();
}

void HB9CV_HF::Option2_Click()
{
    m_Option1->setValue(false);
    m_Lbl030->show();
    m_Lbl025->hide();
    m_TxtBalun->setText(QStringLiteral("Balun 1:6"));
    Calculer();
}

void HB9CV_HF::HScroll1_Change()
{
    m_coefficient = m_HScroll1->Value();
    m_TxtCoeff->setText(FormatGeneral(m_coefficient));
    m_Label5->setText(LegendeDiametreHB9CV(m_coefficient));
    Calculer();
}

void HB9CV_HF::TxtFreq_Change()
{
    m_F = LectureSouple(m_TxtFreq->text());
    Calculer();
}

void HB9CV_HF::Calculer()
{
    // An empty field, or a frequency of 0 or below, has no wavelength: the
    // last results stay.
    const std::optional<CotesHB9CV_HF> c = CalculHB9CV_HF(m_F, m_Option1->Value(), m_coefficient);
    if (!c) return;
    m_TxtTmatch->setText(c->tmatch);
    m_Txt092->setText(c->element);
    m_Txt200->setText(c->tige);
    m_Txt8->setText(c->espacement);
    m_Txt2->setText(c->reflecteur);
    m_TxtDiam->setText(c->diametre);
}
