#pragma once

#include <box2d/b2_math.h>

#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/geometry/PlanarAngleMemo.h"

class b2Body;

namespace Engine {

class Component;
class Transform;

// Past this distance from the origin float precision leaves nothing worth simulating, and Box2D's
// bounding boxes would stop being finite.
inline constexpr float kPhysicsMaxCoordinate = 1e6f;
// Smallest collider extent handed to Box2D: its polygon mass code asserts on slivers.
inline constexpr float kPhysicsMinExtent = 1e-3f;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 ToVector2(b2Vec2 v) { return {v.x, v.y}; }

inline bool IsUsableCoordinate(float v) { return std::isfinite(v) && std::fabs(v) <= kPhysicsMaxCoordinate; }
inline bool IsUsablePoint(Vector2 v) { return IsUsableCoordinate(v.x) && IsUsableCoordinate(v.y); }
// A radius, size or distance Box2D can take.
inline bool IsUsableExtent(float v) { return std::isfinite(v) && v > 0.f && v <= kPhysicsMaxCoordinate; }

std::string FormatVector(Vector2 v);

// Rotation of a transform about z, in radians.
float PlanarAngle(const Transform& transform);

// Pose of a transform in the plane (position and rotation about z). False, and `out` untouched, when
// the position or rotation is not finite or out of range.
bool ReadPlanarPose(const Transform& transform, b2Transform& out);

// Logs that `owner`'s object has a pose physics cannot take, once until the pose is good again
// (`refused` remembers).
void RefusePose(const Component& owner, bool& refused);

// Puts `body` at the pose of `owner`'s transform and into the simulation. A bad pose is refused: the
// body keeps its last pose. `memo` keeps the angle for a rotation that did not change.
void PlaceBodyAtTransform(b2Body& body, const Component& owner, PlanarAngleMemo& memo, bool& refused);

}  // namespace Engine
