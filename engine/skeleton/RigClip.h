#pragma once

#include <string>

#include "engine/skeleton/RigMotion.h"

namespace Engine {

// A named animation of a rig: which procedural motion it plays and how long one pass lasts.
struct RigClip {
    std::string name;
    RigMotion motion = RigMotion::Idle;
    float length = 1.f;
};

}  // namespace Engine
