/*
 * Computes the characteristic impedance of a round coaxial line from its two diameters and the
 * dielectric picked in the list. Each change of a diameter or of the dielectric stores the new
 * value in a member and calls Calculer. Calculer writes the impedance into the result field only
 * when ZCoaxCylindrique returns a value.
 */
#include "antennas/CoaxSectCyl.h"

#include <QLabel>
#include <QLineEdit>

#include "antennas/lignes.h"
#include "common/controles.h"
#include "common/nombres.h"
#include "common/verrou.h"

ONDARIC_FEUILLE(CoaxSectCyl)

namespace {
// The dielectrics in list order.
constexpr double Permittivites[] = {Permittivite::Air, Permittivite::PTFE, Permittivite::Polyethylene};
} // namespace

CoaxSectCyl::CoaxSectCyl()
    : FeuilleLigne(Nom, "Coaxial section cylindrique", 4980, "Z = 138 · log<sub>10</sub>(D / d) / √ε",
                   ":/pictures/coaxsectcyl_coupe.svg", ":/pictures/coaxsectcyl_icone.svg")
{
    QLabel* l = etiquette(QStringLiteral("LblEpsilon"), QStringLiteral("Dielectrique"), Colonne, 960, LargeurColonne,
                          240);
    l->setWordWrap(false);
    // The three entries are in the same order as Permittivites, so a row index reads its
    // permittivity directly.
    m_LstEpsilon = liste(QStringLiteral("LstEpsilon"), Colonne, 1200, 2200, 900,
                         {QStringLiteral("Vide ou Air"), QStringLiteral("PTFE"), QString::fromUtf8("Polyéthylène")});
    m_TxtDiamCorps = paire("LblDiamCorps", "D (mm)", "TxtDiamCorps", 2640).champ;
    m_TxtDiamAme = paire("LblDiamAme", "d (mm)", "TxtDiamAme", 3360).champ;
    m_TxtZ = paire("LblZ", "Impédance carecteristique", "TxtZ", 4200).champ;
    // The impedance is a result written only by Calculer, so its field alone gets Verrouiller with
    // true.
    Verrouiller(m_TxtZ, true);

    connect(m_LstEpsilon, &Liste::Click, this, [this] { LstEpsilon_Click(); });
    surChange(m_TxtDiamCorps, [this] { TxtDiamCorps_Change(); });
    surChange(m_TxtDiamAme, [this] { TxtDiamAme_Change(); });
}

void CoaxSectCyl::Form_Load()
{
    // The dielectric comes first, then D = 5.6 mm and d = 2 mm. With air, the heading's formula
    // gives 138 · log10(2.8), about 61.7 ohms.
    m_LstEpsilon->setListIndex(0);
    m_TxtDiamCorps->setText(FormatGeneral(5.6));
    m_TxtDiamAme->setText(QStringLiteral("2"));
}

void CoaxSectCyl::LstEpsilon_Click()
{
    const int i = m_LstEpsilon->ListIndex();
    // A row beyond the table, or no row picked (-1), keeps the previous permittivity and the shown
    // result.
    if (i < 0 || i >= int(std::size(Permittivites))) return;
    m_Isolant = Permittivites[i];
    Calculer();
}

void CoaxSectCyl::TxtDiamCorps_Change()
{
    m_Dout = LectureSouple(m_TxtDiamCorps->text());
    Calculer();
}

void CoaxSectCyl::TxtDiamAme_Change()
{
    m_Din = LectureSouple(m_TxtDiamAme->text());
    Calculer();
}

// Without a line to compute, the field keeps its last impedance.
void CoaxSectCyl::Calculer()
{
    if (const auto z = ZCoaxCylindrique(m_Dout, m_Din, m_Isolant)) m_TxtZ->setText(FormatGeneral(*z));
}
