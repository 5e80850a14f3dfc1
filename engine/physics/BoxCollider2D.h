#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A rectangle centred on the offset, turned and scaled with the object.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return _size; }
    // Refused with a logged error unless both sides are positive and finite.
    void SetSize(Vector2 size);

protected:
    bool BuildShape(ColliderShape& shape) const override;

private:
    Vector2 _size{1.f, 1.f};
};

}  // namespace Engine
