#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Collider2D;

// The nearest hit of a ray; empty (false) when nothing was hit. `collider` stays valid until its
// object is destroyed.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};
    Vector2 normal{};
    float distance = 0.f;
    float fraction = 0.f;  // distance / the ray's length; 0 for a ray of unlimited length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
