/*
 * Computes impedance, phase, a power text and, for some circuits, a resonance for one of seven R,
 * L, C circuits at one frequency. Each value field is read with the factor of its unit list into
 * hertz, ohms, henries or farads (m_F, m_R, m_L, m_C). Every change of a value, a unit or the
 * circuit kind ends in Calculer, which passes these values to CalculCircuit and writes the
 * results. The chosen circuit is kept as its list text and parsed again on each calculation.
 * Choosing a circuit locks the fields it does not use and shows only its schematic frame.
 */
#include "circuits/CircuitsOscillants.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <cstddef>

#include "circuits/oscillants.h"
#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"
#include "common/unites.h"
#include "common/verrou.h"

ONDARIC_FEUILLE(CircuitsOscillants)

namespace {

// Each unit is its text and its factor to the base unit. The table order is the list order, so
// Form_Load's list index 1 of unitesFreq is MHz, 1e6.
const Unite unitesFreq[] = {{"GHz", 1e9}, {"MHz", 1e6}, {"KHz", 1e3}, {"Hz", 1}};
const Unite unitesRes[] = {{"MOhms", 1e6}, {"KOhms", 1e3}, {"Ohms", 1}};
const Unite unitesInd[] = {{"mH", 1e-3}, {"µH", 1e-6}, {"nH", 1e-9}, {"pH", 1e-12}};
const Unite unitesCapa[] = {{"F", 1}, {"µF", 1e-6}, {"nF", 1e-9}, {"pF", 1e-12}};

// Both arrays run in frame order: frame i takes the i-th schematic file and the i-th title.
const char* const fichiersSchemas[] = {"rcserie",      "rcparallele",       "rlparallele", "rlcserie",
                                       "rlcparallele", "rlseriecparallele", "lcserie"};
const char* const titresSchemas[] = {"Circuit RC Série",     "Circuit RC Parallèle",
                                     "Circuit RL Parallèle", "Circuit RLC  Série",
                                     "Circuit RLC Parallèle", "Circuit RL Série C Parallèle",
                                     "Circuit LC Série"};

} // namespace

CircuitsOscillants::CircuitsOscillants() : Feuille(Nom)
{
    // Separating lines of the layout, solid or dashed.
    const auto trait = [this](const char* nom, bool pointille, double x, double y, double l) {
        // The line is drawn 30 twips below the y it is given.
        Ligne* t = ligne(QString::fromUtf8(nom), x, y + 30, x + l, y + 30);
        t->setPointille(pointille);
        t->setCouleur(pointille ? 0x6E6E6E : 0x464646);
    };
    setZoneClient(6525, 6165);
    setCaption(QStringLiteral("Circuits résonants"));

    // Circuit kind and its schematic.
    m_LstCalcul = liste("LstCalcul", 165, 180, 2400, 1710, TextesCircuits());
    // All seven frames share one rectangle; frmControl leaves at most one of them visible.
    for (int i = 0; i < 7; ++i) {
        m_frmCircuit[i] = cadre(NomIndice(QStringLiteral("frmCircuit"), i), QString::fromUtf8(titresSchemas[i]), 2745,
                                45, 3615, 2055);
        image(NomIndice(QStringLiteral("ImgCircuit"), i),
              QStringLiteral(":/pictures/circuitsoscillants_%1.svg").arg(QString::fromUtf8(fichiersSchemas[i])), 82,
              390, 3450, 1500, m_frmCircuit[i]);
    }
    trait("Line1", false, 105, 2160, 6315);

    // Inputs: two rows of two, value field beside its unit list.
    struct Entree {
        const char* champ;
        const char* liste;
        const char* etiquette;
        const char* legende;
        QStringList unites;
        double x, y;
    };
    // The resistance list has three units and gets a 735-twip list; the others have four and get
    // 945.
    const Entree entrees[] = {
        {"TxtFreq", "LstFreq", "LblFreq", "Fréquence en ...", TextesUnites(unitesFreq), 165, 2310},
        {"TxtRes", "LstRes", "LblRes", "Résitance en ...", TextesUnites(unitesRes), 3775, 2310},
        {"TxtInd", "LstInd", "LblInd", "Inductance en ...", TextesUnites(unitesInd), 165, 3510},
        {"TxtCapa", "LstCapa", "LblCapa", "Capacite en ...", TextesUnites(unitesCapa), 3775, 3510},
    };
    // The loop fills these local arrays, which are then copied into the named members.
    QLineEdit* champs[4];
    Liste* listes[4];
    for (int i = 0; i < 4; ++i) {
        const Entree& e = entrees[i];
        etiquette(e.etiquette, QString::fromUtf8(e.legende), e.x, e.y + 150, 1590, 255)->setWordWrap(false);
        champs[i] = champ(e.champ, e.x, e.y + 435, 1500, 330);
        champs[i]->setAlignment(Qt::AlignCenter);
        listes[i] = liste(e.liste, e.x + 1590, e.y, 1000, e.unites.size() == 3 ? 735 : 945, e.unites);
    }
    m_TxtFreq = champs[0];
    m_TxtRes = champs[1];
    m_TxtInd = champs[2];
    m_TxtCapa = champs[3];
    m_LstFreq = listes[0];
    m_LstRes = listes[1];
    m_LstInd = listes[2];
    m_LstCapa = listes[3];
    trait("Line2", true, 165, 3360, 2590);
    trait("Line4", true, 3775, 3360, 2590);
    image("Picture1", ":/pictures/circuitsoscillants_icone.svg", 2905, 3030, 720, 720);
    trait("Line3", false, 105, 4560, 6315);

    // Results.
    etiquette("LblImp", QStringLiteral("Impédance"), 165, 4680, 1800, 240);
    m_TxtImp = resultat("TxtImp", 165, 4935, 1800, 330);
    etiquette("LblDephase", QStringLiteral("Déphasage en °"), 2085, 4680, 1600, 240);
    m_TxtDephase = resultat("TxtDephase", 2085, 4935, 1600, 330);
    etiquette("LblPuiss", QStringLiteral("Puissance en Watts"), 3805, 4680, 2600, 240);
    m_TxtPuiss = resultat("TxtPuiss", 3805, 4935, 2600, 330);
    m_LblResonance = etiquette("LblResonance", QStringLiteral("Résonance"), 165, 5505, 1100, 240);
    m_TxtResonance = resultat("TxtResonance", 1300, 5460, 1800, 330);
    for (QLineEdit* r : {m_TxtImp, m_TxtDephase, m_TxtPuiss, m_TxtResonance}) r->setAlignment(Qt::AlignCenter);

    // Any edit of a value and any click on a unit or circuit list reaches Calculer.
    surChange(m_TxtFreq, [this] { TxtFreq_Change(); });
    surChange(m_TxtRes, [this] { TxtRes_Change(); });
    surChange(m_TxtInd, [this] { TxtInd_Change(); });
    surChange(m_TxtCapa, [this] { TxtCapa_Change(); });
    connect(m_LstFreq, &Liste::Click, this, [this] { LstFreq_Click(); });
    connect(m_LstRes, &Liste::Click, this, [this] { LstRes_Click(); });
    connect(m_LstInd, &Liste::Click, this, [this] { LstInd_Click(); });
    connect(m_LstCapa, &Liste::Click, this, [this] { LstCapa_Click(); });
    connect(m_LstCalcul, &Liste::Click, this, [this] { LstCalcul_Click(); });
}

void CircuitsOscillants::Form_Load()
{
    setCaption(QStringLiteral("Circuits résonants"));
    // The first circuit text is stored directly, so Calculer has a circuit to parse before any
    // click on the circuit list.
    m_circuit = TextesCircuits().first();
    // This is the same call that LstCalcul_Click makes with true for the fields a circuit leaves
    // unused.
    for (QLineEdit* c : {m_TxtRes, m_TxtInd, m_TxtCapa}) Verrouiller(c, false);
    m_LstFreq->setListIndex(1); // MHz
    // Each factor is set by hand to match the entry just selected in its list, e.g. index 1 of
    // unitesInd is µH, 1e-6.
    m_facteurFreq = 1e6;
    m_LstInd->setListIndex(1); // µH
    m_facteurInd = 1e-6;
    m_LstRes->setListIndex(2); // Ohms
    m_facteurRes = 1;
    m_LstCapa->setListIndex(2); // nF
    m_facteurCapa = 1e-9;
    m_F = 0;
    m_L = 0;
    m_C = 0;
    m_R = 0;
    m_LstCalcul->setListIndex(0);
}

void CircuitsOscillants::TxtFreq_Change()
{
    m_F = LectureSouple(m_TxtFreq->text()) * m_facteurFreq;
    // Example: "-5" in MHz gives -5e6, stored as 0, and Calculer then skips the calculation.
    if (m_F < 0) m_F = 0; // no negative frequency: as if none were typed
    Calculer();
}

void CircuitsOscillants::TxtRes_Change()
{
    m_R = LectureSouple(m_TxtRes->text()) * m_facteurRes;
    Calculer();
}

void CircuitsOscillants::TxtInd_Change()
{
    m_L = LectureSouple(m_TxtInd->text()) * m_facteurInd;
    Calculer();
}

void CircuitsOscillants::TxtCapa_Change()
{
    m_C = LectureSouple(m_TxtCapa->text()) * m_facteurCapa;
    Calculer();
}

// A unit change rescales the number already typed.
void CircuitsOscillants::LstFreq_Click()
{
    // The factor changes first and the field is then read again with it: "7" read in MHz is 7e6
    // Hz, and after picking KHz the same "7" is 7e3 Hz.
    PrendreFacteur(unitesFreq, m_LstFreq, m_facteurFreq);
    TxtFreq_Change();
}

void CircuitsOscillants::LstRes_Click()
{
    PrendreFacteur(unitesRes, m_LstRes, m_facteurRes);
    TxtRes_Change();
}

void CircuitsOscillants::LstInd_Click()
{
    PrendreFacteur(unitesInd, m_LstInd, m_facteurInd);
    TxtInd_Change();
}

void CircuitsOscillants::LstCapa_Click()
{
    PrendreFacteur(unitesCapa, m_LstCapa, m_facteurCapa);
    TxtCapa_Change();
}

void CircuitsOscillants::LstCalcul_Click()
{
    const QString texte = m_LstCalcul->Text();
    const std::optional<Circuit> circuit = CircuitDeTexte(texte);
    // A text that names no circuit leaves the previous circuit and its locked fields as they were.
    if (!circuit) return;
    m_circuit = texte;
    // A closed inductance or capacitance is emptied, so it reads 0 for the
    // next circuit; the resistance closed for "LC Série" keeps its value.
    const ChampsCircuit utiles = ChampsUtiles(*circuit);
    Verrouiller(m_TxtRes, !utiles.resistance);
    Verrouiller(m_TxtInd, !utiles.inductance);
    if (!utiles.inductance) m_TxtInd->clear();
    Verrouiller(m_TxtCapa, !utiles.capacite);
    if (!utiles.capacite) m_TxtCapa->clear();
    // The frame shown is the one at IndexCircuit of the parsed circuit, so it matches the circuit
    // just stored.
    frmControl(IndexCircuit(*circuit));
    Calculer();
}

void CircuitsOscillants::frmControl(int index)
{
    for (QGroupBox* f : m_frmCircuit) f->setVisible(false);
    // An index outside 0 to 6 leaves every frame hidden.
    if (index >= 0 && index < 7) m_frmCircuit[index]->setVisible(true);
}

void CircuitsOscillants::Calculer()
{
    QString puissance;
    // With no frequency, nothing is computed and the fields below show the last stored impedance
    // and phase again.
    if (m_F != 0) {
        const std::optional<Circuit> circuit = CircuitDeTexte(m_circuit);
        ResultatCircuit r;
        if (circuit) {
            r = CalculCircuit(*circuit, m_F, m_R, m_L, m_C);
            // Overflow, a negative R, L or C or a value that is not finite: the
            // previous results stay as they are.
            if (r.etat == ResultatCircuit::Etat::Impossible) return;
        }
        // The resonance is hidden first and shown again only when this result carries one.
        afficherResonance(false);
        // A result that is neither impossible nor computed keeps the previous m_Z and m_phi, but
        // the power text stays empty.
        if (circuit && r.etat == ResultatCircuit::Etat::Calcule) {
            m_Z = r.Z;
            m_phi = r.phi;
            if (r.puissance) puissance = QString::fromUtf8(TextePuissance);
            if (r.resonance) {
                m_TxtResonance->setText(TexteResonance(*r.resonance));
                afficherResonance(true);
            }
        }
    }

    // m_Z stays empty until a first result, so the field is blank until then.
    m_TxtImp->setText(m_Z ? Multiplicateur(*m_Z) : QString());
    // A phase of exactly 0 clears both the phase and the power fields, whatever the power text.
    if (m_phi != 0) {
        m_TxtDephase->setText(TexteDephasage(m_phi));
        m_TxtPuiss->setText(puissance);
    } else {
        m_TxtDephase->clear();
        m_TxtPuiss->clear();
    }
}

void CircuitsOscillants::afficherResonance(bool visible)
{
    m_LblResonance->setVisible(visible);
    m_TxtResonance->setVisible(visible);
}

