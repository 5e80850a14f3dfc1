#pragma once

#include <array>

#include "game/core/types/CharacterType.h"

namespace Game {

class CharacterTypeHelper {
public:
    CharacterTypeHelper() = delete;

    // Every kind in order; the encyclopedia builds its tabs from it.
    static constexpr std::array<CharacterType, 3> Types{CharacterType::Melee, CharacterType::Ranged,
                                                        CharacterType::Boss};
};

}  // namespace Game
