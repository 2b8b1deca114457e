#include "antennas/CoaxSectCarree.h"

#include <QLabel>
#include <QLineEdit>

#include "antennas/lignes.h"
#include "common/controles.h"
#include "common/nombres.h"
#include "common/verrou.h"

ONDARIC_FEUILLE(CoaxSectCarree)

namespace {
// Label tops of the input and the result place; d stays between them.
constexpr double PlaceEntree = 2640;
constexpr double PlaceResultat = 4200;
} // namespace

CoaxSectCarree::CoaxSectCarree()
    : FeuilleLigne(Nom, "Coaxial section carrée", 4980, "Z = 138 · log<sub>10</sub>(1.07 · D / d)",
                   ":/pictures/coaxsectcarree_coupe.svg", ":/pictures/coaxsectcarree_icone.svg")
{
    m_OptZ = option(QStringLiteral("OptZ"), QStringLiteral("Calcul de Z"), Colonne, 1200, 2400, 300);
    m_OptD = option(QStringLiteral("OptD"), QStringLiteral("Calcul de D"), Colonne, 1620, 2400, 300);
    m_PaireCote = paire("Label2", "D (mm)", "TxtCote", PlaceEntree);
    m_PaireAme = paire("Label3", "d  (mm)", "TxtDiamAme", 3360);
    m_PaireZ = paire("Label4", "Impédance carecteristique", "TxtZ", PlaceResultat);

    connect(m_OptZ, &Option::Click, this, [this] { OptZ_Click(); });
    connect(m_OptD, &Option::Click, this, [this] { OptD_Click(); });
    surChange(m_PaireCote.champ, [this] { TxtCote_Change(); });
    surChange(m_PaireAme.champ, [this] { TxtDiamAme_Change(); });
    surChange(m_PaireZ.champ, [this] { TxtZ_Change(); });
}

// While no mode is chosen yet, the diameter computes the side; choosing
// "Calcul de Z" then only restyles the fields.
void CoaxSectCarree::Form_Load()
{
    m_PaireZ.champ->setText(QStringLiteral("50"));
    m_PaireAme.champ->setText(FormatGeneral(2.5));
    m_OptZ->setValue(true);
}

void CoaxSectCarree::OptZ_Click()
{
    m_OptD->setValue(false);
    disposer(m_PaireCote, m_PaireZ);
}

void CoaxSectCarree::OptD_Click()
{
    m_OptZ->setValue(false);
    disposer(m_PaireZ, m_PaireCote);
}

void CoaxSectCarree::disposer(const Paire& entree, const Paire& resultat)
{
    Verrouiller(entree.champ, false);
    Verrouiller(resultat.champ, true, Couleurs::JaunePale);
    placer(entree, PlaceEntree);
    placer(resultat, PlaceResultat);
}

void CoaxSectCarree::TxtCote_Change()
{
    m_Dout = LectureSouple(m_PaireCote.champ->text());
    Calculer();
}

void CoaxSectCarree::TxtDiamAme_Change()
{
    m_Din = LectureSouple(m_PaireAme.champ->text());
    Calculer();
}

// In "Calcul de D" the side follows the impedance typed; in "Calcul de Z"
// the field is the result itself, written by Calculer.
void CoaxSectCarree::TxtZ_Change()
{
    m_Z = LectureSouple(m_PaireZ.champ->text());
    if (!m_OptZ->Value()) Calculer();
}

// Inputs that describe no line leave the result as it was.
void CoaxSectCarree::Calculer()
{
    if (m_OptZ->Value()) {
        if (const auto z = ZCoaxCarre(m_Dout, m_Din)) {
            m_Z = *z;
            m_PaireZ.champ->setText(FormatGeneral(*z));
        }
    } else if (const auto cote = CoteCoaxCarre(m_Z, m_Din)) {
        m_Dout = *cote;
        m_PaireCote.champ->setText(FormatGeneral(*cote));
    }
}
