#pragma once

#include "game/battle/character/Character.h"

namespace Game {

class CharacterExtensions {
public:
    CharacterExtensions() = delete;

    // Same kind and same level: two such units merge into the next rung.
    static bool IsMergeable(const Character& unit, const Character& other) {
        return unit.config().type() == other.config().type() &&
               unit.config().level() == other.config().level();
    }
};

}  // namespace Game
