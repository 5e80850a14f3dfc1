/*
 * Names the two currencies, each with an explicit 32-bit number.
 */
#pragma once

#include <cstdint>

namespace Game {

enum class CurrencyType : std::int32_t {
    Coin = 0,
    Gem = 1,
};

}  // namespace Game
