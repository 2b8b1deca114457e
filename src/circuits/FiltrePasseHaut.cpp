/*
 * Registers the high-pass window and builds it from one fixed constant-k filter model, which gives
 * its title, its L and C formulas, its diagram and its icon.
 */
#include "circuits/FiltrePasseHaut.h"

ONDARIC_FEUILLE(FiltrePasseHaut)

namespace {
const ModeleFiltreK passeHaut{
    FiltrePasseHaut::Nom,
    "Filtre passe haut",
    6720, 3780,
    4,
    "L = Z / ( 4 * Pi * F )",
    "C = 1 / (4 * Pi *Z * F )",
    ":/pictures/filtrepassehaut_schema.svg",
    ":/pictures/filtrepassehaut_icone.svg",
    "10000",
    "1",
    "50",
};
} // namespace

FiltrePasseHaut::FiltrePasseHaut() : FiltreK(passeHaut) {}
