/*
 * Computes the inductance of a coil wound on a powdered-iron toroid and on a ferrite toroid. Two
 * identical groups of controls are stacked vertically and built from the Modeles table. Every
 * input stores its parsed value in its Groupe and then recomputes both groups through Calculer,
 * which hands them to InductanceTore. The turns field and its vertical scroll bar follow each
 * other, and the barreTenue flag stops the bar from writing back over a turn count that lies
 * outside its range. Form_Load fills in the defaults, and each write recomputes.
 */
#include "circuits/CalculSurTores.h"

#include <QLabel>
#include <QLineEdit>

#include "common/controles.h"
#include "common/nombres.h"
#include "common/twips.h"

ONDARIC_FEUILLE(CalculSurTores)

namespace {

// Holds everything that differs between the two groups: core kind, title, AL caption with its
// unit, picture, control names, and default AL and turns.
struct ModeleGroupe {
    Noyau noyau;
    const char* titre;
    const char* libelleAl;
    const char* image;
    const char* al;
    const char* ep;
    const char* diamInt;
    const char* diamExt;
    const char* spires;
    const char* barre;
    const char* inductance;
    const char* defautAl;
    const char* defautSpires;
};
// Entry i builds m_groupes[i] and supplies that group's defaults in Form_Load.
constexpr ModeleGroupe Modeles[] = {
    {Noyau::FerPulverise, "Tores à fer pulvérisé", "AL (µH par 100 tours)", "calculsurtores_ferpulverise",
     "TxtAlFerPulverise", "TxtEpFePul", "TxtDiamIntFerPul", "TxtDiamExtFerPul", "TxtSpiresFerPul",
     "VScrollSpiresFerPul", "TxtInductanceFerPul", "20", "100"},
    {Noyau::Ferrite, "Tores en ferrites", "AL (mH par 1000 tours)", "calculsurtores_ferrite", "TxtAlFerrite",
     "TxtEpFerrite", "TxtDiamIntFerrite", "TxtDiamExtFerrite", "TxtSpiresFerrite", "VScrollSpiresFerrite",
     "TxtInductanceFerrite", "120", "1000"},
};

// Vertical offset of the second group; the separating line is drawn just above it.
constexpr double HautGroupe = 2340;
constexpr double HautLibelle = 240, HautChamp = 315;
// The labels run a little beyond their fields.
constexpr double Colonne1 = 120, Colonne2 = 2580, LargeurDimension = 2280, LibelleDimension = 2460;
constexpr double ColonneSpires = 5100, LargeurSpires = 1260;
constexpr double ColonneResultat = 6900, LargeurResultat = 2355;

// Drops the first three characters of a control name and adds "Lbl" in front, so "TxtAlFerrite"
// becomes "LblAlFerrite".
QString nomLibelle(const char* champ) { return QStringLiteral("Lbl") + QString::fromUtf8(champ + 3); }

} // namespace

CalculSurTores::CalculSurTores() : Feuille(Nom)
{
    setZoneClient(9375, 4635);
    setCaption(QStringLiteral("Calcul des inductances sur tores"));

    // A field under its label, its value centred.
    const auto sousLibelle = [this](const char* nom, const char* libelle, double x, double y, double largeur,
                                    double largeurLibelle) {
        // Wrapping is turned off so the caption stays on one line even where it runs past its
        // field.
        etiquette(nomLibelle(nom), QString::fromUtf8(libelle), x, y, largeurLibelle, HautLibelle)->setWordWrap(false);
        QLineEdit* c = champ(QString::fromUtf8(nom), x, y + HautLibelle, largeur, HautChamp);
        c->setAlignment(Qt::AlignCenter);
        return c;
    };
    for (int i = 0; i < 2; ++i) {
        const ModeleGroupe& m = Modeles[i];
        Groupe& g = m_groupes[i];
        // The first group starts at 0 and the second at 2340.
        const double y0 = i * HautGroupe;
        g.noyau = m.noyau;
        Police(etiquette(QStringLiteral("LblTitre%1").arg(i + 1), QString::fromUtf8(m.titre), Colonne1, y0 + 75, 6000,
                         360),
               12, true);
        g.TxtAl = sousLibelle(m.al, m.libelleAl, Colonne1, y0 + 480, LargeurDimension, LibelleDimension);
        g.TxtEp = sousLibelle(m.ep, "Epaisseur du tore en mm", Colonne2, y0 + 480, LargeurDimension, LibelleDimension);
        g.TxtDiamInt = sousLibelle(m.diamInt, "Diamètre intérieur en mm", Colonne1, y0 + 1140, LargeurDimension,
                                   LibelleDimension);
        g.TxtDiamExt = sousLibelle(m.diamExt, "Diamètre extérieur en mm", Colonne2, y0 + 1140, LargeurDimension,
                                   LibelleDimension);
        g.TxtSpires = sousLibelle(m.spires, "Nombre de spires", ColonneSpires, y0 + 480, LargeurSpires, 1680);
        // 32767 at the top: moving the thumb up adds turns.
        g.VScrollSpires = defilement(QString::fromUtf8(m.barre), Qt::Vertical, ColonneSpires + LargeurSpires + 105,
                                     y0 + 480 + HautLibelle, 270, 1440, 32767, 0, 1, 10);
        etiquette(nomLibelle(m.inductance), QStringLiteral("Valeur d'inductance en H"), ColonneResultat, y0 + 480,
                  LargeurResultat, HautLibelle);
        g.TxtInductance = resultat(QString::fromUtf8(m.inductance), ColonneResultat, y0 + 480 + HautLibelle,
                                   LargeurResultat, HautChamp, Couleurs::JaunePale);
        g.TxtInductance->setAlignment(Qt::AlignCenter);
        image(QStringLiteral("ImageTore%1").arg(i + 1),
              QStringLiteral(":/pictures/%1.svg").arg(QString::fromUtf8(m.image)), ColonneResultat, y0 + 1140,
              LargeurResultat, 1020);

        // Pairs each field with the group member it feeds. The members live in m_groupes, so their
        // addresses stay valid for as long as the window exists.
        const std::pair<QLineEdit*, double*> valeurs[] = {
            {g.TxtAl, &g.AL}, {g.TxtEp, &g.epaisseur}, {g.TxtDiamInt, &g.diametreInterieur},
            {g.TxtDiamExt, &g.diametreExterieur}};
        // c and v are captured by value because the array valeurs ends with each loop pass.
        for (const auto& [c, v] : valeurs) surChange(c, [this, c, v] { TxtValeur_Change(c, *v); });
        // The turns field has its own handler because it also moves the scroll bar.
        surChange(g.TxtSpires, [this, &g] { TxtSpires_Change(g); });
        connect(g.VScrollSpires, &BarreDefilement::Change, this, [this, &g] { VScrollSpires_Change(g); });
    }
    Ligne* separation = ligne(QStringLiteral("LigneSeparation"), 0, HautGroupe - 30, 9375, HautGroupe - 30);
    separation->setEpaisseur(3);

    const QString icone = QStringLiteral(":/pictures/calculsurtores_icone.svg");
    image(QStringLiteral("Picture1"), icone, Colonne1, 4095, 420, 420);
    setIcone(icone);
}

void CalculSurTores::Form_Load()
{
    // Only the powdered-iron fields are given an explicit white background and black text.
    Groupe& fer = m_groupes[FerPulverise];
    for (QLineEdit* c : {fer.TxtAl, fer.TxtEp, fer.TxtDiamInt, fer.TxtDiamExt, fer.TxtSpires}) {
        Colorer(c, QPalette::Base, Couleurs::Blanc);
        Colorer(c, QPalette::Text, 0x000000);
    }
    // Both groups get a 23 mm inner diameter, a 36 mm outer diameter and a 15 mm thickness. Iron
    // starts at AL 20 with 100 turns, ferrite at AL 120 with 1000 turns.
    for (int i = 0; i < 2; ++i) {
        Groupe& g = m_groupes[i];
        g.TxtAl->setText(QString::fromUtf8(Modeles[i].defautAl));
        g.TxtDiamInt->setText(QStringLiteral("23"));
        g.TxtDiamExt->setText(QStringLiteral("36"));
        g.TxtSpires->setText(QString::fromUtf8(Modeles[i].defautSpires));
        g.TxtEp->setText(QStringLiteral("15"));
    }
}

void CalculSurTores::TxtValeur_Change(QLineEdit* champ, double& valeur)
{
    // valeur refers to the member of the group, so the value stored here is the one Calculer
    // reads.
    valeur = LectureSouple(champ->text());
    Calculer();
}

// The scroll bar follows the typed turns; when its position changes, it
// writes the turns back in tenths (12.36 becomes 12.4, while 12.34 stays as
// typed). Turns beyond its range hold it at its end and stay as typed.
void CalculSurTores::TxtSpires_Change(Groupe& g)
{
    g.spires = LectureSouple(g.TxtSpires->text());
    const PositionSpires p = PositionDesSpires(g.spires);
    // The flag is held only while setValue runs. For an out-of-range count it stops
    // VScrollSpires_Change from replacing the typed text with the bar's end position.
    g.barreTenue = !p.dansLaPlage;
    // When the count is in range and the position changes, the handler writes the count back in
    // tenths. That write runs this method again with the rounded value.
    g.VScrollSpires->setValue(p.position);
    g.barreTenue = false;
    Calculer();
}

void CalculSurTores::VScrollSpires_Change(Groupe& g)
{
    // The flag is set while the text is driving the bar, so nothing is written back.
    if (g.barreTenue) return;
    // Position 124 gives 12.4 turns, and this write runs TxtSpires_Change, which recomputes.
    g.TxtSpires->setText(FormatGeneral(g.VScrollSpires->Value() / 10.0));
}

void CalculSurTores::Calculer()
{
    // Both groups are recomputed even when only one of them changed.
    for (Groupe& g : m_groupes) {
        const ResultatTore r =
            InductanceTore(g.noyau, g.AL, g.spires, g.epaisseur, g.diametreInterieur, g.diametreExterieur);
        switch (r.etat) {
        case ResultatTore::Etat::Calcule: g.TxtInductance->setText(Multiplicateur(r.henries)); break;
        // SansResultat empties the field instead of keeping the last value.
        case ResultatTore::Etat::SansResultat: g.TxtInductance->clear(); break;
        case ResultatTore::Etat::Incomplet:
        case ResultatTore::Etat::Impossible: break; // the last result stays
        }
    }
}
