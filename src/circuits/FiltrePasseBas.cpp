#include "circuits/FiltrePasseBas.h"

ONDARIC_FEUILLE(FiltrePasseBas)

namespace {
const ModeleFiltreK passeBas{
    FiltrePasseBas::Nom,
    "Filtre passe-bas",
    6000, 3690,
    1,
    "L = Z / ( Pi * F )",
    "C = 1 / ( Pi *Z * F )",
    ":/pictures/filtrepassebas_schema.svg",
    ":/pictures/filtrepassebas_icone.svg",
    "3000",
    // A coil that can be wound: 1 mm wire on a 50 mm former, as for the
    // high-pass filter.
    "1",
    "50",
};
} // namespace

FiltrePasseBas::FiltrePasseBas() : FiltreK(passeBas) {}
