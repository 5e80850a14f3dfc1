#pragma once

#include "game/core/types/CharacterType.h"

namespace Game {

// Coin price of buying one more unit of a kind.
class CharacterPriceManager {
public:
    CharacterPriceManager() = delete;

    // base + increase x n + extra x (n - 1), n being the units of that kind bought so far; with none
    // bought yet the extra term comes off once. In single precision, as the shop shows it.
    static float GetPrice(CharacterType type);
};

}  // namespace Game
