#pragma once

namespace Game {

// What one step of the daily reward pays.
enum class DailyRewardType : int {
    Coin = 0,
    Character = 1,
    Gem = 2,
};

}  // namespace Game
