#pragma once

#include <cstdint>

namespace Game {

// Only Melee and Ranged have level ladders; Boss marks boss templates.
enum class CharacterType : std::int32_t {
    Melee = 0,
    Ranged = 1,
    Boss = 2,
};

}  // namespace Game
