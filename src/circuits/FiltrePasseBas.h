/*
 * Low-pass window: FiltreK under its own name.
 */
#pragma once
#include "circuits/filtrek.h"

class FiltrePasseBas : public FiltreK {
    Q_OBJECT
public:
    static constexpr const char* Nom = "FiltrePasseBas";
    FiltrePasseBas();
};
