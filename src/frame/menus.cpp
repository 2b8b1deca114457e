/*
 * Holds the menu tree as one static table and derives two views from it. Each menu lists its
 * items, and each item pairs its object name and caption with the window it opens and the ordered
 * steps that show and place that window. ElementsConstruits checks the tree against the windows
 * Feuilles reports as existing. OrdreDeDechargement lists the same windows in a separate, fixed
 * order for unloading.
 */
#include "frame/menus.h"

#include "common/feuille.h"

namespace {
using P = Pas;
// Steps that need no value: valeur stays 0 and controle stays null, the defaults of Etape.
const Etape Montrer{P::Montrer};
const Etape Centrer{P::Centrer};
// The commonest sequence, show then centre, shared by most items so each one doesn't spell it out.
const std::vector<Etape> MontrerCentrer{Montrer, Centrer};
} // namespace

// Built on the first call as a function-local static, which C++ initialises once even with
// concurrent callers. Every caller gets the same tree by reference, and it stays valid until the
// program ends.
const std::vector<Menu>& ArbreDesMenus()
{
    // Each item keeps its own order of steps, and the orders differ: RLCParallele sets its width
    // before showing and RLCSerie after, while FiltreEnDoublePi places its window before showing
    // it. Items that resize their window put the size steps before Centrer, as Gamma match does,
    // so the centring uses the final size. A step that acts on a control names it in its third
    // field, so Monostable's scroll bar HscrRes takes 434 and its list LstRes selects entry 1.
    // Quitter opens no window, so its window is null and it has no steps.
    static const std::vector<Menu> arbre = {
        {"MenuFinTravail", "Fin de travail", {{"MenuQuitter", "Quitter", nullptr, {}}}},
        {"mnuCalculAntennes",
         "Antennes",
         {
             {"mnuLPDA", "Antenne Log Périodique (LPDA)", "AntennesLPDA1", MontrerCentrer},
             {"mnuDipoleRaccourci", "Dipôle raccourci", "AntennesDipolesRaccourcis", {Montrer, {P::PlacerDipole}}},
             {"mnuDoubleQuad", "Double Quad", "DoubleQuad", MontrerCentrer},
             {"mnuGammaMatch", "Gamma match", "GammaMatch", {Montrer, {P::Hauteur, 7755}, {P::Largeur, 12240}, Centrer}},
             {"mnuHB9CV_HF", "HB9CV HF", "HB9CV_HF", MontrerCentrer},
             {"mnuHB9CV_VUSHF", "HB9CV VUSHF", "HB9CV_VUSHF", MontrerCentrer},
             {"mnuHighQLoop", "High Q Loop", "AntennesHighQLoop", MontrerCentrer},
             {"mnuTrappesCoaxiales", "Trappes en coaxial", "AntennesTrappesCoaxiales", MontrerCentrer},
         }},
        {"MenuCircuitsOscillants",
         "Circuits oscillants et Selfs",
         {
             {"MenuAdaptationImpedance", "Adaptation d'impédance", "Z1Z2", MontrerCentrer},
             {"MenuCircuitOscillant", "Circuits oscillants", "CircuitsOscillants", MontrerCentrer},
             {"MenuRLCparallele", "Circuits RLC Parallèles", "RLCParallele", {{P::Largeur, 8325}, Montrer, Centrer}},
             {"MenuRLCserie", "Circuit RLC Série", "RLCSerie", {Montrer, {P::Largeur, 9315}, Centrer}},
             {"MenuWireInductance", "Epingle", "WireInductance", MontrerCentrer},
             {"MenuThomson",
              "Formule de Thomson",
              "FormuleDeThomson",
              {Montrer, {P::Haut, 2000}, {P::Gauche, 1200}, {P::SpiresHaut, 5000}, {P::SpiresGauche, 7800},
               {P::MontrerSpires}}},
             {"mnuSelfNbSpires", "Nombre de spires d'une self", "CalculNombreSpires", MontrerCentrer},
             {"mnuCalculSelfSurTore", "Selfs sur tores", "CalculSurTores", MontrerCentrer},
             {"MenuStripLine", "Strip line", "StripLine", MontrerCentrer},
             {"mnuCalculsSurSelf", "Valeur d'une self", "CalculSelf", MontrerCentrer},
         }},
        {"MenuAccèsAuxApplications",
         "Condensateurs",
         {
             {"MenuCondensateursCMS", "Condensateurs CMS", "Cms", MontrerCentrer},
             {"MenuCondensateurFixe", "Condensateurs Fixes", "CondensateurFixe", MontrerCentrer},
             {"MenuCondensateurVariable", "Condensateurs Variables", "CondensateurVariable", MontrerCentrer},
             {"menuEnergieEmmagasinée", "Energie emmagasinée", "CondensateurEnergie", MontrerCentrer},
         }},
        {"MenuTimer555",
         "Le timer 555",
         {
             {"MenuAstable", "Astable", "Astable", {Montrer, {P::Largeur, 7245}, {P::Hauteur, 8400}, Centrer}},
             {"MenuMonostable",
              "Monostable",
              "Monostable",
              {Montrer, {P::Defilement, 434, "HscrRes"}, {P::Defilement, 10, "HscrCapa"}, {P::IndexListe, 1, "LstRes"},
               {P::IndexListe, 0, "LstCapa"}, Centrer}},
             {"MenuRapportCyclique",
              "Rapport cyclique variable",
              "RapportCyclique",
              {Montrer, {P::Hauteur, 8085}, {P::Largeur, 6555}, Centrer}},
         }},
        {"MenuDecibel", "Décibels", {{"MenuDécibels", "Décibels", "Decibels", MontrerCentrer}}},
        {"MenuFiltres",
         "Filtres",
         {
             {"menuFiltreEliminationDeBande",
              "Filtre à élimination de bande",
              "FiltreEliminationBande",
              {Montrer, {P::Haut, 2000}, {P::Gauche, 2000}, {P::MontrerSpires}, {P::SpiresHaut, 5000},
               {P::SpiresGauche, 8000}}},
             {"MenuFiltrePasseBasEnPi",
              "Filtre en Pi f(Ze, Zs, Q)",
              "FiltrePasseBasEnPi",
              {Montrer, {P::Haut, 2000}, {P::Gauche, 800}, {P::Hauteur, 7200}, {P::Largeur, 7500},
               {P::SpiresHaut, 3500}, {P::SpiresGauche, 8600}, {P::MontrerSpires}}},
             {"MenuFiltreEnDoublePi",
              "Filtre en double Pi",
              "FiltreEnDoublePi",
              {{P::Haut, 1500}, {P::Gauche, 3000}, Montrer, {P::SpiresHaut, 6000}, {P::SpiresGauche, 8300},
               {P::MontrerSpires}}},
             {"menuFiltrePasseBande",
              "Filtre passe-bande",
              "FiltrePasseBande",
              {Montrer, {P::Haut, 3000}, {P::Gauche, 2000}, {P::SpiresGauche, 8200}, {P::SpiresHaut, 6000},
               {P::MontrerSpires}}},
             {"menuFiltrePasseBas",
              "Filtre Passe-bas",
              "FiltrePasseBas",
              {Montrer, {P::Haut, 2000}, {P::Gauche, 3000}, {P::SpiresHaut, 7000}, {P::SpiresGauche, 8000},
               {P::MontrerSpires}}},
             // No show of the coil-turns window: the filter's first
             // calculation has loaded it, so it is already visible.
             {"MenuPasseHaut",
              "Filtre passe haut",
              "FiltrePasseHaut",
              {Montrer, {P::Haut, 2000}, {P::Gauche, 1500}, {P::SpiresGauche, 8500}, {P::SpiresHaut, 5000}}},
         }},
        {"MenuLignes",
         "Lignes",
         {
             {"mnuCoaxiauxSectionCarree", "Coaxiaux Section Carrée", "CoaxSectCarree", MontrerCentrer},
             {"mnuCoaxialeSectionCylindrique", "Coaxiale Section Cylindrique", "CoaxSectCyl", MontrerCentrer},
             {"mnuEchelleGrenouille", "Echelle à grenouille", "EchelleGrenouille", MontrerCentrer},
         }},
        {"mnuTransfo", "Transformateurs", {{"mnuCalcTransfo", "Calcul Transfo 500VA maxi", "Transformateur", MontrerCentrer}}},
        {"MenuPontDiviseur",
         "Ponts diviseurs",
         {
             {"MenuShunt", "Calculs de Shunts", "PDShunts", MontrerCentrer},
             {"MenuPontDeRésitances", "Pont de résistances avec charge", "PDResitancesParalleles", MontrerCentrer},
         }},
        {"MenuRubiquesEnVrac",
         "Rubiques en vrac",
         {
             {"MenuCoaxiauxCourants", "Coaxiaux Courants", "RVListeCoaxiaux", MontrerCentrer},
             {"MenuSectionDiametre", "Section vers diamètre", "SectionDiametre", MontrerCentrer},
             {"MenuUnitésDePression", "Unités de Pression", "RVConvUnitesPression", MontrerCentrer},
         }},
        {"MenuHelp", "?", {{"MenuLogiciel", "A propos", "Apropos", {Montrer, {P::Hauteur, 4035}, {P::Largeur, 8310}, Centrer}}}},
    };
    return arbre;
}

// Keeps an item when it names a window and Feuilles::existe finds that window. The name returned
// is the item's, not the window's: "mnuLPDA" is listed when "AntennesLPDA1" exists. The list
// follows the tree's order, menu by menu.
QStringList ElementsConstruits()
{
    QStringList l;
    // The null check comes before the lookup, so Quitter is dropped without one. Names are decoded
    // as UTF-8 because some carry accents, such as "MenuDécibels".
    for (const Menu& m : ArbreDesMenus())
        for (const ElementMenu& e : m.elements)
            if (e.fenetre && Feuilles::existe(QString::fromUtf8(e.fenetre))) l << QString::fromUtf8(e.nom);
    // Empty when none of the tree's windows exists.
    return l;
}

// Not the menu order. Each of the 42 windows named by the tree's items appears here exactly once.
// A window added to the tree is part of this order only once its name is added here as well.
const std::vector<const char*>& OrdreDeDechargement()
{
    static const std::vector<const char*> ordre = {
        "AntennesLPDA1",          "AntennesDipolesRaccourcis", "AntennesHighQLoop",   "AntennesTrappesCoaxiales",
        "Astable",                "Apropos",                   "CalculSelf",          "CalculNombreSpires",
        "CalculSurTores",         "CircuitsOscillants",        "Cms",                 "CoaxSectCarree",
        "CoaxSectCyl",            "CondensateurFixe",          "CondensateurEnergie", "CondensateurVariable",
        "Decibels",               "DoubleQuad",                "EchelleGrenouille",   "FiltreEliminationBande",
        "FiltreEnDoublePi",       "FiltrePasseHaut",           "FiltrePasseBas",      "FiltrePasseBasEnPi",
        "FiltrePasseBande",       "FormuleDeThomson",          "GammaMatch",          "HB9CV_HF",
        "HB9CV_VUSHF",            "Monostable",                "PDResitancesParalleles", "PDShunts",
        "RapportCyclique",        "RVConvUnitesPression",      "RVListeCoaxiaux",     "RLCParallele",
        "RLCSerie",               "SectionDiametre",           "StripLine",           "Transformateur",
        "WireInductance",         "Z1Z2",
    };
    return ordre;
}
