#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace Engine {

class Collider2D;

// Scene-wide 2D physics: the layer collision matrix and queries. Queries search every loaded
// scene's world, include triggers, skip disabled colliders, and see bodies where the last physics step
// (or SyncTransforms) left them. Results come in collider creation order, oldest first.
class Physics2D {
public:
    // Layers default to all colliding. Layers outside 0..31 are refused with a logged error.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // The oldest collider on `layerMask` overlapping the circle, or nullptr.
    static Collider2D* OverlapCircle(Vector2 point, float radius, std::uint32_t layerMask = LayerMask::Everything());
    // Every collider on `layerMask` overlapping the circle; `results` is cleared first. Returns the count.
    static int OverlapCircleAll(Vector2 point, float radius, std::uint32_t layerMask, std::vector<Collider2D*>& results);
    // The nearest collider on `layerMask` along the ray (a collider containing `origin` is hit at
    // distance 0); an empty hit when there is none.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                std::uint32_t layerMask = LayerMask::Everything());

    // Moves bodies and colliders to their transforms now, so queries see this frame's moves.
    static void SyncTransforms();
    // Runs one physics step of `dt` seconds with its trigger callbacks, outside the frame loop
    // (tools, benchmarks); the frame loop steps on its own at the fixed step.
    static void Simulate(float dt);
};

}  // namespace Engine
