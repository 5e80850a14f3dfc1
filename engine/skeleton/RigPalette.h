#pragma once

#include "engine/core/Math.h"

namespace Engine {

// The colours of a rig's parts; a skin is one whole palette.
struct RigPalette {
    Color body{0.23f, 0.43f, 0.65f};    // torso
    Color trim{0.85f, 0.86f, 0.88f};    // belt, helmet, shield rim, bow string
    Color skin{0.96f, 0.80f, 0.64f};    // head and hands
    Color limbs{0.18f, 0.30f, 0.48f};   // arms and legs
    Color weapon{0.78f, 0.80f, 0.84f};  // blade, barrel, shaft tip
    Color accent{0.98f, 0.80f, 0.20f};  // crown, hilt, orb, horns
    Color eyes{0.12f, 0.12f, 0.14f};
    Color cape{0.75f, 0.15f, 0.18f};
};

}  // namespace Engine
