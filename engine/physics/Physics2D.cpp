/*
 * Checks the arguments of scene-wide physics calls, then passes them to the physics worlds and
 * merges what those return. Bad input is logged and gives a neutral answer (false, nullptr, 0 or
 * an empty hit) before any world is reached. Each query visits the worlds in turn, so order across
 * them is settled here: overlaps by creation index, rays by distance and then creation index.
 * Queries don't sync transforms themselves; call SyncTransforms first to see moves made since the
 * last step.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/geometry/Box2DMath.h"
#include "engine/physics/world/LayerCollisionMatrix.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/physics/world/PhysicsWorlds.h"

namespace Engine {
namespace {

// Rays of unlimited length stop here: twice the largest coordinate physics accepts.
constexpr float kMaxRayLength = 2.f * kPhysicsMaxCoordinate;

bool CheckLayers(const char* what, int a, int b) {
    auto valid = [](int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; };
    if (valid(a) && valid(b)) return true;
    Log::Error(std::string("Physics2D::") + what + ": layers " + std::to_string(a) + " and " + std::to_string(b) +
               " must both be in 0.." + std::to_string(LayerMask::kLayerCount - 1));
    return false;
}

bool CheckCircle(const char* what, Vector2 point, float radius) {
    // A zero radius tests the point itself.
    if (IsUsablePoint(point) && (radius == 0.f || IsUsableExtent(radius))) return true;
    Log::Error(std::string("Physics2D::") + what + ": circle at " + FormatVector(point) + " with radius " +
               std::to_string(radius) + " needs a finite position in range and a radius of 0 or more");
    return false;
}

void CollectOverlaps(Vector2 point, float radius, std::uint32_t layerMask, std::vector<Collider2D*>& out) {
    // Each world adds to `out`, so callers clear it beforehand.
    for (const auto& w : PhysicsWorlds::all()) w->OverlapCircle(ToB2(point), radius, layerMask, out);
}

bool Earlier(const Collider2D* a, const Collider2D* b) { return a->creationIndex() < b->creationIndex(); }

}  // namespace

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!CheckLayers("IgnoreLayerCollision", layerA, layerB)) return;
    // The matrix stores whether two layers collide, the opposite of `ignore`. Refilter follows so
    // that it works from the new entry.
    LayerCollisionMatrix::Set(layerA, layerB, !ignore);
    PhysicsWorlds::Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    // A refused pair answers false, the same as a pair that collides.
    if (!CheckLayers("GetIgnoreLayerCollision", layerA, layerB)) return false;
    return !LayerCollisionMatrix::Collides(layerA, layerB);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, std::uint32_t layerMask) {
    if (!CheckCircle("OverlapCircle", point, radius)) return nullptr;
    // Kept between calls to reuse its memory, so it still holds the last query's hits until
    // cleared.
    static std::vector<Collider2D*> s_hits;
    s_hits.clear();
    CollectOverlaps(point, radius, layerMask, s_hits);
    // Only the oldest hit is wanted, so one pass replaces the sort of OverlapCircleAll.
    auto first = std::min_element(s_hits.begin(), s_hits.end(), Earlier);
    return first == s_hits.end() ? nullptr : *first;
}

int Physics2D::OverlapCircleAll(Vector2 point, float radius, std::uint32_t layerMask,
                                std::vector<Collider2D*>& results) {
    results.clear();
    if (!CheckCircle("OverlapCircleAll", point, radius)) return 0;
    CollectOverlaps(point, radius, layerMask, results);
    std::sort(results.begin(), results.end(), Earlier);
    return int(results.size());
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
    const bool unlimited = distance == std::numeric_limits<float>::infinity();
    // Written as !(distance >= 0) so that NaN is refused along with negative distances.
    if (!IsUsablePoint(origin) || !IsUsablePoint(direction) || direction.sqrMagnitude() <= 0.f ||
        !(distance >= 0.f)) {
        Log::Error("Physics2D::Raycast: origin " + FormatVector(origin) + ", direction " + FormatVector(direction) +
                   " and distance " + std::to_string(distance) +
                   " need finite points, a non-zero direction and a distance of 0 or more");
        return {};
    }
    // Normalised so that distance counts world units whatever the direction's length: (3, 4)
    // becomes (0.6, 0.8).
    Vector2 unit = direction * (1.f / direction.magnitude());
    float length = std::min(distance, kMaxRayLength);
    RaycastHit2D best;
    for (const auto& w : PhysicsWorlds::all()) {
        RaycastHit2D hit = w->Raycast(ToB2(origin), ToB2(unit), length, layerMask);
        // On equal distances the older collider wins, so the order of the worlds doesn't decide
        // the result.
        if (hit && (!best || hit.distance < best.distance ||
                    (hit.distance == best.distance && Earlier(hit.collider, best.collider))))
            best = hit;
    }
    // The world measured the fraction against the capped length, which means nothing to a caller
    // who gave no limit.
    if (best && unlimited) best.fraction = 0.f;
    return best;
}

void Physics2D::SyncTransforms() { PhysicsWorlds::SyncTransforms(); }

void Physics2D::Simulate(float dt) {
    // Zero is refused too: Rigidbody2D::Advance divides by the step to reach a move target.
    if (!std::isfinite(dt) || dt <= 0.f) {
        Log::Error("Physics2D::Simulate: step " + std::to_string(dt) + " must be a positive number of seconds");
        return;
    }
    PhysicsWorlds::Step(dt);
}

}  // namespace Engine
