/*
 * Computes the inductance of a hairpin wire from its diameter, length and height. Each input
 * parses into its member on change and calls Calculer. Calculer passes all three values to
 * SelfEpingle and overwrites the cyan result only when a value comes back, so an unusable input
 * leaves the previous inductance on screen.
 */
#include "circuits/WireInductance.h"

#include <QLineEdit>

#include "circuits/selfs.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(WireInductance)

WireInductance::WireInductance() : Feuille(QString::fromUtf8(Nom))
{
    setZoneClient(6240, 5280);
    setCaption(QString::fromUtf8("Inductance d'une épingle"));
    setIcone(":/pictures/wireinductance_icone.svg");

    image("Image2", ":/pictures/wireinductance_epingle.svg", 120, 120, 6000, 3135);

    // Each label and its field share a row, with rows 420 twips apart starting at 3480. The result
    // row sits 480 below the last input, at 4800.
    const double xLabel = 600, lLabel = 2640, xChamp = 3240, lChamp = 2400, h = 360;
    etiquette("LblDiametre", QString::fromUtf8("Diamètre du fil en mm"), xLabel, 3480, lLabel, h);
    m_TxtDiam = champ("TxtDiam", xChamp, 3480, lChamp, h);
    etiquette("LblLength", "Longueur en mm", xLabel, 3900, lLabel, h);
    m_TxtLong = champ("TxtLong", xChamp, 3900, lChamp, h);
    etiquette("LblHaut", "Hauteur en mm", xLabel, 4320, lLabel, h);
    m_TxtHaut = champ("TxtHaut", xChamp, 4320, lChamp, h);
    etiquette("LblSelf", "Inductance en H", xLabel, 4800, lLabel, h);
    // Nothing reads it: the user may type there, the next change rewrites it.
    m_TxtInductance = champ("TxtInductance", xChamp, 4800, lChamp, h);
    Colorer(m_TxtInductance, QPalette::Base, Couleurs::Cyan);
    for (QLineEdit* c : {m_TxtDiam, m_TxtLong, m_TxtHaut, m_TxtInductance}) c->setAlignment(Qt::AlignCenter);

    surChange(m_TxtDiam, [this] { TxtDiam_Change(); });
    surChange(m_TxtLong, [this] { TxtLong_Change(); });
    surChange(m_TxtHaut, [this] { TxtHaut_Change(); });
}

void WireInductance::Form_Load()
{
    // Height is set before length. The first recomputations therefore see the diameter alone, then
    // diameter and height, while the length is still 0.
    m_TxtDiam->setText(FormatGeneral(4.0005));
    m_TxtHaut->setText(FormatGeneral(39.99992));
    m_TxtLong->setText(FormatGeneral(99.9998));
}

void WireInductance::TxtDiam_Change()
{
    m_diametre = LectureSouple(m_TxtDiam->text());
    Calculer();
}

void WireInductance::TxtLong_Change()
{
    m_longueur = LectureSouple(m_TxtLong->text());
    Calculer();
}

void WireInductance::TxtHaut_Change()
{
    m_hauteur = LectureSouple(m_TxtHaut->text());
    Calculer();
}

void WireInductance::Calculer()
{
    const std::optional<double> l = SelfEpingle(m_diametre, m_longueur, m_hauteur);
    if (l) m_TxtInductance->setText(TexteSelf(*l));
}
