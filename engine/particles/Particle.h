#pragma once

#include "engine/core/Math.h"

namespace Engine {

// One live particle, in the system's simulation space.
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    Color color = Color::white();
};

}  // namespace Engine
