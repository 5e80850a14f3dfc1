#pragma once

#include "engine/core/Math.h"

namespace Engine {

// Where particles are born and which way they set off, in the system's local space (y-up).
struct ParticleShape {
    enum class Kind {
        Point,   // at the origin, in any direction
        Circle,  // anywhere inside `radius`, moving outwards
        Cone,    // along a base of width 2 * `radius`, up (+y) within `angle` degrees either side
    };

    Kind kind = Kind::Point;
    float radius = 0.f;
    float angle = 25.f;

    static constexpr ParticleShape Point() { return {Kind::Point, 0.f, 0.f}; }
    static constexpr ParticleShape Circle(float radius) { return {Kind::Circle, radius, 0.f}; }
    static constexpr ParticleShape Cone(float angleDeg, float radius = 0.f) {
        return {Kind::Cone, radius, angleDeg};
    }

    // A birth position and a unit direction, drawn from the engine generator.
    void Sample(Vector2& position, Vector2& direction) const;
};

}  // namespace Engine
