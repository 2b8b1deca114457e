/*
 * Builds a constant-k filter window from a ModeleFiltreK and computes its inductance and
 * capacitance. The two input fields parse into m_z and m_f on change and call Calculer, which
 * writes both results and then fills the coil-turns window. The window keeps a reference to its
 * model, so the model must outlive it. The caption comes from the model only on load.
 */
#include "circuits/filtrek.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "circuits/CalculNombreSpires.h"
#include "circuits/spires.h"
#include "common/maths.h"
#include "common/nombres.h"
#include "common/twips.h"

FiltreK::FiltreK(const ModeleFiltreK& modele) : Feuille(QString::fromUtf8(modele.nom)), m_modele(modele)
{
    const double largeur = modele.largeurClient;
    setZoneClient(largeur, modele.hauteurClient);

    const double xLabel = 180, lLabel = 3000, xChamp = 3240, lChamp = 1620, h = 330;
    // « 127.323954 micro» and the like: the results need more room than the
    // inputs, and the icon stands only beside the inputs.
    const double lResultat = 2400;
    etiquette("Label1", QString::fromUtf8("Impédance de charge en Ohms"), xLabel, 210, lLabel, h);
    m_TxtZCharge = champ("TxtZCharge", xChamp, 180, lChamp, h);
    etiquette("Label2", QString::fromUtf8("Fréquence de coupure en Hz"), xLabel, 600, lLabel, h);
    m_TxtFreq = champ("TxtFreq", xChamp, 570, lChamp, h);
    etiquette("Label3", "Self en Henry", xLabel, 1020, lLabel, h);
    m_TxtSelf = resultat("TxtSelf", xChamp, 990, lResultat, h, Couleurs::Cyan);
    etiquette("Label4", QString::fromUtf8("Capacité en Farad"), xLabel, 1410, lLabel, h);
    m_TxtCapa = resultat("TxtCapa", xChamp, 1380, lResultat, h, Couleurs::Cyan);

    // The icon is 600 wide and ends 180 short of the right edge, level with the inputs.
    image("ImageIcone", QString::fromUtf8(modele.icone), largeur - 780, 180, 600, 600);
    setIcone(QString::fromUtf8(modele.icone));
    image("ImageSchema", QString::fromUtf8(modele.schema), xLabel, 1890, 2500, 1583);

    const double xFormule = 2820;
    // Both formulas sit right of the schema, which starts at 180 and is 2500 wide, so it ends at
    // 2680. Each formula spans to 120 short of the right edge.
    for (const auto& [nom, texte, y] : {std::tuple{"LabelFormuleL", modele.formuleL, 2160.0},
                                        std::tuple{"LabelFormuleC", modele.formuleC, 2820.0}}) {
        QLabel* formule = etiquette(nom, QString::fromUtf8(texte), xFormule, y, largeur - xFormule - 120, 480);
        formule->setWordWrap(false);
        Police(formule, 13.5, true);
    }

    surChange(m_TxtZCharge, [this] { TxtZCharge_Change(); });
    surChange(m_TxtFreq, [this] { TxtFreq_Change(); });
}

void FiltreK::Form_Load()
{
    setCaption(QString::fromUtf8(m_modele.caption));
    m_TxtZCharge->setText("2500");
    m_TxtFreq->setText(QString::fromUtf8(m_modele.frequenceDefaut));
}

void FiltreK::TxtZCharge_Change()
{
    m_z = LectureSouple(m_TxtZCharge->text());
    Calculer();
}

void FiltreK::TxtFreq_Change()
{
    m_f = LectureSouple(m_TxtFreq->text());
    Calculer();
}

// The test is written as !(x > 0), so 0 and NaN are turned away too.
void FiltreK::Calculer()
{
    // A negative impedance or frequency has no filter; the last results stay.
    if (!(m_z > 0) || !(m_f > 0)) return;
    const double kPi = m_modele.facteurPi * Pi();
    // Example with k = 1, Z = 2500 Ω and F = 1000 Hz: L = 2500 / (π · 1000) ≈ 0.796 H and C = 1 /
    // (π · 2500 · 1000) ≈ 127 nF.
    const double l = m_z / (kPi * m_f);
    const double c = 1 / ((kPi * m_z) * m_f);
    if (!std::isfinite(l) || !std::isfinite(c) || l == 0 || c == 0) return;
    m_TxtSelf->setText(Multiplicateur(l));
    m_TxtCapa->setText(Multiplicateur(c));

    // The coil-turns window gets the inductance in the unit of its prefix
    // word, then the fixed coil dimensions; each change recomputes it.
    CalculNombreSpires* spires = Feuilles::de<CalculNombreSpires>();
    // The inductance is read back from the displayed text, so the coil window gets the value as
    // formatted, not l itself.
    const SelfEnUnite self = SelfPourSpires(m_TxtSelf->text());
    spires->choisirUnite(self.unite);
    spires->TxtS()->setText(self.valeur);
    spires->TxtF()->setText(QString::fromUtf8(m_modele.filSpires));
    spires->TxtD()->setText(QString::fromUtf8(m_modele.diametreSpires));
}
