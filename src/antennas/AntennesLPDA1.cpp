/*
 * Builds and runs the LPDA design window: four horizontal bands of widgets placed in client twips,
 * one for each of steps 1–3 and a last one for the element browser. Field handlers keep member
 * values current (frequencies, Theta, Rho, R0, element diameter). Each Calculer button passes them
 * to its Lpda::CalculEtapeN call and stores what the next step needs: m_n and m_cotAlpha after
 * step 1, m_elements and m_z0 after step 2, m_metriques after step 3. The Suite and Retour buttons
 * only show and hide buttons, so which Calculer button is visible decides the step that can run
 * next. The browser's band is added to the window height only while the browser is reachable.
 */
#include "antennas/AntennesLPDA1.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/controles.h"
#include "common/messages.h"
#include "common/nombres.h"
#include "common/twips.h"
#include "common/verrou.h"

ONDARIC_FEUILLE(AntennesLPDA1)

namespace {

// Layout, in client twips: three input columns, the step buttons in a
// column at the right, one horizontal band a step and the browser below.
constexpr double XLibelle = 120, LLibelle = 3000, XChamp = 3180, LChamp = 960;
// Each column starts just past the one before it: 4260 = 3180 + 960 + 120, 6600 = 4260 + 2280 +
// 60, 8700 = 6600 + 2000 + 100, and 14280 = 8700 + 5400 + 180.
constexpr double XLibelleRes = 4260, LLibelleRes = 2280, XRes = 6600, LRes = 2000;
constexpr double XDessin = 8700, LDessin = 5400;
constexpr double XBouton = 14280, LBouton = 1320, HBouton = 380;
constexpr double HChamp = 330;
// Labels are centred on their field and tall enough for two lines, so that
// a longer text under a larger font wraps instead of being clipped.
constexpr double HauteLibelle = 420, DecalageLibelle = (HauteLibelle - HChamp) / 2;
// The tops of steps 2 and 3 and of the browser. The browser's band is 9600 − 7680 = 1920 twips
// tall, which BandeNavigateur adds to or takes from the window.
constexpr double YBande2 = 3840, YBande3 = 6120, YBande4 = 7680;
constexpr double LargeurClient = 15720, HauteurClient = 9600;
// Height of the browser's band, added to the window while it is shown.
constexpr double HauteurNavigateur = HauteurClient - YBande4;

// Background of the read-only result fields, passed to resultat and Verrouiller.
constexpr std::uint32_t FondResultat = 0xFFFFC0;
// Background shared by the help box and the hint notes.
constexpr std::uint32_t FondAide = 0xC0E0FF;

void montrer(std::initializer_list<QWidget*> w)
{
    for (QWidget* x : w) x->show();
}
void cacher(std::initializer_list<QWidget*> w)
{
    for (QWidget* x : w) x->hide();
}

// Both palette roles are set so that line edits (Base) and frames and labels (Window) take the
// same colour.
void fond(QWidget* w, std::uint32_t couleur)
{
    Colorer(w, QPalette::Base, couleur);
    Colorer(w, QPalette::Window, couleur);
}

// A read-only hint box in the picture column that never takes the focus. With no vertical scroll
// bar, any text taller than h is cut off.
QPlainTextEdit* note(QWidget* parent, const QString& nom, const QString& texte, double y, double h)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(nom);
    t->setGeometry(RectTwips(XDessin, y, LDessin, h));
    t->setPlainText(texte);
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
    // Gives the "\t" indents of the hint texts a short, fixed step.
    t->setTabStopDistance(24);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the hints fit whole
    fond(t, FondAide);
    return t;
}

} // namespace

AntennesLPDA1::AntennesLPDA1() : Feuille(Nom)
{
    // Opens on the three design steps; the browser's band is added below
    // them when the browser is reached.
    setZoneClient(LargeurClient, YBande4);
    setCaption(QStringLiteral("Eléments de base pour le calcul de la LPDA"));
    setIcone(QStringLiteral(":/pictures/antenneslpda1_icone.svg"));
    // Each step builds its own band; the grey rules are drawn once all four exist.
    construireEtape1();
    construireEtape2();
    construireEtape3();
    construireNavigateur();
    // Grey rules between the bands.
    auto separateur = [this](const QString& nom, double x, double y, double largeur) {
        Ligne* l = ligne(nom, x, y, x + largeur, y);
        l->setCouleur(0x808080);
        return l;
    };
    separateur(QStringLiteral("Line1"), 0, YBande2, LargeurClient);
    // Steps 2 and 3 share the boom picture: their line stops short of it.
    separateur(QStringLiteral("Line2"), 0, YBande3, XDessin - 120);
    // Step 3's rule over the button column only, to the right of the boom picture.
    separateur(QStringLiteral("Line4"), XBouton - 120, YBande3, LargeurClient - XBouton + 120);
    // Kept as a member because BandeNavigateur shows and hides it with the browser's band; the
    // window opens without that band.
    Line3 = separateur(QStringLiteral("Line3"), 0, YBande4, LargeurClient);
    Line3->hide();
}

// The label's top is raised by (420 − 330) / 2 = 45 twips, so its two-line box is centred on the
// 330-twip field. A locked field is a read-only result on the result background instead of an
// editable field.
QLineEdit* AntennesLPDA1::saisie(const QString& nom, const QString& libelle, double y, bool verrouille)
{
    etiquette(QStringLiteral("Lbl") + nom, libelle, XLibelle, y - DecalageLibelle, LLibelle, HauteLibelle);
    return verrouille ? resultat(nom, XChamp, y, LChamp, HChamp, FondResultat) : champ(nom, XChamp, y, LChamp, HChamp);
}

// Same centring as saisie, placed in the middle result column.
QLineEdit* AntennesLPDA1::sortie(const QString& nom, const QString& libelle, double y)
{
    etiquette(QStringLiteral("Lbl") + nom, libelle, XLibelleRes, y - DecalageLibelle, LLibelleRes, HauteLibelle);
    return resultat(nom, XRes, y, LRes, HChamp, FondResultat);
}

// The input rows are 420 twips apart (180, 600, 1020, 1440, 1860), and the outputs use the first
// three.
void AntennesLPDA1::construireEtape1()
{
    TxtFreqMin = saisie(QStringLiteral("TxtFreqMin"), QStringLiteral("Fréquence min en MHz"), 180);
    TxtFreqMax = saisie(QStringLiteral("TxtFreqMax"), QStringLiteral("Fréquence max en MHz"), 600);
    TxtTheta = saisie(QStringLiteral("TxtTheta"), QStringLiteral("Définition de Theta"), 1020);
    // Locked because TxtTheta_Change writes the optimum here.
    TxtRhoOpt = saisie(QStringLiteral("TxtRhoOpt"), QStringLiteral("Rho optimum"), 1440, true);
    TxtRho = saisie(QStringLiteral("TxtRho"), QStringLiteral("Définition de Rho"), 1860);
    // The two options are not grouped; OptRho_Click and OptRhoOpt_Click each clear the other one.
    OptRho = option(QStringLiteral("OptRho"), QStringLiteral("Rho"), XLibelle, 2250, 1000, HChamp);
    OptRhoOpt = option(QStringLiteral("OptRhoOpt"), QStringLiteral("Rho Optimum"), 1320, 2250, 1800, HChamp);

    auto* boite = new QFrame(this);
    boite->setObjectName(QStringLiteral("ShapeAide"));
    // The box spans label and field: 3180 + 960 − 120 = 4020 twips wide.
    boite->setGeometry(RectTwips(XLibelle, 2700, XChamp + LChamp - XLibelle, 1000));
    boite->setFrameShape(QFrame::Box);
    boite->setAutoFillBackground(true);
    fond(boite, FondAide);
    image(QStringLiteral("ImageAide"), QStringLiteral(":/pictures/antenneslpda1_aide.svg"), XLibelle + 90, 2900, 540,
          540);
    etiquette(QStringLiteral("Label10"), QStringLiteral("0.8 =< Theta =< 0.98"), XLibelle + 780, 2790, 3000, HChamp);
    etiquette(QStringLiteral("Label11"), QStringLiteral("0.05 =< Rho =< Rho Optimum"), XLibelle + 780, 3210, 3000,
              HChamp);

    TxtLonBoom = sortie(QStringLiteral("TxtLonBoom"), QStringLiteral("Longueur du boom en m"), 180);
    TxtNbrElements = sortie(QStringLiteral("TxtNbrElements"), QStringLiteral("Nombre d'éléments"), 600);
    TxtZt = sortie(QStringLiteral("TxtZt"), QStringLiteral("Stub Zt"), 1020);

    // Frame1 and the two notes share the same area. The frame runs from 60 to 3720, as do Text1
    // (60 + 1900 = 1960) and Text2 (2040 + 1680). Step 1's result swaps them, and the browser
    // swaps them back.
    Frame1 = cadre(QStringLiteral("Frame1"), QStringLiteral("Structure de la LPDA"), XDessin, 60, LDessin, 3660);
    image(QStringLiteral("ImageStructure"), QStringLiteral(":/pictures/antenneslpda1_structure.svg"), 90, 300,
          LDessin - 180, 3270, Frame1);

    Text1 = note(this, QStringLiteral("Text1"),
                 QStringLiteral("Si l'aérien est trop grand :\n"
                                "\taugmenter FreqMin\n"
                                "\tou réduire Rho\n"
                                "\tou réduire Theta\n"
                                "\n"
                                "Réduire Rho réduit L boom de façon prépondérante\n"),
                 60, 1900);
    Text2 = note(this, QStringLiteral("Text2"),
                 QStringLiteral("En HF, court-circuiter l'élément le plus long par une \n"
                                "épingle de 6\" (0,1524m) de longueur non pliée\n"
                                "\n"
                                "En VHF et UHF :  Zt = LambdaMax/8\n"),
                 2040, 1680);

    // The step buttons are 480 twips apart in the right column.
    BtnCalculer1 = bouton(QStringLiteral("BtnCalculer1"), QStringLiteral("Calculer"), XBouton, 240, LBouton, HBouton);
    BtnSuite1 = bouton(QStringLiteral("BtnSuite1"), QStringLiteral("Suite"), XBouton, 720, LBouton, HBouton);
    BtnRetour1 = bouton(QStringLiteral("BtnRetour1"), QStringLiteral("Retour"), XBouton, 1200, LBouton, HBouton);

    // Keys typed into the frequency fields are screened in eventFilter before the fields see them.
    TxtFreqMin->installEventFilter(this);
    TxtFreqMax->installEventFilter(this);
    // Edits that bypass the keys (pasting from the context menu, dropping
    // text) keep the stored frequencies up to date as well.
    connect(TxtFreqMin, &QLineEdit::textEdited, this, [this](const QString& t) { m_fmin = LectureSouple(t); });
    connect(TxtFreqMax, &QLineEdit::textEdited, this, [this](const QString& t) { m_fmax = LectureSouple(t); });
    surChange(TxtTheta, [this] { TxtTheta_Change(); });
    surChange(TxtRho, [this] { TxtRho_Change(); });
    connect(OptRho, &Option::Click, this, [this] { OptRho_Click(); });
    connect(OptRhoOpt, &Option::Click, this, [this] { OptRhoOpt_Click(); });
    connect(BtnCalculer1, &QPushButton::clicked, this, [this] { BtnCalculer1_Click(); });
    connect(BtnSuite1, &QPushButton::clicked, this, [this] { BtnSuite1_Click(); });
    connect(BtnRetour1, &QPushButton::clicked, this, [this] { BtnRetour1_Click(); });
}

void AntennesLPDA1::construireEtape2()
{
    const double y0 = YBande2;
    TxtRZero = saisie(QStringLiteral("TxtRZero"), QStringLiteral("R0"), y0 + 180);
    TxtDiamElement1 =
        saisie(QStringLiteral("TxtDiamElement1"), QStringLiteral("Diamètre du dernier élément mm"), y0 + 600);
    etiquette(QStringLiteral("Label15"),
              QStringLiteral("R0 conditionne l'espacement entre booms. Plus R0 est élevé, plus l'entre-axe des boom "
                             "est important. Le balun ramène à 50 Ohms."),
              XLibelle, y0 + 1050, XChamp + LChamp - XLibelle, 1140);

    TxtRhoPrime = sortie(QStringLiteral("TxtRhoPrime"), QStringLiteral("Rho'"), y0 + 180);
    TxtZ0 = sortie(QStringLiteral("TxtZ0"), QStringLiteral("Z0"), y0 + 600);
    // Empty until step 2 writes the balun text into it.
    LblBalun = etiquette(QStringLiteral("LblBalun"), QString(), XRes, y0 + 1020, LRes + 240, HChamp);
    Police(LblBalun, 0, true);
    Copiable(LblBalun);

    // The boom picture covers bands 2 and 3, 7680 − 3840 − 240 = 3600 twips tall, which is why the
    // band-3 rules stop at either side of it.
    image(QStringLiteral("ImageBooms"), QStringLiteral(":/pictures/antenneslpda1_booms.svg"), XDessin, y0 + 120,
          LDessin, YBande4 - y0 - 240);

    BtnCalculer2 = bouton(QStringLiteral("BtnCalculer2"), QStringLiteral("Calculer"), XBouton, y0 + 180, LBouton,
                          HBouton);
    BtnSuite2 = bouton(QStringLiteral("BtnSuite2"), QStringLiteral("Suite"), XBouton, y0 + 660, LBouton, HBouton);
    BtnRetour2 = bouton(QStringLiteral("BtnRetour2"), QStringLiteral("Retour"), XBouton, y0 + 1140, LBouton, HBouton);

    surChange(TxtRZero, [this] { TxtRZero_Change(); });
    surChange(TxtDiamElement1, [this] { TxtDiamElement1_Change(); });
    connect(BtnCalculer2, &QPushButton::clicked, this, [this] { BtnCalculer2_Click(); });
    connect(BtnSuite2, &QPushButton::clicked, this, [this] { BtnSuite2_Click(); });
    connect(BtnRetour2, &QPushButton::clicked, this, [this] { BtnRetour2_Click(); });
}

void AntennesLPDA1::construireEtape3()
{
    const double y0 = YBande3;
    TxtDiamExtBoom =
        saisie(QStringLiteral("TxtDiamExtBoom"), QStringLiteral("Diamètre  extérieur des booms en mm"), y0 + 165);
    etiquette(QStringLiteral("Label20"),
              QStringLiteral("Choix de la combinaison dimensions et espacement des booms pour obtenir cette "
                             "impédance"),
              XLibelle, y0 + 600, XChamp + LChamp - XLibelle, 840);

    TxtS = sortie(QStringLiteral("TxtS"), QStringLiteral("Entre-axes des booms"), y0 + 165);

    BtnCalculer3 = bouton(QStringLiteral("BtnCalculer3"), QStringLiteral("Calculer"), XBouton, y0 + 120, LBouton,
                          HBouton);
    BtnSuite3 = bouton(QStringLiteral("BtnSuite3"), QStringLiteral("Suite"), XBouton, y0 + 570, LBouton, HBouton);
    BtnRetour3 = bouton(QStringLiteral("BtnRetour3"), QStringLiteral("Retour"), XBouton, y0 + 1020, LBouton, HBouton);

    connect(BtnCalculer3, &QPushButton::clicked, this, [this] { BtnCalculer3_Click(); });
    connect(BtnSuite3, &QPushButton::clicked, this, [this] { BtnSuite3_Click(); });
    connect(BtnRetour3, &QPushButton::clicked, this, [this] { BtnRetour3_Click(); });
}

void AntennesLPDA1::construireNavigateur()
{
    const double y0 = YBande4;
    // Three columns 4140 twips apart, at x = 120, 4260 and 8400, each label 3900 wide.
    constexpr double L = 3900, Pas = 4140;
    LblDimBrin = etiquette(QStringLiteral("LblDimBrin"), QStringLiteral("Longueur des brins "), XLibelle, y0 + 240, L,
                           HChamp);
    LblEspacement = etiquette(QStringLiteral("LblEspacement"), QStringLiteral("Espacement des brins "),
                              XLibelle + Pas, y0 + 240, L, HChamp);
    LblDiametre = etiquette(QStringLiteral("LblDiamètre"), QStringLiteral("Diamètre du brin"), XLibelle + 2 * Pas,
                            y0 + 240, L, HChamp);
    TxtLongBrin = resultat(QStringLiteral("TxtLongBrin"), XLibelle, y0 + 660, 1800, HChamp, FondResultat);
    TxtEspacement = resultat(QStringLiteral("TxtEspacement"), XLibelle + Pas, y0 + 660, 1800, HChamp, FondResultat);
    TxtDiametre = resultat(QStringLiteral("TxtDiamètre"), XLibelle + 2 * Pas, y0 + 660, 1800, HChamp, FondResultat);
    for (QLabel* l : {LblDimBrin, LblEspacement, LblDiametre}) Copiable(l);
    // The element fields stay hidden until Afficher, so the browser never shows blank values.
    cacher({LblDimBrin, LblEspacement, LblDiametre, TxtLongBrin, TxtEspacement, TxtDiametre});
    // Stands in the place of the element fields until "Afficher" fills them.
    LblAideNavigateur = etiquette(QStringLiteral("LblAideNavigateur"),
                                  QStringLiteral("Cliquer sur « Afficher » pour parcourir les éléments, du plus long "
                                                 "au plus court : longueur, espacement et diamètre de chacun."),
                                  XLibelle, y0 + 450, 3 * Pas - 240, 2 * HChamp);
    LblAideNavigateur->hide();

    BtnAfficher = bouton(QStringLiteral("BtnAfficher"), QStringLiteral("Afficher"), XBouton, y0 + 90, LBouton,
                         HBouton);
    BtnPrecedent = bouton(QStringLiteral("BtnPrecedent"), QStringLiteral("Précédent"), XBouton, y0 + 510, LBouton,
                          HBouton);
    BtnSuivant = bouton(QStringLiteral("BtnSuivant"), QStringLiteral("Suivant"), XBouton, y0 + 930, LBouton, HBouton);
    BtnRetour4 = bouton(QStringLiteral("BtnRetour4"), QStringLiteral("Retour"), XBouton, y0 + 1350, LBouton, HBouton);

    connect(BtnAfficher, &QPushButton::clicked, this, [this] { BtnAfficher_Click(); });
    connect(BtnPrecedent, &QPushButton::clicked, this, [this] { BtnPrecedent_Click(); });
    connect(BtnSuivant, &QPushButton::clicked, this, [this] { BtnSuivant_Click(); });
    connect(BtnRetour4, &QPushButton::clicked, this, [this] { BtnRetour4_Click(); });
}

void AntennesLPDA1::Form_Load()
{
    // Opens on a typed Rho rather than the optimum.
    OptRhoOpt->setValue(false);
    OptRho->setValue(true);

    // Only the three Calculer buttons are left visible; the browser buttons wait for step 3's
    // Suite.
    cacher({BtnSuite1, BtnSuite2, BtnSuite3, BtnRetour1, BtnRetour2, BtnRetour3, BtnRetour4, BtnPrecedent,
            BtnSuivant, BtnAfficher, Text1, Text2});
    montrer({Frame1});
    BandeNavigateur(false);

    // Default design: 10–30 MHz, Theta 0.8, Rho 0.1, R0 150, element diameter 5 mm and boom
    // diameter 50 mm. Theta comes before Rho, since a Rho is tested against m_rhoOpt, which only
    // an accepted Theta sets.
    TxtFreqMin->setText(QStringLiteral("10"));
    TxtFreqMax->setText(QStringLiteral("30"));
    TxtTheta->setText(FormatGeneral(0.8));
    TxtRho->setText(FormatGeneral(0.1));
    TxtRZero->setText(QStringLiteral("150"));
    TxtDiamElement1->setText(QStringLiteral("5"));
    TxtDiamExtBoom->setText(QStringLiteral("50"));

    // A whole walk through the steps and back, so that the window opens
    // with every result of the default design filled in.
    for (QPushButton* b : {BtnCalculer1, BtnSuite1, BtnCalculer2, BtnSuite2, BtnCalculer3, BtnSuite3, BtnAfficher,
                           BtnRetour4, BtnRetour3, BtnRetour2, BtnRetour1})
        b->click();
}

// Only key presses on the two frequency fields are diverted; a true return stops the key reaching
// the field.
bool AntennesLPDA1::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        if (objet == TxtFreqMin) return TxtFreqMin_KeyPress(touche);
        if (objet == TxtFreqMax) return TxtFreqMax_KeyPress(touche);
    }
    return Feuille::eventFilter(objet, evenement);
}

bool AntennesLPDA1::TxtFreqMin_KeyPress(QKeyEvent* touche) { return ToucheFrequence(TxtFreqMin, touche, m_fmin); }

bool AntennesLPDA1::TxtFreqMax_KeyPress(QKeyEvent* touche) { return ToucheFrequence(TxtFreqMax, touche, m_fmax); }

// Every Backspace and every printable key is handled here and kept from the field. Digits and '.'
// are inserted at the caret, replacing any selection. Any other printable key, or multi-character
// text such as an input-method commit, is refused with a message.
bool AntennesLPDA1::ToucheFrequence(QLineEdit* champ, QKeyEvent* touche, double& valeur)
{
    if (touche->key() == Qt::Key_Backspace) {
        // Removes the last character wherever the caret stands.
        QString t = champ->text();
        if (!t.isEmpty()) {
            t.chop(1);
            champ->setText(t);
        }
        // The value is reread even when the field was already empty.
        valeur = LectureSouple(champ->text());
        return true;
    }
    const QString texte = touche->text();
    // Navigation, editing shortcuts, Enter and Tab are not characters to
    // test; the field handles them (textEdited keeps the value current).
    if (texte.isEmpty() || texte.at(0).unicode() < 0x20 || texte.at(0).unicode() == 0x7F) return false;

    const QChar c = texte.at(0);
    const bool numerique =
        texte.size() == 1 && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'));
    if (!numerique) {
        MsgBox(QStringLiteral("La saisie doit être exclusivement numérique"));
        return true;
    }
    // Stored after the key is in, so that step 2 sees what the field shows.
    champ->insert(texte);
    valeur = LectureSouple(champ->text());
    return true;
}

// A Theta that fails Lpda::ThetaAcceptable empties m_tau, so the steps get 0. m_rhoOpt keeps the
// optimum of the last accepted Theta.
void AntennesLPDA1::TxtTheta_Change()
{
    const double t = LectureSouple(TxtTheta->text());
    if (!Lpda::ThetaAcceptable(t)) {
        // Ignored without a message; the optimum and Rho stay as they are.
        m_tau.reset();
        return;
    }
    m_tau = t;
    m_rhoOpt = Lpda::RhoOptimum(t);
    TxtRhoOpt->setText(FormatBlanc(m_rhoOpt));
    // With the optimum chosen, Rho follows Theta.
    if (OptRhoOpt->Value()) {
        TxtRho->setText(FormatBlanc(m_rhoOpt));
        // The written text holds 15 digits; Rho is the optimum itself.
        m_sigma = m_rhoOpt;
    } else {
        // A typed Rho above the new optimum is out of range now.
        TxtRho_Change();
    }
}

// A Rho is kept only if Lpda::RhoAcceptable passes against the current optimum; otherwise the
// steps get 0.
void AntennesLPDA1::TxtRho_Change()
{
    const double r = LectureSouple(TxtRho->text());
    if (Lpda::RhoAcceptable(r, m_rhoOpt))
        m_sigma = r;
    else
        m_sigma.reset();
}

// Switching to a typed Rho unlocks the field and empties it, so a new value must be entered.
void AntennesLPDA1::OptRho_Click()
{
    OptRhoOpt->setValue(false);
    Verrouiller(TxtRho, false);
    TxtRho->setText(QString());
}

void AntennesLPDA1::OptRhoOpt_Click()
{
    OptRho->setValue(false);
    Verrouiller(TxtRho, true, FondResultat);
    // A Rho in range stays until Theta next changes. One the locked field
    // could not be corrected in (emptied, out of range) gives way to the
    // optimum of the Theta shown.
    if (!m_sigma && m_tau) {
        TxtRho->setText(FormatBlanc(m_rhoOpt));
        m_sigma = m_rhoOpt;
    }
}

void AntennesLPDA1::TxtRZero_Change() { m_r0 = LectureSouple(TxtRZero->text()); }

// Millimetres to inches: 5 mm gives 5 / 25.4 ≈ 0.19685. Step 2's elements are in feet, feet and
// inches.
void AntennesLPDA1::TxtDiamElement1_Change() { m_d = LectureSouple(TxtDiamElement1->text()) / 25.4; }

void AntennesLPDA1::Erreur(Lpda::Erreur e)
{
    MsgBox(Lpda::Message(e));
    // Only these two errors move the focus; all the others just show the message.
    if (e == Lpda::Erreur::ThetaManquant) TxtTheta->setFocus();
    if (e == Lpda::Erreur::RhoManquant) TxtRho->setFocus();
}

// Step 1 parses the frequency texts itself rather than trusting m_fmin and m_fmax.
void AntennesLPDA1::BtnCalculer1_Click()
{
    // A Theta or Rho out of range is a missing one (0) for the steps.
    const Lpda::Etape1 r =
        Lpda::CalculEtape1(TxtFreqMin->text(), TxtFreqMax->text(), m_tau.value_or(0), m_sigma.value_or(0));
    // A maximum not above the minimum is erased before the message is shown.
    if (r.erreur == Lpda::Erreur::FreqMaxPasSuperieure) TxtFreqMax->setText(QString());
    if (r.erreur != Lpda::Erreur::Aucune) {
        Erreur(r.erreur);
        return;
    }
    // Kept for step 2, which reads these members instead of the fields.
    m_fmin = r.fmin;
    m_fmax = r.fmax;
    m_cotAlpha = r.cotAlpha;
    m_n = r.n;

    // The hint notes take the structure picture's place from here until the browser.
    cacher({BtnCalculer1, Frame1});
    montrer({Text1, Text2});
    TxtLonBoom->setText(r.lonBoom);
    TxtZt->setText(r.zt);
    TxtNbrElements->setText(r.nbrElements);
    montrer({BtnRetour1, BtnSuite1});
}

void AntennesLPDA1::BtnCalculer2_Click()
{
    // Step 2 uses the frequency stored by step 1 or by a later edit, but the element count and
    // boom angle only from the last successful step 1.
    const Lpda::Etape2 r = Lpda::CalculEtape2(m_fmin, m_tau.value_or(0), m_sigma.value_or(0), m_r0, m_d,
                                              VersEntier(m_n), m_cotAlpha);
    if (r.erreur != Lpda::Erreur::Aucune) {
        Erreur(r.erreur);
        return;
    }
    // The step-2 tables and Z0 are what step 3 works from.
    m_elements = r.elements;
    m_z0 = r.z0;
    TxtRhoPrime->setText(r.txtRhoPrime);
    TxtZ0->setText(r.txtZ0);
    LblBalun->setText(r.balun);
    montrer({BtnSuite2, BtnRetour2});
    cacher({BtnCalculer2});
}

void AntennesLPDA1::BtnCalculer3_Click()
{
    const Lpda::Etape3 r = Lpda::CalculEtape3(TxtDiamExtBoom->text(), m_z0, m_elements);
    if (r.erreur != Lpda::Erreur::Aucune) {
        Erreur(r.erreur);
        return;
    }
    TxtS->setText(r.txtS);
    // The spacing warning does not stop the step: the metric tables are still stored and the
    // browser can show them.
    if (r.ecartementInsuffisant) MsgBox(QStringLiteral("Ecartement entre les tubes du boom insuffisant"));
    m_metriques = r.metriques;
    montrer({BtnSuite3, BtnRetour3});
    cacher({BtnCalculer3});
}

void AntennesLPDA1::BtnSuite1_Click()
{
    montrer({BtnCalculer2});
    cacher({BtnCalculer1, BtnRetour1, BtnSuite1});
}

void AntennesLPDA1::BtnSuite2_Click()
{
    montrer({BtnCalculer3});
    cacher({BtnCalculer2, BtnSuite2, BtnRetour2});
}

void AntennesLPDA1::BtnSuite3_Click()
{
    BandeNavigateur(true);
    montrer({BtnPrecedent, BtnSuivant, BtnAfficher, BtnRetour4, Frame1});
    cacher({BtnCalculer3, BtnRetour3, BtnSuite3, Text1, Text2});
    // The hint stands in for the element fields only until Afficher has been clicked since the
    // last Retour4.
    LblAideNavigateur->setVisible(TxtLongBrin->isHidden());
}

void AntennesLPDA1::BtnRetour1_Click()
{
    montrer({BtnCalculer1});
    cacher({BtnRetour1, BtnSuite1});
}

void AntennesLPDA1::BtnRetour2_Click()
{
    // Going back from step 2 returns straight to step 1's Calculer.
    montrer({BtnCalculer1});
    cacher({BtnCalculer2, BtnSuite2, BtnRetour2});
}

void AntennesLPDA1::BtnRetour3_Click()
{
    // Going back from step 3 shows step 2's Calculer and its Retour together.
    montrer({BtnCalculer2, BtnRetour2});
    cacher({BtnCalculer3, BtnSuite3, BtnRetour3});
}

void AntennesLPDA1::BtnRetour4_Click()
{
    // Hides the whole browser and drops its band, returning to step 3 with its Calculer and
    // Retour.
    montrer({BtnCalculer3, BtnRetour3});
    cacher({LblDimBrin, LblEspacement, LblDiametre, TxtLongBrin, TxtEspacement, TxtDiametre, BtnPrecedent,
            BtnSuivant, BtnAfficher, BtnRetour4});
    BandeNavigateur(false);
}

void AntennesLPDA1::BtnAfficher_Click()
{
    LblAideNavigateur->hide();
    montrer({LblDimBrin, LblEspacement, LblDiametre, TxtLongBrin, TxtEspacement, TxtDiametre});
    // Each Afficher restarts at element 0, the longest one according to the hint.
    m_index = 0;
    AfficherElement(m_index);
    montrer({BtnSuivant, BtnPrecedent, BtnRetour4});
}

void AntennesLPDA1::BtnPrecedent_Click()
{
    // Stops at the first element, with no wrap-around.
    if (m_index > 0) {
        --m_index;
        AfficherElement(m_index);
    }
}

void AntennesLPDA1::BtnSuivant_Click()
{
    // The browser walks the tables of the last step 3, whatever step 1 has
    // said since, and never reads past them.
    if (m_index < m_metriques.nombre() - 1) {
        ++m_index;
        AfficherElement(m_index);
    }
}

void AntennesLPDA1::AfficherElement(int i)
{
    // Guards the three tables, which are indexed directly below.
    if (i < 0 || i >= m_metriques.nombre()) return;
    LblDimBrin->setText(Lpda::LegendeLongueur(i));
    // Element 0 gets a blank spacing legend, though its spacing value is still written.
    LblEspacement->setText(i == 0 ? QString() : Lpda::LegendeEspacement(i));
    LblDiametre->setText(Lpda::LegendeDiametre(i));
    TxtLongBrin->setText(FormatBlanc(m_metriques.longueur[i]));
    TxtEspacement->setText(FormatBlanc(m_metriques.espacement[i]));
    TxtDiametre->setText(FormatBlanc(m_metriques.diametre[i]));
}

void AntennesLPDA1::BandeNavigateur(bool visible)
{
    // Acting only on a change keeps repeated calls from adding or removing the band twice; from
    // 7680, showing it gives 7680 + 1920 = 9600.
    if (visible == m_bandeNavigateur) return;
    m_bandeNavigateur = visible;
    Line3->setVisible(visible);
    // The browser hint goes with its band; BtnSuite3 decides whether it comes back.
    if (!visible) LblAideNavigateur->hide();
    // A maximised or minimised window keeps the size the user gave it.
    const QMdiSubWindow* cadre = cadreMdi();
    // With no MDI frame, only the rule and the hint change and the size stays as it is.
    if (!cadre || (cadre->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) return;
    setHeight(Height() + float(visible ? HauteurNavigateur : -HauteurNavigateur));
}
