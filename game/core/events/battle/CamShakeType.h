#pragma once

#include <cstdint>

namespace Game {

// Camera shake presets; the value indexes the camera shake's preset list.
enum class CamShakeType : std::int32_t {
    BOSS_0_ATTACK_1 = 0,
    BOSS_0_ATTACK_2 = 1,
};

}  // namespace Game
