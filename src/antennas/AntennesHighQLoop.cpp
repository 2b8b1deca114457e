/*
 * Designs a high-Q loop: six typed inputs and two lists feed one shared input record, m_entrees,
 * which CalculerLoop turns into geometry results and two blocks of operating figures, at the
 * lowest and at the highest frequency. Each input's handler tests its text and stores the value in
 * SI units, or 0 when refused. The button runs all eight handlers again before calculating, so the
 * record matches what is shown, and Form_Load sets the defaults then clicks it, so results show as
 * the window opens. The layout is written in pixels and turned into twips by T.
 */
#include "antennas/AntennesHighQLoop.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(AntennesHighQLoop)

namespace {
// Layout in pixels of the design, turned into client-area twips by T(): the
// window is dense, so it is drawn in an 8-point font.
constexpr double T(double pixels) { return pixels * 15; }
constexpr double Marge = 8;
constexpr double HautChamp = 20;
constexpr double PasLigne = 25;
// inputs
constexpr double EntreeChampX = 180, EntreeChampL = 46;
// geometry results; the inductance, written to 15 digits, gets a wider field
constexpr double GeoX = 232;
constexpr double GeoChampX = 376, GeoChampFin = 450;
constexpr double InductanceChampX = 332;
// picture: the drawing is 123 x 227
constexpr double SchemaX = 460, SchemaL = 123, SchemaH = 227;
// frequency blocks, right of the icon
constexpr double BlocX = 84, BlocFin = 583;
// Four columns across the block: (583 − 84) / 4 = 124.75 pixels each.
constexpr double BlocPas = (BlocFin - BlocX) / 4;
// Each field is 118.75 wide, leaving 6 pixels between neighbours.
constexpr double BlocChampL = BlocPas - 6;
// A block is 108 pixels tall: its second row of fields starts at 30 + 42 + 16 = 88 and is 20 high.
constexpr double BlocMinY = 254, BlocMaxY = 376;

// LectureStricte gives no value for a text it does not read; every handler counts that as refused.
std::optional<double> stricte(const QLineEdit* c) { return LectureStricte(c->text()); }

void centrer(QLineEdit* c) { c->setAlignment(Qt::AlignCenter); }
} // namespace

AntennesHighQLoop::AntennesHighQLoop() : Feuille(Nom)
{
    setZoneClient(8865, 7560);
    Police(this, 8);
    setIcone(":/pictures/antenneshighqloop_icone.svg");

    auto entree = [&](const QString& nom, const QString& texte, int ligne) {
        // Inputs stack 25 pixels apart from 8, so row 5 sits at 8 + 5 × 25 = 133; the label spans
        // 172 pixels up to the 46-wide field at 180.
        const double y = Marge + ligne * PasLigne;
        QLineEdit* c = champLibelle(nom, texte, T(Marge), T(y), T(EntreeChampX - Marge), T(EntreeChampL),
                                    T(HautChamp));
        centrer(c);
        return c;
    };
    TxtFreqMin = entree("TxtFreqMin", "Fréquence Mini en MHz", 0);
    TxtFreqMax = entree("TxtFreqMax", "Fréquence Maxi en MHz", 1);
    TxtDeltaFMin = entree("TxtDeltaFMin", "DeltaF Mini en KHz", 2);
    TxtDeltaFMax = entree("TxtDeltaFMax", "DeltaF Maxi en KHz", 3);
    TxtPuissance = entree("TxtPuissance", "Puissance utilisée en Watts", 4);
    TxtDiametreConducteur = entree("TxtDiametreConducteur", "Diamètre du conducteur (mm)", 5);

    // Five fractions and the four side counts show at once.
    constexpr double ListeY = 161, ListeL = 104, ListeH = 69;
    // The right list starts 10 pixels past the left one: 8 + 104 + 10 = 122.
    constexpr double ListeDroiteX = Marge + ListeL + 10;
    etiquette("LblLambdaSur", "Lambda sur ...", T(Marge), T(ListeY), T(ListeL), T(16));
    etiquette("LblNbreCotes", "Nombre de cotes", T(ListeDroiteX), T(ListeY), T(ListeL), T(16));
    const QStringList fractions{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
    LstLambdaSur = liste("LstLambdaSur", T(Marge), T(ListeY + 17), T(ListeL), T(ListeH), fractions);
    LstNbreCotes = liste("LstNbreCotes", T(ListeDroiteX), T(ListeY + 17), T(ListeL), T(ListeH),
                         {"3", "4", "6", "8"});

    auto geometrie = [&](const QString& nom, const QString& texte, int ligne, double champX) {
        const double y = Marge + ligne * PasLigne;
        // The label spans from GeoX to champX and the field from champX to 450: 74 pixels wide at
        // 376, 118 for the inductance at 332.
        QLineEdit* c = resultatLibelle(nom, texte, T(GeoX), T(y), T(champX - GeoX), T(GeoChampFin - champX),
                                       T(HautChamp), Couleurs::JaunePale);
        centrer(c);
        return c;
    };
    // The seven geometry rows use the same 25-pixel rows as the inputs on their left.
    TxtFreqMoy = geometrie("TxtFreqMoy", "Fréquence Moy en MHz", 0, GeoChampX);
    TxtLambdaMoy = geometrie("TxtLambdaMoy", "Lambda moy en m", 1, GeoChampX);
    TxtDeltaFMoy = geometrie("TxtDeltaFMoy", "DeltaF Moy en kHz", 2, GeoChampX);
    TxtLongueurCote = geometrie("TxtLongueurCote", "Longueur cote en cm", 3, GeoChampX);
    TxtRayon = geometrie("TxtRayon", "Rayon de la loop en cm", 4, GeoChampX);
    TxtSurface = geometrie("TxtSurface", "Surface de la loop en m²", 5, GeoChampX);
    TxtInductance = geometrie("TxtInductance", "Inductance en µH", 6, InductanceChampX);

    // The button sits below the seven geometry rows, at 8 + 7 × 25 + 10 = 193, as wide as label
    // and field together.
    BtnCalculer = bouton("BtnCalculer", "Calculer", T(GeoX), T(Marge + 7 * PasLigne + 10),
                         T(GeoChampFin - GeoX), T(32));

    image("PictureLoop", ":/pictures/antenneshighqloop_schema.svg", T(SchemaX), T(Marge), T(SchemaL),
          T(SchemaH));

    FreqMinChamps = blocFonctionnement("_FreqMin", "Fonctionnement à la fréquence minimum", BlocMinY);
    FreqMaxChamps = blocFonctionnement("_FreqMax", "Fonctionnement à la fréquence maximum", BlocMaxY);

    // The 64-pixel icon is centred between the top of the first block and the bottom of the
    // second: (254 + 376 + 108) / 2 = 369, minus 32.
    const double iconeY = (BlocMinY + BlocMaxY + 108) / 2 - 32;
    image("PictureIcone", ":/pictures/antenneshighqloop_icone.svg", T(Marge), T(iconeY), T(64), T(64));

    surChange(TxtFreqMin, [this] { TxtFreqMin_Change(); });
    surChange(TxtFreqMax, [this] { TxtFreqMax_Change(); });
    surChange(TxtDeltaFMin, [this] { TxtDeltaFMin_Change(); });
    surChange(TxtDeltaFMax, [this] { TxtDeltaFMax_Change(); });
    surChange(TxtPuissance, [this] { TxtPuissance_Change(); });
    surChange(TxtDiametreConducteur, [this] { TxtDiametreConducteur_Change(); });
    connect(LstNbreCotes, &Liste::Click, this, [this] { LstNbreCotes_Click(); });
    connect(LstLambdaSur, &Liste::Click, this, [this] { LstLambdaSur_Click(); });
    connect(BtnCalculer, &QPushButton::clicked, this, [this] { BtnCalculer_Click(); });
}

// Builds one operating block: a 3-wide dark-blue rule, a 12-point blue title, then eight result
// fields in a 4 by 2 grid. Every control name ends in the suffix so the two blocks get distinct
// names; the eight field pointers are returned for CalculerFminFmax.
AntennesHighQLoop::ChampsFonctionnement
AntennesHighQLoop::blocFonctionnement(const QString& suffixe, const QString& titre, double haut)
{
    Ligne* trait = ligne("Line" + suffixe, T(BlocX), T(haut + 1), T(BlocFin), T(haut + 1));
    trait->setEpaisseur(3);
    trait->setCouleur(Couleurs::BleuFonce);

    QLabel* entete = etiquette("LblTitre" + suffixe, titre, T(BlocX), T(haut + 5), T(BlocFin - BlocX), T(22));
    Police(entete, 12, true);
    Colorer(entete, QPalette::WindowText, Couleurs::Bleu);

    ChampsFonctionnement b{};
    struct Place {
        QLineEdit** champ;
        const char* nom;
        const char* texte;
    };
    // Each entry ties a field pointer in b to its base name and caption, so the loop below fills b
    // through the pointers.
    const Place places[] = {
        {&b.q, "TxtQ", "Q"},           {&b.xl, "TxtXL", "XL"},
        {&b.rr, "TxtRR", "RR"},        {&b.rl, "TxtRL", "RL"},
        {&b.vc, "TxtVC", "Vc"},        {&b.il, "TxtIL", "IL"},
        {&b.efficacite, "TxtNeta", "Efficacite"}, {&b.condensateur, "TxtCf", "Condensateur F"},
    };
    for (int i = 0; i < 8; ++i) {
        // i % 4 picks the column and i / 4 the row: i = 5 lands at x = 84 + 124.75 = 208.75, y =
        // haut + 72.
        const double x = BlocX + (i % 4) * BlocPas;
        const double y = haut + 30 + (i / 4) * 42;
        const QString nom = QString::fromLatin1(places[i].nom) + suffixe;
        // "TxtQ_FreqMin".mid(3) is "Q_FreqMin", so its label is "LblQ_FreqMin".
        QLabel* e = etiquette("Lbl" + nom.mid(3), places[i].texte, T(x), T(y), T(BlocChampL), T(15));
        e->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        QLineEdit* c = resultat(nom, T(x), T(y + 16), T(BlocChampL), T(HautChamp), Couleurs::JaunePale);
        centrer(c);
        *places[i].champ = c;
    }
    Police(b.condensateur, 0, true);
    return b;
}

void AntennesHighQLoop::Form_Load()
{
    setCaption("Calcul des High Q Loop");
    // No field sets the number of turns: it stays 1.
    m_entrees.nbreSpires = 1;
    TxtFreqMin->setText(FormatGeneral(3.5));
    TxtFreqMax->setText(FormatGeneral(10.15));
    TxtDeltaFMin->setText(FormatGeneral(4.2));
    TxtDeltaFMax->setText(FormatGeneral(7.6));
    LstNbreCotes->setListIndex(3);
    LstLambdaSur->setListIndex(9);
    TxtPuissance->setText("100");
    TxtDiametreConducteur->setText("22");
    // Clicking runs BtnCalculer_Click, so every result is filled from the defaults as the window
    // opens.
    BtnCalculer->click();
}

// Each field's test: a text that does not read as a number is refused like
// an out-of-range one. A refused text leaves its value at 0, which the
// calculation's guard refuses, so that no result comes from a value that its
// field no longer shows.

void AntennesHighQLoop::TxtFreqMin_Change()
{
    const auto f = stricte(TxtFreqMin);
    // "3.5" gives 3.5e6 Hz; zero, a negative or an unreadable text gives 0.
    m_entrees.freqMin = f && *f > 0 ? *f * 1e6 : 0;
}

void AntennesHighQLoop::TxtFreqMax_Change()
{
    const double f = LectureSouple(TxtFreqMax->text());
    const auto mini = stricte(TxtFreqMin);
    const auto valeur = stricte(TxtFreqMax);
    // Accepted only when the text reads both ways, is positive and lies above the lowest frequency
    // as that field reads now: the defaults 3.5 and 10.15 give 10.15e6 Hz, while an unreadable
    // lowest frequency refuses this one too.
    m_entrees.freqMax = f > 0 && mini && *mini < f && valeur ? *valeur * 1e6 : 0;
}

void AntennesHighQLoop::TxtDeltaFMin_Change()
{
    const auto d = stricte(TxtDeltaFMin);
    m_entrees.deltaFMin = d && *d > 0 ? *d * 1000 : 0;
}

void AntennesHighQLoop::TxtDeltaFMax_Change()
{
    const auto d = stricte(TxtDeltaFMax);
    const auto mini = stricte(TxtDeltaFMin);
    // The highest bandwidth must exceed the lowest strictly, so equal values are refused; the
    // defaults 4.2 and 7.6 give 7600 Hz.
    m_entrees.deltaFMax = d && mini && *d > *mini ? *d * 1000 : 0;
}

void AntennesHighQLoop::TxtPuissance_Change()
{
    const auto p = stricte(TxtPuissance);
    // "100" gives 100 W; a text that reads leniently but not strictly is refused.
    m_entrees.puissance = LectureSouple(TxtPuissance->text()) > 0 && p ? *p : 0;
}

void AntennesHighQLoop::TxtDiametreConducteur_Change()
{
    const auto d = stricte(TxtDiametreConducteur);
    // 22 mm gives 0.022 m.
    m_entrees.diametreConducteur = d && *d > 0 ? *d / 1000 : 0;
}

void AntennesHighQLoop::LstNbreCotes_Click()
{
    const auto n = LectureStricte(LstNbreCotes->Text());
    // An unreadable list text, as with no item chosen, stores 0; a read one is made whole by
    // VersEntier.
    m_entrees.nbreCotes = n ? VersEntier(*n) : 0;
}

void AntennesHighQLoop::LstLambdaSur_Click()
{
    const auto k = LectureStricte(LstLambdaSur->Text());
    m_entrees.lambdaSur = k ? VersEntier(*k) : 0;
}

void AntennesHighQLoop::BtnCalculer_Click()
{
    // Every test runs again on the texts shown now: the highest frequency
    // and bandwidth are tested against the lowest ones as they stand, so a
    // value refused earlier may pass now (2 MHz above a lowest frequency
    // since lowered to 1.8) and one accepted earlier may not.
    TxtFreqMin_Change();
    TxtFreqMax_Change();
    TxtDeltaFMin_Change();
    TxtDeltaFMax_Change();
    TxtPuissance_Change();
    TxtDiametreConducteur_Change();
    LstNbreCotes_Click();
    LstLambdaSur_Click();
    const auto r = CalculerLoop(m_entrees);
    // With no result, every result field keeps the text of the last accepted calculation.
    if (!r) return;
    TxtFreqMoy->setText(r->txtFreqMoy);
    TxtLambdaMoy->setText(r->txtLambdaMoy);
    TxtDeltaFMoy->setText(r->txtDeltaFMoy);
    TxtLongueurCote->setText(r->txtLongueurCote);
    TxtRayon->setText(r->txtRayon);
    TxtSurface->setText(r->txtSurface);
    TxtInductance->setText(r->txtInductance);
    CalculerFminFmax(*r);
}

void AntennesHighQLoop::CalculerFminFmax(const ResultatsLoop& r)
{
    // Each block of fields is paired with its texts, lowest frequency then highest, so one loop
    // fills both.
    const std::pair<const ChampsFonctionnement*, const TextesFonctionnement*> blocs[] = {
        {&FreqMinChamps, &r.txtMin}, {&FreqMaxChamps, &r.txtMax}};
    for (const auto& [c, t] : blocs) {
        c->q->setText(t->q);
        c->xl->setText(t->xl);
        c->rr->setText(t->rr);
        c->rl->setText(t->rl);
        c->vc->setText(t->vc);
        c->il->setText(t->il);
        c->efficacite->setText(t->efficacite);
        c->condensateur->setText(t->condensateur);
    }
}
