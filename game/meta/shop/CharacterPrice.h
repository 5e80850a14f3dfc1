#pragma once

#include "game/core/types/CharacterData.h"

namespace Game {

// A unit the shop offers, by kind and level; the shop finds its template in the unit registry.
struct CharacterPrice {
    CharacterData character;
    // Authored beside the unit, not read by the shop.
    int extraPrice = 0;
};

}  // namespace Game
