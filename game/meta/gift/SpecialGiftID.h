#pragma once

namespace Game {

// What one special-gift reward adds to.
enum class SpecialGiftID : int {
    None = 0,
    Rocket = 1,
    Healing = 2,
    Ice = 3,
    KnockBack = 4,
    Gem = 5,
    Coin = 6,
};

}  // namespace Game
