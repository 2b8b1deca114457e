#pragma once
// A field that a choice of mode turns from an open input into a locked
// result and back: locked, it takes no keys and carries a pale background.

#include <cstdint>

#include "common/twips.h"

class QLineEdit;

void Verrouiller(QLineEdit* champ, bool verrouille, std::uint32_t fondVerrouille = Couleurs::Cyan,
                 std::uint32_t fondOuvert = Couleurs::Blanc);
