/*
 * Computes the turns and the winding length of a single-layer coil for a wanted inductance. Each
 * input's handler ends in Calculer. Calculer reads every field again, scales the inductance by
 * m_facteur for the chosen unit option and passes the values to CalculerSpires. The spacing comes
 * from the scroll bar, whose position is in tenths. Because each write into a field runs its
 * handler, Form_Load computes as it fills in the defaults, and so does every other window that
 * writes here.
 */
#include "circuits/CalculNombreSpires.h"

#include <QLabel>
#include <QLineEdit>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(CalculNombreSpires)

CalculNombreSpires::CalculNombreSpires() : Feuille(QString::fromUtf8(Nom))
{
    setZoneClient(10020, 6105);

    // Inputs and results on the left, the coil and its formulas on the right.
    const double xLabel = 240, lLabel = 2520, xChamp = 2880;
    // The results run to twelve digits and more for large inductances on thin
    // formers: wider than the inputs, as wide as the scroll bar.
    const double lResultat = 2400;
    etiquette("Label1", QString::fromUtf8("Valeur de self recherchée"), xLabel, 270, lLabel, 300);
    m_TxtS = champ("TxtS", xChamp, 210, 1560, 375);
    Police(m_TxtS, 9.75, true);
    m_OptmH = option("OptmH", "mH", xChamp, 660, 660, 300);
    m_OptmmH = option("OptmmH", QString::fromUtf8("µH"), xChamp + 660, 660, 660, 300);
    m_OpnH = option("OpnH", "nH", xChamp + 1320, 660, 660, 300);
    m_OptpH = option("OptpH", "pH", xChamp + 1980, 660, 660, 300);

    etiquette("Label2", QString::fromUtf8("Diamètre du fil (mm)"), xLabel, 1230, lLabel, 300);
    m_TxtF = champ("TxtF", xChamp, 1170, 1560, 375);
    Police(m_TxtF, 9.75, false);

    etiquette("Label3", "Espacement entre spires", xLabel, 1710, lLabel, 300);
    // Positions 0 to 100 are divided by 10, so the spacing runs from 0.0 to 10.0 and one small
    // step changes it by 0.1.
    m_HscrlE = defilement("HscrlE", Qt::Horizontal, xChamp, 1740, lResultat, 255, 0, 100, 1, 10);
    // Only the scroll bar writes this field, through HscrlE_Change and Calculer.
    m_TxtE = resultat("TxtE", xChamp, 2070, 1000, 330, Couleurs::JaunePale);

    etiquette("Label4", QString::fromUtf8("Diamètre intérieur (mm)"), xLabel, 2670, lLabel, 300);
    m_TxtD = champ("TxtD", xChamp, 2610, 1560, 375);
    Police(m_TxtD, 9.75, false);

    QLabel* titreN = etiquette("Label6", "Nombre de spires", xLabel, 3270, lLabel, 300);
    Police(titreN, 9.75, true);
    m_TxtN = resultat("TxtN", xChamp, 3210, lResultat, 375);
    Police(m_TxtN, 9.75, true);
    etiquette("Label9", "Longueur en mm", xLabel, 3750, lLabel, 300);
    m_TxtL = resultat("TxtL", xChamp, 3690, lResultat, 375);

    QLabel* astuce = etiquette("Label5", QString::fromUtf8("Faire varier les valeurs avec les potenciomètres"),
                               xLabel, 4260, 5040, 300);
    Colorer(astuce, QPalette::WindowText, Couleurs::BleuFonce);

    const double xImage = 5700, lImage = 4200;
    image("ImageSelf", ":/pictures/calculnombrespires_self.svg", xImage, 120, lImage, 2374);
    image("ImageFormuleN", ":/pictures/calculnombrespires_formule_n.svg", xImage, 2580, lImage, 730);
    image("ImageFormuleS", ":/pictures/calculnombrespires_formule_s.svg", xImage, 3330, lImage, 730);
    image("ImageFormuleL", ":/pictures/calculnombrespires_formule_l.svg", xImage, 4080, lImage, 548);
    setIcone(":/pictures/calculnombrespires_icone.svg");

    // Both notes stay empty until Form_Load sets their text.
    m_Label8 = etiquette("Label8", QString(), xLabel, 4890, 9660, 600);
    m_Label7 = etiquette("Label7", QString(), xLabel, 5610, 9660, 300);
    Colorer(m_Label7, QPalette::WindowText, Couleurs::BleuFonce);

    // Each option's click first sets m_facteur and then recomputes, so the same typed value is
    // read in the new unit.
    connect(m_OptmH, &Option::Click, this, &CalculNombreSpires::OptmH_Click);
    connect(m_OptmmH, &Option::Click, this, &CalculNombreSpires::OptmmH_Click);
    connect(m_OpnH, &Option::Click, this, &CalculNombreSpires::OpnH_Click);
    connect(m_OptpH, &Option::Click, this, &CalculNombreSpires::OptpH_Click);
    surChange(m_TxtS, [this] { TxtS_Change(); });
    surChange(m_TxtF, [this] { TxtF_Change(); });
    surChange(m_TxtD, [this] { TxtD_Change(); });
    connect(m_HscrlE, &BarreDefilement::Change, this, &CalculNombreSpires::HscrlE_Change);
}

void CalculNombreSpires::Form_Load()
{
    setHeight(6675);
    setWidth(10260);
    setCaption("Calcul du nombre de spires d'une self");
    m_Label7->setText("Référence : The ARRL HANDBOOK 1996 $6.22");
    m_Label8->setText(QString::fromUtf8(
        "Dans cette formule, les dimensions sont en inches. Les valeurs de D et L sont donc converties avant le "
        "calcul. Le diametre moyen de la self est aussi calculer à la valeur D+e ."));
    // Selecting the option runs its click handler, so the µH factor is in place before any
    // inductance text is read.
    m_OptmmH->setValue(true);
    // Each of these writes recomputes, and the results settle once TxtD, the last input, is filled
    // in: 10 µH, 1.75 mm wire, spacing 0.3 (scroll position 3) and a 100 mm inner diameter.
    m_TxtS->setText("10");
    m_TxtF->setText(FormatGeneral(1.75));
    m_HscrlE->setValue(3);
    m_TxtD->setText("100");
}

// Other windows use this to pick a unit. The option's handler, not this method, sets m_facteur and
// recomputes.
void CalculNombreSpires::choisirUnite(UniteSelf u)
{
    switch (u) {
    case UniteSelf::MilliHenry: m_OptmH->setValue(true); break;
    case UniteSelf::MicroHenry: m_OptmmH->setValue(true); break;
    case UniteSelf::NanoHenry: m_OpnH->setValue(true); break;
    case UniteSelf::PicoHenry: m_OptpH->setValue(true); break;
    }
}

void CalculNombreSpires::OptmH_Click()
{
    m_facteur = FacteurUnite(UniteSelf::MilliHenry);
    Calculer();
}

void CalculNombreSpires::OptmmH_Click()
{
    m_facteur = FacteurUnite(UniteSelf::MicroHenry);
    Calculer();
}

void CalculNombreSpires::OpnH_Click()
{
    m_facteur = FacteurUnite(UniteSelf::NanoHenry);
    Calculer();
}

void CalculNombreSpires::OptpH_Click()
{
    m_facteur = FacteurUnite(UniteSelf::PicoHenry);
    Calculer();
}

void CalculNombreSpires::TxtS_Change() { Calculer(); }
void CalculNombreSpires::TxtF_Change() { Calculer(); }
void CalculNombreSpires::TxtD_Change() { Calculer(); }

void CalculNombreSpires::HscrlE_Change()
{
    // Shows the new spacing at once. Calculer then writes the same text again from the same
    // position.
    m_TxtE->setText(FormatGeneral(m_HscrlE->Value() / 10.0));
    Calculer();
}

void CalculNombreSpires::Calculer()
{
    // Every input is read afresh, so the order in which writers fill the
    // fields never matters.
    const double e = m_HscrlE->Value() / 10.0;
    // The spacing text is refreshed on every recompute, whichever handler led here, so it always
    // matches the scroll bar.
    m_TxtE->setText(FormatGeneral(e));
    // The inductance is multiplied into µH before the call. The arguments go in this order:
    // inductance, inner diameter, wire diameter, spacing.
    const ResultatSpires r = CalculerSpires(LectureSouple(m_TxtS->text()) * m_facteur,
                                            LectureSouple(m_TxtD->text()), LectureSouple(m_TxtF->text()), e);
    // An impossible case leaves both results as they were.
    if (r.etat == ResultatSpires::Etat::Impossible) return;
    m_TxtN->setText(TexteSpires(r));
    // In every other state the turns are shown, but the length is replaced only when the result is
    // Calcule; otherwise it keeps its previous text.
    if (r.etat == ResultatSpires::Etat::Calcule) m_TxtL->setText(TexteLongueur(r));
}
