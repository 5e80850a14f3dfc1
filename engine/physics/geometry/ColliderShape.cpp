/*
 * Builds a circle or box in the body's frame and compares it with an already built shape. Each
 * setter works on locals and assigns _shape last, so a refused size or centre leaves the previous
 * shape in place.
 */
#include "engine/physics/geometry/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/geometry/Box2DMath.h"

namespace Engine {
namespace {

// Float noise from recomputing a placement through the transform hierarchy stays well below this.
constexpr float kShapeTolerance = 1e-4f;

bool Near(b2Vec2 a, b2Vec2 b) { return std::fabs(a.x - b.x) <= kShapeTolerance && std::fabs(a.y - b.y) <= kShapeTolerance; }

// Checked after scaling: a zero scale on one axis refuses a box, but not by itself a circle.
bool UsableSize(float v) { return std::isfinite(v) && v >= kPhysicsMinExtent && v <= kPhysicsMaxCoordinate; }

}  // namespace

bool ColliderShape::SetCircle(Vector2 center, float radius) {
    // A circle cannot stretch, so the larger axis scale wins: radius 0.5 under scale (2, -3)
    // becomes 1.5.
    float r = radius * std::max(std::fabs(_scale.x), std::fabs(_scale.y));
    b2Vec2 c = PlaceCenter(center);
    if (!UsableSize(r) || !IsUsablePoint(ToVector2(c))) return false;
    b2CircleShape circle;
    circle.m_p = c;
    circle.m_radius = r;
    _shape = circle;
    return true;
}

bool ColliderShape::SetBox(Vector2 center, Vector2 size) {
    float w = std::fabs(size.x * _scale.x), h = std::fabs(size.y * _scale.y);
    b2Vec2 c = PlaceCenter(center);
    if (!UsableSize(w) || !UsableSize(h) || !IsUsablePoint(ToVector2(c))) return false;
    b2PolygonShape box;
    // SetAsBox takes half extents: a 2 by 1 box passes 1 and 0.5.
    box.SetAsBox(w * 0.5f, h * 0.5f, c, _toBody.q.GetAngle());
    _shape = box;
    return true;
}

const b2Shape& ColliderShape::shape() const {
    return std::visit([](const auto& s) -> const b2Shape& { return s; }, _shape);
}

bool ColliderShape::Matches(const b2Shape& built) const {
    if (built.GetType() != shape().GetType()) return false;
    if (const auto* circle = std::get_if<b2CircleShape>(&_shape)) {
        const auto& other = static_cast<const b2CircleShape&>(built);
        return Near(circle->m_p, other.m_p) && std::fabs(circle->m_radius - other.m_radius) <= kShapeTolerance;
    }
    const auto& box = std::get<b2PolygonShape>(_shape);
    const auto& other = static_cast<const b2PolygonShape&>(built);
    if (box.m_count != other.m_count) return false;
    // Corners are compared by index, so a square turned 90 degrees does not match although it
    // covers the same area.
    for (int i = 0; i < box.m_count; ++i)
        if (!Near(box.m_vertices[i], other.m_vertices[i])) return false;
    return true;
}

}  // namespace Engine
