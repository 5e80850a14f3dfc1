/*
 * Draws a random birth position and unit direction for a new particle, according to the shape's
 * kind.
 */
#include "engine/particles/ParticleShape.h"

#include <cmath>

#include "engine/core/Random.h"

namespace Engine {

namespace {
// Angles turn counter-clockwise from up: 0 gives (0, 1) and 90 gives (-1, 0).
Vector2 Direction(float degreesFromUp) {
    float r = degreesFromUp * Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}
}  // namespace

void ParticleShape::Sample(Vector2& position, Vector2& direction) const {
    switch (kind) {
        case Kind::Point:
            position = {};
            direction = Direction(Random::Range(0.f, 360.f));
            return;
        case Kind::Circle: {
            Vector2 p = Random::insideUnitCircle();
            // The direction below comes from the unscaled p, so a zero radius still gives an
            // outward one.
            position = p * radius;
            // Born at the very centre there is no "outwards": pick any direction.
            direction = p.sqrMagnitude() > 1e-8f ? p.normalized() : Direction(Random::Range(0.f, 360.f));
            return;
        }
        case Kind::Cone:
            // A zero radius or angle draws no random number.
            position = {radius > 0.f ? Random::Range(-radius, radius) : 0.f, 0.f};
            direction = Direction(angle > 0.f ? Random::Range(-angle, angle) : 0.f);
            return;
    }
}

}  // namespace Engine
