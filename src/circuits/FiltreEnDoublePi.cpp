#include "circuits/FiltreEnDoublePi.h"

#include <QLabel>
#include <QLineEdit>

#include "circuits/CalculNombreSpires.h"
#include "circuits/filtresbande.h"
#include "circuits/spires.h"
#include "common/messages.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(FiltreEnDoublePi)

namespace {
constexpr double HertzParMegahertz = 1000000;
constexpr const char* Icone = ":/pictures/filtreendoublepi_icone.svg";
} // namespace

FiltreEnDoublePi::FiltreEnDoublePi() : Feuille(Nom)
{
    setZoneClient(7080, 3945);

    QLabel* aide = etiquette("LabelAide", QStringLiteral("Entrer vos valeurs dans les champs sur fond vert"), 120,
                             45, 6840, 375);
    aide->setWordWrap(false);
    Police(aide, 12, true, Famille::Times);
    image("ImageIcone", Icone, 6360, 480, 600, 600);
    setIcone(Icone);

    // Inputs in two columns, the frequencies with their unit.
    const double h = 315;
    const auto entree = [&](const char* nom, const QString& libelle, double x, double y, double lLibelle) {
        QLineEdit* c = champLibelle(nom, libelle, x, y, lLibelle, 1050, h);
        Colorer(c, QPalette::Base, Couleurs::VertPale);
        return c;
    };
    m_TxtF0 = entree("TxtF0", QStringLiteral("Fréquence centrale"), 120, 465, 1800);
    m_TxtBP = entree("TxtBP", QStringLiteral("Bande passante"), 120, 840, 1800);
    etiquette("LblUniteF0", QStringLiteral("MHz"), 3030, 465, 500, h);
    etiquette("LblUniteBP", QStringLiteral("MHz"), 3030, 840, 500, h);
    m_TxtZin = entree("TxtZin", QStringLiteral("Z in en Ohms"), 3750, 465, 1500);
    m_TxtZout = entree("TxtZout", QStringLiteral("Z out en Ohms"), 3750, 840, 1500);

    // The schematic, then each result under the name it has there, in the
    // order of the parts from Z in to Z out. Until the first result the
    // fields show those names.
    image("ImageSchema", QStringLiteral(":/pictures/filtreendoublepi_schema.svg"), 120, 1230, 6840, 1440);
    const struct {
        const char* nom;
        QLineEdit*& champ;
    } resultats[] = {
        {"TxtC1", m_TxtC1}, {"TxtC2", m_TxtC2}, {"TxtL1", m_TxtL1},
        {"TxtC3", m_TxtC3}, {"TxtL2", m_TxtL2}, {"TxtC4", m_TxtC4},
    };
    const double lResultat = 1950, pasColonne = (6840 - lResultat) / 2;
    for (int i = 0; i < 6; ++i) {
        const QString nom = QString::fromUtf8(resultats[i].nom), repere = nom.mid(3);
        const double x = 120 + (i % 3) * pasColonne, y = 2715 + (i / 3) * 600;
        etiquette("Lbl" + repere, repere, x, y, lResultat, 240);
        QLineEdit* c = resultat(nom, x, y + 240, lResultat, h, Couleurs::JaunePale);
        c->setText(repere);
        resultats[i].champ = c;
    }

    surChange(m_TxtF0, [this] { TxtF0_Change(); });
    surChange(m_TxtBP, [this] { TxtBP_Change(); });
    surChange(m_TxtZin, [this] { TxtZin_Change(); });
    surChange(m_TxtZout, [this] { TxtZout_Change(); });
}

void FiltreEnDoublePi::Form_Load()
{
    setCaption(QStringLiteral("Filtre en douple Pi"));
    m_TxtF0->setText(FormatGeneral(7.1));
    m_TxtBP->setText("1");
    m_TxtZin->setText("50");
    m_TxtZout->setText("50");
}

void FiltreEnDoublePi::Calculer()
{
    // Each input in turn: an empty or zero field stops here silently, a
    // negative one with a message (only the first one is reported).
    const struct {
        QLineEdit* champ;
        double facteur;
    } entrees[] = {{m_TxtF0, HertzParMegahertz}, {m_TxtBP, HertzParMegahertz}, {m_TxtZin, 1}, {m_TxtZout, 1}};
    double v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = ValeurPositive(LectureSouple(entrees[i].champ->text()) * entrees[i].facteur);
        if (v[i] == 0) return;
    }
    // A bandwidth of 2·F0 or more has no lower band edge: the last results
    // stay, as they do for values out of range.
    const std::optional<DoublePi> d = CalculDoublePi(v[0], v[1], v[2], v[3]);
    if (!d) return;
    m_TxtC1->setText(Multiplicateur(d->c1));
    m_TxtC2->setText(Multiplicateur(d->c2));
    m_TxtL1->setText(Multiplicateur(d->l1));
    m_TxtC3->setText(Multiplicateur(d->c3));
    m_TxtL2->setText(Multiplicateur(d->l2));
    m_TxtC4->setText(Multiplicateur(d->c4));

    // The coil-turns window gets L1 in the unit of its prefix word, then the
    // fixed wire and inner diameters; each change recomputes it. The same
    // coil as the low-pass and high-pass filters hand over, 1 mm wire on a
    // 50 mm former, winds the microhenries of this filter in a few tens of
    // turns.
    CalculNombreSpires* spires = Feuilles::de<CalculNombreSpires>();
    const SelfEnUnite self = SelfPourSpires(m_TxtL1->text());
    spires->choisirUnite(self.unite);
    spires->TxtS()->setText(self.valeur);
    spires->TxtF()->setText("1");
    spires->TxtD()->setText("50");
}
