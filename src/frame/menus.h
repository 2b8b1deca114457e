#pragma once
// The main window's menu tree and, for each item, how its window is placed.
// Kept as data: the handlers all run the same few steps in different orders.

#include <QStringList>
#include <vector>

enum class Pas {
    Montrer,        // show W and bring it to the front
    Centrer,        // centre W on the main window (always last)
    Haut,           // W.Top
    Gauche,         // W.Left
    Largeur,        // W.Width
    Hauteur,        // W.Height
    MontrerSpires,  // show the coil-turns window
    SpiresHaut,     // coil-turns window's Top
    SpiresGauche,   // coil-turns window's Left
    PlacerDipole,   // the dipole and its coil-turns window, from the main size
    Defilement,     // a scroll bar of W takes a value
    IndexListe,     // a list of W selects an entry
};

struct Etape {
    Pas pas;
    float valeur = 0;
    const char* controle = nullptr;
};

struct ElementMenu {
    const char* nom;
    const char* texte;
    const char* fenetre; // nullptr for "Quitter"
    std::vector<Etape> etapes;
};

struct Menu {
    const char* nom;
    const char* texte;
    std::vector<ElementMenu> elements;
};

const std::vector<Menu>& ArbreDesMenus();

// The items whose window is in this build ("Quitter" aside): the ones the
// main window enables.
QStringList ElementsConstruits();

// The unload order of every child window.
const std::vector<const char*>& OrdreDeDechargement();

// The window that hosts the coil-turns calculation beside the filters.
inline constexpr const char* FenetreSpires = "CalculNombreSpires";
