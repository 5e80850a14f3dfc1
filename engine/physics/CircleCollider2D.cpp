/*
 * Checks and stores a circle's radius and hands it to the shape that Collider2D places on a body.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/geometry/Box2DMath.h"
#include "engine/physics/geometry/ColliderShape.h"

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    if (!IsUsableExtent(radius)) {
        Log::Error("CircleCollider2D::SetRadius: radius " + std::to_string(radius) + " on '" + name() +
                   "' is not a positive finite length; keeping " + std::to_string(_radius));
        return;
    }
    _radius = radius;
    ShapeChanged();
}

// RefreshFixture constructs `shape` with the object's scale, so the radius goes in unscaled.
bool CircleCollider2D::BuildShape(ColliderShape& shape) const { return shape.SetCircle(offset(), _radius); }

}  // namespace Engine
