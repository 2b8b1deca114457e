/*
 * Data of the band-pass window: client size in twips, band-edge labels with defaults of 1000 and
 * 5000 Hz, its pictures and PasseBande as its calculation, handed to FiltreBandeK.
 */
#include "circuits/FiltrePasseBande.h"

ONDARIC_FEUILLE(FiltrePasseBande)

namespace {
const ModeleFiltreBande passeBande{
    FiltrePasseBande::Nom,
    "Filtre passe-bande",
    5880, 3810,
    "Fréquence d'ouverture en Hz",
    "Fréquence de coupure en Hz",
    "1000",
    "5000",
    ":/pictures/filtrepassebande_schema.svg",
    ":/pictures/filtrepassebande_icone.svg",
    PasseBande,
};
} // namespace

FiltrePasseBande::FiltrePasseBande() : FiltreBandeK(passeBande) {}
