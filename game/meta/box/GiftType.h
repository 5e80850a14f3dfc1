#pragma once

namespace Game {

// What one item of a gift-box bundle adds to.
enum class GiftType : int {
    BOOSTER = 0,
    COIN = 1,
    GEM = 2,
};

}  // namespace Game
