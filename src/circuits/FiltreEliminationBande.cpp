/*
 * Data of the band-stop window: caption, client size in twips, band-edge labels with defaults of
 * 5000 and 20000 Hz, its pictures and EliminationBande as its calculation, all handed to
 * FiltreBandeK.
 */
#include "circuits/FiltreEliminationBande.h"

ONDARIC_FEUILLE(FiltreEliminationBande)

namespace {
const ModeleFiltreBande eliminationBande{
    FiltreEliminationBande::Nom,
    "Filtre à élimination de bande",
    5625, 3570,
    "Fréquence de début en Hz",
    "Fréquence de fin en Hz",
    "5000",
    "20000",
    ":/pictures/filtreeliminationbande_schema.svg",
    ":/pictures/filtreeliminationbande_icone.svg",
    EliminationBande,
};
} // namespace

FiltreEliminationBande::FiltreEliminationBande() : FiltreBandeK(eliminationBande) {}
