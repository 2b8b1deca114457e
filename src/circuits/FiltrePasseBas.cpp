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
    nullptr, // the wire diameter stays as the coil-turns window has it
    "1",
};
} // namespace

FiltrePasseBas::FiltrePasseBas() : FiltreK(passeBas) {}
