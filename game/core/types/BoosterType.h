/*
 * Names the five boosters, each with an explicit 32-bit number.
 */
#pragma once

#include <cstdint>

namespace Game {

enum class BoosterType : std::int32_t {
    AttackSpeed = 0,
    Healing = 1,
    Rocket = 2,
    Ice = 3,
    KnockBack = 4,
};

}  // namespace Game
