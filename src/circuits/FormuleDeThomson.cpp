/*
 * Solves the Thomson resonance relation for whichever of frequency, inductance or capacitance is
 * chosen, from the other two. Each of three rows pairs an option, a clickable formula image and a
 * field; picking a row sets m_mode and marks which field is computed. Each field edit converts its
 * text to SI units into m_F, m_L or m_C, then recomputes the chosen quantity and writes it back.
 * Choosing inductance also places and shows the turns-count window; the other choices hide it.
 */
#include "circuits/FormuleDeThomson.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "circuits/CalculNombreSpires.h"
#include "circuits/thomson.h"
#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"
#include "common/verrou.h"

ONDARIC_FEUILLE(FormuleDeThomson)

namespace {
// One row a quantity: its option, its formula and its field.
constexpr double HautRangee = 1170, PremiereRangee = 90, HautFormule = 990;
constexpr double XOption = 600, XFormule = 870, LargeurFormule = 3450;
constexpr double XChamp = 4440, LargeurChamp = 1800;

// Rows sit 1170 apart from 90: rows 0, 1 and 2 start at 90, 1260 and 2430.
double yRangee(int i) { return PremiereRangee + i * HautRangee; }
} // namespace

FormuleDeThomson::FormuleDeThomson() : Feuille(Nom)
{
    setZoneClient(6360, 3735);
    setCaption(QStringLiteral("Formule de Thomson"));
    const QString icone = QStringLiteral(":/pictures/formuledethomson_icone.svg");
    image(QStringLiteral("Picture1"), icone, 105, 150, 420, 420);
    setIcone(icone);

    struct Rangee {
        const char* option;
        const char* formule;
        const char* image;
        const char* champ;
        const char* nomLibelle;
        const char* libelle;
    };
    const Rangee rangees[] = {
        {"OptF", "ImageFormuleF", "formuledethomson_f", "TxtFreq", "LblFrequ", "Fréquence en MHz"},
        {"OptL", "ImageFormuleL", "formuledethomson_l", "TxtSelf", "Label12", "Inductance en µH"},
        {"OptC", "ImageFormuleC", "formuledethomson_c", "TxtCapa", "LblCapa", "Capacitance en pF"},
    };
    // Index order F, L, C is the one eventFilter relies on to match a formula image to its option.
    Option* options[3];
    QLineEdit* champs[3];
    for (int i = 0; i < 3; ++i) {
        const Rangee& r = rangees[i];
        const double y = yRangee(i);
        // The 300-high option is centred on the 990-high formula: y + (990 - 300) / 2 = y + 345.
        options[i] = option(QString::fromUtf8(r.option), QString(), XOption, y + (HautFormule - 300) / 2, 300, 300);
        m_formules[i] = image(QString::fromUtf8(r.formule),
                              QStringLiteral(":/pictures/%1.svg").arg(QString::fromUtf8(r.image)), XFormule, y,
                              LargeurFormule, HautFormule);
        // Lets eventFilter see presses on the image, so a click on a formula picks its row.
        m_formules[i]->installEventFilter(this);
        m_formules[i]->setCursor(Qt::PointingHandCursor);
        // The field level with the formula's fraction bar, its label above.
        etiquette(QString::fromUtf8(r.nomLibelle), QString::fromUtf8(r.libelle), XChamp, y + 60, LargeurChamp, 255)
            ->setWordWrap(false);
        // The field at y + 330 sits under its label at y + 60, which is 255 high.
        champs[i] = champ(QString::fromUtf8(r.champ), XChamp, y + 330, LargeurChamp, 345);
        champs[i]->setAlignment(Qt::AlignCenter);
    }
    m_OptF = options[0];
    m_OptL = options[1];
    m_OptC = options[2];
    m_TxtFreq = champs[0];
    m_TxtSelf = champs[1];
    m_TxtCapa = champs[2];

    connect(m_OptF, &Option::Click, this, &FormuleDeThomson::OptF_Click);
    connect(m_OptL, &Option::Click, this, &FormuleDeThomson::OptL_Click);
    connect(m_OptC, &Option::Click, this, &FormuleDeThomson::OptC_Click);
    surChange(m_TxtFreq, [this] { TxtFreq_Change(); });
    surChange(m_TxtSelf, [this] { TxtSelf_Change(); });
    surChange(m_TxtCapa, [this] { TxtCapa_Change(); });
}

void FormuleDeThomson::Form_Load()
{
    // Starts with frequency as the computed quantity.
    m_OptF->setValue(true);
    m_OptL->setValue(false);
    m_OptC->setValue(false);
}

bool FormuleDeThomson::eventFilter(QObject* objet, QEvent* evenement)
{
    // A press on formula i sets option i; the event is still passed on to Feuille afterwards.
    if (evenement->type() == QEvent::MouseButtonPress) {
        Option* options[] = {m_OptF, m_OptL, m_OptC};
        for (int i = 0; i < 3; ++i)
            if (objet == m_formules[i]) options[i]->setValue(true);
    }
    return Feuille::eventFilter(objet, evenement);
}

void FormuleDeThomson::OptF_Click()
{
    // Only the inductance choice keeps the turns-count window on screen.
    Feuilles::de<CalculNombreSpires>()->Hide();
    choisir(Mode::Frequence);
}

void FormuleDeThomson::OptL_Click()
{
    // Beside this window, 500 twips lower and 500 twips to its right; shown
    // again when another choice has hidden it.
    CalculNombreSpires* spires = Feuilles::de<CalculNombreSpires>();
    spires->setTop(Top() + 500);
    spires->setLeft(Left() + Width() + 500);
    spires->Show();
    choisir(Mode::Self);
    // Focus goes to the frequency field, an input in this mode.
    m_TxtFreq->setFocus();
}

void FormuleDeThomson::OptC_Click()
{
    Feuilles::de<CalculNombreSpires>()->Hide();
    choisir(Mode::Capacite);
    m_TxtFreq->setFocus();
}

void FormuleDeThomson::choisir(Mode mode)
{
    // Set before any recomputation, since Calculer switches on it.
    m_mode = mode;
    const std::pair<QLineEdit*, Mode> champs[] = {
        {m_TxtFreq, Mode::Frequence}, {m_TxtSelf, Mode::Self}, {m_TxtCapa, Mode::Capacite}};
    for (const auto& [champ, sonMode] : champs) {
        // Only the field of the chosen mode gets true; the other two get false.
        Verrouiller(champ, sonMode == mode, Couleurs::Creme, Couleurs::VertPale);
    }
}

void FormuleDeThomson::TxtFreq_Change()
{
    // The field reads in MHz: a text of 5 gives m_F = 5e6 Hz.
    m_F = LectureSouple(m_TxtFreq->text()) * 1e6;
    Calculer();
}

void FormuleDeThomson::TxtSelf_Change()
{
    // µH to H: a text of 10 gives m_L = 1e-5.
    m_L = LectureSouple(m_TxtSelf->text()) * 1e-6;
    Calculer();
}

void FormuleDeThomson::TxtCapa_Change()
{
    // pF to F: a text of 100 gives m_C = 1e-10.
    m_C = LectureSouple(m_TxtCapa->text()) * 1e-12;
    Calculer();
}

// Writing the result runs its field's change handler, which computes once
// more and writes the same text: the chain ends there.
void FormuleDeThomson::Calculer()
{
    switch (m_mode) {
    case Mode::Frequence:
        // When no value comes back, m_F and the field keep what they had.
        if (const auto F = FrequenceThomson(m_L, m_C)) {
            m_F = *F;
            // Shown in MHz again: m_F = 5.03e6 gives the text for 5.03.
            m_TxtFreq->setText(FormatGeneral(m_F / 1e6));
        }
        break;
    case Mode::Self:
        // The same helper serves L and C, taking the frequency and the other component.
        if (const auto L = ComplementThomson(m_F, m_C)) {
            m_L = *L;
            // H back to µH for display; the capacitance case scales F to pF with 1e12.
            m_TxtSelf->setText(FormatGeneral(1e6 * m_L));
        }
        break;
    case Mode::Capacite:
        if (const auto C = ComplementThomson(m_F, m_L)) {
            m_C = *C;
            m_TxtCapa->setText(FormatGeneral(1e12 * m_C));
        }
        break;
    }
}
