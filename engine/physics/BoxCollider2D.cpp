/*
 * Checks and stores a box's side lengths and hands them to the shape that Collider2D places on a
 * body.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/geometry/Box2DMath.h"
#include "engine/physics/geometry/ColliderShape.h"

namespace Engine {

void BoxCollider2D::SetSize(Vector2 size) {
    if (!IsUsableExtent(size.x) || !IsUsableExtent(size.y)) {
        Log::Error("BoxCollider2D::SetSize: size " + FormatVector(size) + " on '" + name() +
                   "' needs two positive finite sides; keeping " + FormatVector(_size));
        return;
    }
    _size = size;
    // Comes after the store: for a collider on a body this rebuilds through BuildShape, which
    // reads _size.
    ShapeChanged();
}

bool BoxCollider2D::BuildShape(ColliderShape& shape) const { return shape.SetBox(offset(), _size); }

}  // namespace Engine
