#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <variant>

#include "engine/core/Math.h"

namespace Engine {

// A collider's Box2D shape in the frame of the body carrying it: applies the object's scale and the
// collider's placement on the body, and refuses shapes too small or too large for Box2D.
class ColliderShape {
public:
    // `scale` is the object's world scale; `toBody` maps the object's frame into the body's.
    ColliderShape(Vector2 scale, const b2Transform& toBody) : _scale(scale), _toBody(toBody) {}

    // Centre and size in the object's unscaled frame. False when the scaled shape is degenerate.
    bool SetCircle(Vector2 center, float radius);
    bool SetBox(Vector2 center, Vector2 size);

    const b2Shape& shape() const;
    // True when `built` is this shape up to float noise, so an unchanged collider keeps its fixture.
    bool Matches(const b2Shape& built) const;

private:
    b2Vec2 PlaceCenter(Vector2 center) const { return b2Mul(_toBody, b2Vec2(center.x * _scale.x, center.y * _scale.y)); }

    Vector2 _scale;
    b2Transform _toBody;
    std::variant<b2CircleShape, b2PolygonShape> _shape;
};

}  // namespace Engine
