#include "antennas/AntennesTrappesCoaxiales.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <array>

#include "antennas/trappes.h"
#include "common/controles.h"
#include "common/messages.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(AntennesTrappesCoaxiales)

namespace {

constexpr double HauteurChamp = 300;
constexpr std::uint32_t FondResultat = 0xFFFFC0;

void colorer(QLabel* l, std::uint32_t couleur, bool gras = false)
{
    Colorer(l, QPalette::WindowText, couleur);
    if (gras) Police(l, 0, true);
}

} // namespace

AntennesTrappesCoaxiales::AntennesTrappesCoaxiales() : Feuille(QString::fromUtf8(Nom))
{
    setZoneClient(9450, 9030);
    setCaption(QStringLiteral("Calcul de trappes en coaxial"));
    setIcone(QStringLiteral(":/pictures/antennestrappescoaxiales_icone.svg"));

    // The cable list, then the user's own cable.
    QStringList cables;
    for (const CoaxTrappe& c : ListeCoaxTrappes()) cables << QString::fromUtf8(c.nom);
    cables << QStringLiteral("Personnel");
    etiquette(QStringLiteral("LblCoax"), QStringLiteral("Sélectionner un coaxial"), 120, 120, 2450, 255);
    LstCoax = liste(QStringLiteral("LstCoax"), 120, 375, 2300, 2800, cables);

    // Inputs, first in the tab order: the frequency. Labels above the
    // fields, which are wide enough for a capacitance to 15 digits.
    constexpr double x = 2600, lLibelle = 3400, lChamp = 2000;
    etiquette(QStringLiteral("LblFrequence"), QStringLiteral("Frequence de resonance MHz"), x, 120, lLibelle, 255);
    TxtFrequence = champ(QStringLiteral("TxtFrequence"), x, 375, lChamp, HauteurChamp);
    etiquette(QStringLiteral("LblOuEntrer"),
              QStringLiteral("ou entrer les valeurs de diamètre et de capacité par mètre"), x, 790, lLibelle, 480);
    etiquette(QStringLiteral("LblDiamCoax"), QStringLiteral("Diametre Coaxial  mm"), x, 1290, lLibelle, 255);
    TxtDiamCoax = champ(QStringLiteral("TxtDiamCoax"), x, 1545, lChamp, HauteurChamp);
    etiquette(QStringLiteral("LblCapacitParMetre"), QStringLiteral("pF/m"), x, 1920, lLibelle, 255);
    TxtCapacitParMetre = champ(QStringLiteral("TxtCapacitParMetre"), x, 2175, lChamp, HauteurChamp);
    etiquette(QStringLiteral("LblDiamMandrin"), QStringLiteral("Diametre mandrin mm"), x, 2620, lLibelle, 255);
    TxtDiamMandrin = champ(QStringLiteral("TxtDiamMandrin"), x, 2875, lChamp, HauteurChamp);

    BtnCalculer = bouton(QStringLiteral("BtnCalculer"), QStringLiteral("Calculer"), 4680, 2790, 1350, 470);
    Police(BtnCalculer, 12, true);

    image(QStringLiteral("ImageCoupe"), QStringLiteral(":/pictures/antennestrappescoaxiales_coupe.svg"), 6060,
          120, 3270, 3285);

    // Results: the electrical values on the left, the construction on the right.
    constexpr double y0 = 3650, pas = 400;
    constexpr double xG = 120, lgG = 2160, lcG = 1900;
    constexpr double xD = 4300, lgD = 4010, lcD = 1020;
    TxtReactanceInductive = resultatLibelle(QStringLiteral("TxtReactanceInductive"),
                                          QStringLiteral("Reatance inductive"), xG, y0, lgG, lcG, HauteurChamp, FondResultat);
    TxtReactanceCapacitive = resultatLibelle(QStringLiteral("TxtReactanceCapacitive"),
                                           QStringLiteral("ReactanceCapacitive"), xG, y0 + pas, lgG, lcG, HauteurChamp, FondResultat);
    TxtInductance = resultatLibelle(QStringLiteral("TxtInductance"), QStringLiteral("Inductance µH"), xG,
                                  y0 + 2 * pas, lgG, lcG, HauteurChamp, FondResultat);
    TxtCapacitance = resultatLibelle(QStringLiteral("TxtCapacitance"), QStringLiteral("Capacitance pF"), xG,
                                   y0 + 3 * pas, lgG, lcG, HauteurChamp, FondResultat);
    TxtNombreTours = resultatLibelle(QStringLiteral("TxtNombreTours"), QStringLiteral("Nombre de tours"), xG,
                                   y0 + 4 * pas, lgG, lcG, HauteurChamp, FondResultat);
    TxtLongueurBobinage = resultatLibelle(QStringLiteral("TxtLongueurBobinage"),
                                        QStringLiteral("Longueur du bobinage mm"), xD, y0, lgD, lcD, HauteurChamp, FondResultat);
    TxtLongueurCoaxial = resultatLibelle(QStringLiteral("TxtLongueurCoaxial"),
                                       QStringLiteral("Longueur de coax requise mm"), xD, y0 + pas, lgD, lcD, HauteurChamp, FondResultat);
    TxtLongueurEffective = resultatLibelle(QStringLiteral("TxtLongueurEffective"),
                                         QStringLiteral("Longueur electrique equivalente en mm"), xD,
                                         y0 + 2 * pas, lgD, lcD, HauteurChamp, FondResultat);
    TxtZ = resultatLibelle(QStringLiteral("TxtZ"), QStringLiteral("Impédance caractéristique"), xD, y0 + 3 * pas,
                         lgD, lcD, HauteurChamp, FondResultat);
    TxtVF = resultatLibelle(QStringLiteral("TxtVF"), QStringLiteral("Coefficient de vélocité"), xD, y0 + 4 * pas,
                          lgD, lcD, HauteurChamp, FondResultat);

    image(QStringLiteral("ImageCable"), QStringLiteral(":/pictures/antennestrappescoaxiales_cable.svg"), 120,
          5750, 9210, 1500);

    colorer(etiquette(QStringLiteral("LblNoteAmont"),
                      QStringLiteral("Le brin rayonnant en amont de la trappe doit être accordé avant la mise "
                                     "en place de cette dernière"),
                      120, 7380, 9210, 450),
            Couleurs::Rouge, true);
    colorer(etiquette(QStringLiteral("LblNoteAval"),
                      QStringLiteral("Le brin rayonnant suivant la trappe doit être raccourci de la longueur "
                                     "électrique équivalente de la trappe"),
                      120, 7860, 9210, 450),
            Couleurs::Bleu, true);
    LblReference = etiquette(QStringLiteral("LblReference"), QString(), 120, 8520, 9210, 300);
    colorer(LblReference, Couleurs::BleuFonce);

    for (QLineEdit* c : findChildren<QLineEdit*>()) c->setAlignment(Qt::AlignCenter);

    setTabOrder(TxtFrequence, LstCoax);
    setTabOrder(LstCoax, TxtDiamCoax);
    setTabOrder(TxtDiamCoax, TxtCapacitParMetre);
    setTabOrder(TxtCapacitParMetre, TxtDiamMandrin);
    setTabOrder(TxtDiamMandrin, BtnCalculer);

    surChange(TxtFrequence, [this] { TxtFrequence_Change(); });
    surChange(TxtDiamCoax, [this] { TxtDiamCoax_Change(); });
    surChange(TxtCapacitParMetre, [this] { TxtCapacitParMetre_Change(); });
    surChange(TxtDiamMandrin, [this] { TxtDiamMandrin_Change(); });
    connect(LstCoax, &Liste::Click, this, [this] { LstCoax_Click(); });
    connect(BtnCalculer, &QPushButton::clicked, this, [this] { BtnCalculer_Click(); });
}

void AntennesTrappesCoaxiales::Form_Load()
{
    // Nothing typed or clicked may get in before the window is ready: the
    // iteration below lets only the display and timers run while loading.
    m_chargement = true;
    QPointer<AntennesTrappesCoaxiales> moi(this);
    TxtFrequence->setFocus();
    TxtDiamCoax->setText(QString());
    TxtDiamMandrin->setText(QString());
    TxtCapacitParMetre->setText(QString());
    LstCoax->setListIndex(0);
    TxtFrequence->setText(FormatGeneral(7.1));
    TxtDiamMandrin->setText(QStringLiteral("50"));
    BtnCalculer->click();
    if (!moi || !estChargee()) return;
    LblReference->setText(QStringLiteral("Référence : The ARRL ANTENNA COMPENDIUM Vol.2 Ed.1989 p.100"));
    m_chargement = false;
}

void AntennesTrappesCoaxiales::TxtFrequence_Change() { Frequence = LectureSouple(TxtFrequence->text()); }

void AntennesTrappesCoaxiales::TxtDiamCoax_Change() { DiamCoax = LectureSouple(TxtDiamCoax->text()) / 25.4; }

void AntennesTrappesCoaxiales::TxtCapacitParMetre_Change()
{
    CapaParFt = LectureSouple(TxtCapacitParMetre->text()) * 0.3048;
}

void AntennesTrappesCoaxiales::TxtDiamMandrin_Change()
{
    DiamNoyau = LectureSouple(TxtDiamMandrin->text()) / 25.4;
}

void AntennesTrappesCoaxiales::LstCoax_Click()
{
    const int i = LstCoax->ListIndex();
    if (i < 0) return;
    if (i == LstCoax->ListCount() - 1) {
        // "Personnel": the user types the cable's own values.
        TxtDiamCoax->setText(QString());
        TxtDiamMandrin->setText(QString());
        TxtCapacitParMetre->setText(QString());
        return;
    }
    const CoaxTrappe& c = ListeCoaxTrappes().at(std::size_t(i));
    CapaParFt = c.pfParPied;
    DiamCoax = c.diametrePouces;
    Zcoax = c.z;
    VF = c.vf;
    TxtDiamCoax->setText(FormatGeneral(DiamCoax * 25.4));
    TxtCapacitParMetre->setText(FormatGeneral(CapaParFt / 0.3048));
    TxtZ->setText(FormatGeneral(Zcoax));
    TxtVF->setText(FormatGeneral(VF));
}

void AntennesTrappesCoaxiales::BtnCalculer_Click()
{
    // A press while the iteration runs would start a second one inside it.
    if (m_enCours) return;
    Calculer();
}

void AntennesTrappesCoaxiales::Calculer()
{
    if (TxtDiamMandrin->text().isEmpty() || TxtCapacitParMetre->text().isEmpty() || TxtDiamCoax->text().isEmpty()
        || TxtFrequence->text().isEmpty())
        return;
    const EntreesTrappe entrees{Frequence, CapaParFt, DiamCoax, DiamNoyau};
    if (!EntreesTrappeValides(entrees)) return;
    // What the fields read, to be compared after the passes: the stored
    // values would not do, since picking a cable of the same values as the
    // one shown stores the list's own, which may differ from the texts'
    // readings in the last digit while the texts stay as they were.
    auto lus = [this] {
        return std::array<double, 4>{LectureSouple(TxtFrequence->text()), LectureSouple(TxtDiamCoax->text()),
                                     LectureSouple(TxtCapacitParMetre->text()),
                                     LectureSouple(TxtDiamMandrin->text())};
    };
    const auto lusAuDepart = lus();

    const QString xlAvant = TxtReactanceInductive->text();
    const QString xcAvant = TxtReactanceCapacitive->text();
    const auto drapeaux = m_chargement ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
    QPointer<AntennesTrappesCoaxiales> moi(this);
    // The reactances are shown converging at the screen's own pace: the
    // fields are written (and so repainted) no more often than the screen
    // refreshes. The event loop runs before the first pass and then at
    // least every millisecond, so a click or a close is taken at once; a
    // turn of it at every one of hundreds of passes cost more than the
    // passes themselves.
    const QScreen* ecran = screen();
    const double hertz = ecran && ecran->refreshRate() > 0 ? ecran->refreshRate() : 60.0;
    const qint64 intervalle = qint64(1e9 / hertz);
    constexpr qint64 Reactivite = 1000000; // ns
    QElapsedTimer depuisImage, depuisBoucle;
    depuisImage.start();
    depuisBoucle.start();
    bool premierTour = true;
    double xlVu = 0, xcVu = 0;
    bool unPas = false;
    auto montrer = [&] {
        TxtReactanceInductive->setText(FormatGeneral(xlVu));
        TxtReactanceCapacitive->setText(FormatGeneral(xcVu));
    };
    m_enCours = true;
    const BilanTrappe bilan = CalculerTrappe(
        entrees,
        [&] {
            if (unPas && depuisImage.nsecsElapsed() >= intervalle) {
                montrer();
                depuisImage.restart();
            }
            if (!premierTour && depuisBoucle.nsecsElapsed() < Reactivite) return true;
            premierTour = false;
            // The user sees the reactances converge and may close the
            // window or pick a menu item meanwhile: that unloads it.
            QCoreApplication::processEvents(drapeaux);
            depuisBoucle.restart();
            return moi && moi->estChargee();
        },
        [&](double xl, double xc) {
            xlVu = xl;
            xcVu = xc;
            unPas = true;
        });
    if (!moi) return; // gone: nothing of it may be touched
    m_enCours = false;
    if (bilan.fin == FinTrappe::Interrompu) return;
    // Diverged, or computed for values that no field shows any more (the
    // user typed into a field or picked a cable while the passes ran): the
    // previous results stand, the reactances with them.
    if (bilan.fin == FinTrappe::Invalide || lus() != lusAuDepart) {
        TxtReactanceInductive->setText(xlAvant);
        TxtReactanceCapacitive->setText(xcAvant);
        return;
    }
    if (unPas) montrer();
    if (bilan.fin == FinTrappe::Limite) {
        MsgBox(bilan.message, Boutons::Ok);
        return;
    }
    const SortiesTrappe& s = bilan.sorties;
    TxtInductance->setText(s.inductance);
    TxtCapacitance->setText(s.capacitance);
    TxtNombreTours->setText(s.nombreTours);
    TxtLongueurBobinage->setText(s.longueurBobinage);
    TxtLongueurCoaxial->setText(s.longueurCoaxial);
    TxtLongueurEffective->setText(s.longueurEffective);
}
