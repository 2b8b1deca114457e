/*
 * Band-stop window: FiltreBandeK under its own name.
 */
#pragma once
#include "circuits/FiltreBandeK.h"

class FiltreEliminationBande : public FiltreBandeK {
    Q_OBJECT
public:
    static constexpr const char* Nom = "FiltreEliminationBande";
    FiltreEliminationBande();
};
