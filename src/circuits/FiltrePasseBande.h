/*
 * Band-pass window: FiltreBandeK under its own name.
 */
#pragma once
#include "circuits/FiltreBandeK.h"

class FiltrePasseBande : public FiltreBandeK {
    Q_OBJECT
public:
    static constexpr const char* Nom = "FiltrePasseBande";
    FiltrePasseBande();
};
