/*
 * High-pass filter window: a FiltreK built from one fixed model.
 */
#pragma once
#include "circuits/filtrek.h"

class FiltrePasseHaut : public FiltreK {
    Q_OBJECT
public:
    static constexpr const char* Nom = "FiltrePasseHaut";
    FiltrePasseHaut();
};
