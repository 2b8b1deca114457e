/*
 * Computes the inductance of a single-layer air-core coil from its inner diameter, winding length
 * and number of turns. Each field's change handler only stores the parsed value in m_D, m_L or
 * m_N. The button passes these three values to SelfSolenoide and writes the result only when a
 * value comes back, so unusable input leaves the previous inductance on screen. Form_Load writes
 * the defaults and then clicks the button to show the first result.
 */
#include "circuits/CalculSelf.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "circuits/selfs.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(CalculSelf)

CalculSelf::CalculSelf() : Feuille(QString::fromUtf8(Nom))
{
    setZoneClient(10455, 5580);
    setCaption("Valeur Self");
    setIcone(":/pictures/calculself_icone.svg");

    // The coil on the left; inputs, button, result and formula on the right.
    image("Picture1", ":/pictures/calculself_self.svg", 120, 120, 4440, 3660);

    const double xLabel = 4800, lLabel = 4020, xChamp = 8880, lChamp = 1440, h = 360;
    etiquette("Label1", QString::fromUtf8("1 - Diamètre intérieur de la self en mm"), xLabel, 180, lLabel, h);
    m_TxtD = champ("TxtD", xChamp, 180, lChamp, h);
    Police(m_TxtD, 0, true);
    etiquette("Label2", "2 - Longueur de l'enroulement en mm", xLabel, 660, lLabel, h);
    m_TxtL = champ("TxtL", xChamp, 660, lChamp, h);
    etiquette("Label8", "3 - Nombre de spires", xLabel, 1140, lLabel, h);
    m_TxtN = champ("TxtN", xChamp, 1140, lChamp, h);
    Police(m_TxtN, 0, true);
    m_BtnCalculer = bouton("BtnCalculer", "Calculer", xChamp, 1680, lChamp, 420);

    QLabel* titreS = etiquette("Label5", "Inductance", xLabel, 2310, 1560, 420);
    Police(titreS, 0, true);
    // « 999.999999 micro» in bold at 9.75 pt, with room to spare.
    m_TxtS = resultat("TxtS", 6480, 2310, 3840, 420);
    Police(m_TxtS, 9.75, true);
    // The three inputs and the result are all centred.
    for (QLineEdit* c : {m_TxtD, m_TxtL, m_TxtN, m_TxtS}) c->setAlignment(Qt::AlignCenter);

    image("Picture2", ":/pictures/calculself_formule.svg", xLabel, 2895, 5520, 889);

    m_Label3 = etiquette("Label3", QString(), 120, 4200, 10200, 510);
    m_Label7 = etiquette("Label7", QString(), 120, 4920, 10200, 300);
    // The reference line is shown in dark red.
    Colorer(m_Label7, QPalette::WindowText, 0xC00000);

    surChange(m_TxtD, [this] { TxtD_Change(); });
    surChange(m_TxtL, [this] { TxtL_Change(); });
    surChange(m_TxtN, [this] { TxtN_Change(); });
    connect(m_BtnCalculer, &QPushButton::clicked, this, [this] { BtnCalculer_Click(); });
}

void CalculSelf::Form_Load()
{
    setCaption("Calcul de la valeur d'une self");
    m_Label3->setText("Dans cette formule, les dimensions sont en inches. Les valeurs de D et L sont donc converties "
                      "avant le calcul de la valeur de la self.");
    m_Label7->setText(QString::fromUtf8("Référence : The ARRL HANDBOOK 1996 §6.22 "));
    setWidth(10575);
    setHeight(5970);
    // Each write runs its change handler, so m_D, m_L and m_N are all set before the click below.
    m_TxtD->setText("100");
    m_TxtL->setText("312");
    m_TxtN->setText("55");
    // click() emits clicked, which runs BtnCalculer_Click with the default values.
    m_BtnCalculer->click();
}

// These handlers only parse the text; nothing is recomputed until the button is pressed.
void CalculSelf::TxtD_Change() { m_D = LectureSouple(m_TxtD->text()); }
void CalculSelf::TxtL_Change() { m_L = LectureSouple(m_TxtL->text()); }
void CalculSelf::TxtN_Change() { m_N = LectureSouple(m_TxtN->text()); }

void CalculSelf::BtnCalculer_Click()
{
    const std::optional<double> s = SelfSolenoide(m_D, m_L, m_N);
    // When SelfSolenoide returns nothing, the previous inductance text stays.
    if (s) m_TxtS->setText(TexteSelf(*s));
}
