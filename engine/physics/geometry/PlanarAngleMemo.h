#pragma once

#include "engine/core/Math.h"

namespace Engine {

// The last planar angle worked out for a body's transform. Most moves keep the rotation: the same
// right vector, bit for bit, gives the same angles without another atan2 and sincos.
struct PlanarAngleMemo {
    Vector2 right{1.f, 0.f};
    float angle = 0.f;      // of `right`
    float bodyAngle = 0.f;  // `angle` through a Box2D rotation and back, as bodies are given it
};

}  // namespace Engine
