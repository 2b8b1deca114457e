/*
 * Finds the tap turns for impedance Z2 from Z1 and its turn count N1. Each input parses into its
 * member on change and calls Calculer. Calculer asks SpiresPourZ2 and writes the truncated text
 * into the cyan field only when a value comes back.
 */
#include "circuits/Z1Z2.h"

#include <QLineEdit>

#include "circuits/adaptation.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(Z1Z2)

Z1Z2::Z1Z2() : Feuille(QString::fromUtf8(Nom))
{
    setZoneClient(6720, 6240);
    setCaption("Z1 vers Z2");
    setIcone(":/pictures/z1z2_icone.svg");

    image("Image1", ":/pictures/z1z2_bobine.svg", 120, 120, 3510, 6000);

    // One column beside the coil, each field under its label.
    const double x = 3900, l = 2640, hLabel = 270, hChamp = 360, pas = 1320, y0 = 840;
    etiquette("LblZ1", "Z1 en Ohms", x, y0, l, hLabel);
    m_TxtZ1 = champ("TxtZ1", x, y0 + hLabel, l, hChamp);
    etiquette("LblNbSpZ1", "Nombre de spires pour Z1", x, y0 + pas, l, hLabel);
    m_TxtNbSpZ1 = champ("TxtNbSpZ1", x, y0 + pas + hLabel, l, hChamp);
    etiquette("LblZ2", "Z2 en Ohms", x, y0 + 2 * pas, l, hLabel);
    m_TxtZ2 = champ("TxtZ2", x, y0 + 2 * pas + hLabel, l, hChamp);
    etiquette("LblNbSpZ2", "Nombre de spires pour Z2", x, y0 + 3 * pas, l, hLabel);
    // Nothing reads it: the user may type there, the next change rewrites it.
    m_TxtNbSpZ2 = champ("TxtNbSpZ2", x, y0 + 3 * pas + hLabel, l, hChamp);
    Colorer(m_TxtNbSpZ2, QPalette::Base, Couleurs::Cyan);
    for (QLineEdit* c : {m_TxtZ1, m_TxtNbSpZ1, m_TxtZ2, m_TxtNbSpZ2}) c->setAlignment(Qt::AlignCenter);

    surChange(m_TxtZ1, [this] { TxtZ1_Change(); });
    surChange(m_TxtNbSpZ1, [this] { TxtNbSpZ1_Change(); });
    surChange(m_TxtZ2, [this] { TxtZ2_Change(); });
}

void Z1Z2::Form_Load()
{
    // N1 is set last, and while it is still 0 SpiresPourZ2 gives nothing, so the first result
    // appears with it. Z1 = 50, N1 = 5.5 and Z2 = 75 give √(75 · 30.25 / 50) ≈ 6.74, shown as 6.7.
    m_TxtZ1->setText("50");
    m_TxtZ2->setText("75");
    m_TxtNbSpZ1->setText(FormatGeneral(5.5));
}

void Z1Z2::TxtZ1_Change()
{
    m_Z1 = LectureSouple(m_TxtZ1->text());
    Calculer();
}

void Z1Z2::TxtNbSpZ1_Change()
{
    m_N1 = LectureSouple(m_TxtNbSpZ1->text());
    Calculer();
}

void Z1Z2::TxtZ2_Change()
{
    m_Z2 = LectureSouple(m_TxtZ2->text());
    Calculer();
}

void Z1Z2::Calculer()
{
    // A 0 or negative impedance, or 0 turns, leaves the previous figure in place.
    const std::optional<double> n2 = SpiresPourZ2(m_Z1, m_N1, m_Z2);
    if (n2) m_TxtNbSpZ2->setText(TexteSpiresZ2(*n2));
}
