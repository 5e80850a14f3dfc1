#include "engine/physics/geometry/ShapeOverlap.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_shape.h>

namespace Engine {
namespace {

// The part of the shape's radius that is real geometry: a circle's radius, no polygon skin.
float SolidRadius(const b2Shape& shape) { return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.f; }

}  // namespace

bool ShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB) {
    if (a.GetType() == b2Shape::e_circle && b.GetType() == b2Shape::e_circle) {
        // Most pairs are two circles: a distance check spares GJK.
        const auto& ca = static_cast<const b2CircleShape&>(a);
        const auto& cb = static_cast<const b2CircleShape&>(b);
        float reach = ca.m_radius + cb.m_radius + 10.f * b2_epsilon;
        return b2DistanceSquared(b2Mul(xfA, ca.m_p), b2Mul(xfB, cb.m_p)) < reach * reach;
    }
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = false;  // distance between the cores; the solid radii are added below
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < SolidRadius(a) + SolidRadius(b) + 10.f * b2_epsilon;
}

}  // namespace Engine
