#pragma once

#include <cstdint>

namespace Game {

// What one entry of the starter pack gives.
enum class StarterPackItemType : std::int32_t {
    Currency = 0,
    Character = 1,
};

}  // namespace Game
