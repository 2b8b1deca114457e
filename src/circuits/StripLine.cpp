/*
 * Computes the inductance of a strip from its width, length and board thickness. Each input field
 * parses into its own member on change and then calls Calculer. Calculer hands all three values to
 * SelfRuban and writes into the cyan field only when a value comes back; otherwise the last result
 * stays.
 */
#include "circuits/StripLine.h"

#include <QLineEdit>

#include "circuits/selfs.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(StripLine)

StripLine::StripLine() : Feuille(QString::fromUtf8(Nom))
{
    setZoneClient(7440, 3945);
    setCaption("Inductance d'une strip line");
    setIcone(":/pictures/stripline_icone.svg");

    image("Image1", ":/pictures/stripline_ruban.svg", 120, 120, 3840, 3705);

    // Each field under its label, in a column beside the drawing.
    const double x = 4320, l = 2880, hLabel = 270, hChamp = 360, pas = 900;
    // Rows step by pas. The third label sits at 300 + 1800 = 2100 and its field at 2370. The
    // inductance row drops 120 more, putting its field at 3390 and its bottom at 3750, inside the
    // 3945 height.
    etiquette("Label1", "Largeur (mm)", x, 300, l, hLabel);
    m_TxtW = champ("TxtW", x, 300 + hLabel, l, hChamp);
    etiquette("LblB", "Hauteur (mm)", x, 300 + pas, l, hLabel);
    m_TxtB = champ("TxtB", x, 300 + pas + hLabel, l, hChamp);
    etiquette("Label2", "Epaisseur du support (mm)", x, 300 + 2 * pas, l, hLabel);
    m_TxtH = champ("TxtH", x, 300 + 2 * pas + hLabel, l, hChamp);
    etiquette("Label3", "L (H)", x, 300 + 3 * pas + 120, l, hLabel);
    // Nothing reads it: the user may type there, the next change rewrites it.
    m_TxtL = champ("TxtL", x, 300 + 3 * pas + 120 + hLabel, l, hChamp);
    Colorer(m_TxtL, QPalette::Base, Couleurs::Cyan);
    for (QLineEdit* c : {m_TxtW, m_TxtB, m_TxtH, m_TxtL}) c->setAlignment(Qt::AlignCenter);

    surChange(m_TxtW, [this] { TxtW_Change(); });
    surChange(m_TxtB, [this] { TxtB_Change(); });
    surChange(m_TxtH, [this] { TxtH_Change(); });
}

void StripLine::Form_Load()
{
    // Each text set here recomputes with the inputs set so far, while the later ones are still 0.
    m_TxtW->setText("4");
    m_TxtB->setText("100");
    m_TxtH->setText("1");
}

void StripLine::TxtW_Change()
{
    m_largeur = LectureSouple(m_TxtW->text());
    Calculer();
}

void StripLine::TxtB_Change()
{
    m_longueur = LectureSouple(m_TxtB->text());
    Calculer();
}

void StripLine::TxtH_Change()
{
    m_epaisseur = LectureSouple(m_TxtH->text());
    Calculer();
}

void StripLine::Calculer()
{
    const std::optional<double> l = SelfRuban(m_largeur, m_longueur, m_epaisseur);
    if (l) m_TxtL->setText(TexteSelf(*l));
}
