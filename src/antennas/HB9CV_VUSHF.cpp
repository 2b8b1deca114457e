#include "antennas/HB9CV_VUSHF.h"

#include <QLineEdit>

#include "antennas/quadhb9cv.h"
#include "common/nombres.h"

ONDARIC_FEUILLE(HB9CV_VUSHF)

// Inputs and results on the left, the beam and its phasing line on the right.
HB9CV_VUSHF::HB9CV_VUSHF() : FeuilleEnColonne(Nom, Colonne{180, 240, 480, 2760, 1260})
{
    setZoneClient(10560, 5280);
    setCaption(QStringLiteral("HB9CV VHF-UHF-SHF"));
    setIcone(QStringLiteral(":/pictures/hb9cv_vushf_icone.svg"));

    const Colonne& c = m_colonne;
    m_TxtFreq = entree("TxtFreq", "Fréquence centrale MHz", 0);
    // The coefficient's caption takes three lines, its field centred on them.
    etiquette(QStringLiteral("LblCoeff"),
              QStringLiteral("Coefficient de calcul du diamètre des brins compris entre 400 et 700"), c.x, c.y(1),
              c.largeurLibelle, 720);
    m_TxtCoeff = champ(QStringLiteral("TxtCoeff"), c.xChamp(), c.y(1) + 195, c.largeurChamp, c.hauteur);

    m_TxtLambda = sortie("TxtLambda", "Lambda (m)", 3);
    m_TxtDiam = sortie("TxtDiam", "Diamètre brins (mm)", 4);
    m_Txt092 = sortie("Txt092", "0.92 Lambda / 2 (m)", 5.25);
    m_Txt0125 = sortie("Txt0125", "Lambda / 16 (m)", 6.25);
    m_TxtL8 = sortie("TxtL8", "Lambda / 8 (m)", 7.25);
    m_TxtL2 = sortie("TxtL2", "Lambda / 2 (m)", 8.25);
    m_TxtL16_2 = sortie("TxtL16_2", "Lambda / 16 (m)", 9.25);

    image(QStringLiteral("Picture1"), QStringLiteral(":/pictures/hb9cv_vushf_faisceau.svg"), 4440, 120, 6000, 5040);

    surChange(m_TxtFreq, [this] { TxtFreq_Change(); });
    surChange(m_TxtCoeff, [this] { TxtCoeff_Change(); });
}

void HB9CV_VUSHF::Form_Load()
{
    m_TxtFreq->setText(QStringLiteral("1280"));
    m_TxtCoeff->setText(QStringLiteral("400"));
    Calculer();
}

void HB9CV_VUSHF::TxtFreq_Change()
{
    // A frequency of 0 or below computes nothing and the results stay, the
    // wavelength included.
    m_lambda = LambdaVUSHF(LectureSouple(m_TxtFreq->text()));
    if (!m_lambda) return;
    m_TxtLambda->setText(m_lambda->texte);
    Calculer();
}

void HB9CV_VUSHF::TxtCoeff_Change()
{
    m_coefficient = LectureSouple(m_TxtCoeff->text());
    Calculer();
}

void HB9CV_VUSHF::Calculer()
{
    // No usable frequency, or a coefficient outside the 400 to 700 its
    // caption names (an empty field included), whichever change asks:
    // nothing to compute, the last results stay.
    if (!m_lambda || !(m_coefficient >= 400 && m_coefficient <= 700)) return;
    const std::optional<CotesHB9CV_VUSHF> c = CalculHB9CV_VUSHF(m_lambda->metres, m_coefficient);
    if (!c) return;
    m_TxtDiam->setText(c->diametre);
    m_Txt092->setText(c->element);
    m_Txt0125->setText(c->section);
    m_TxtL8->setText(c->espacement);
    m_TxtL16_2->setText(c->section);
    m_TxtL2->setText(c->reflecteur);
}
