#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A circle; its radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    // Refused with a logged error unless positive and finite.
    void SetRadius(float radius);

protected:
    bool BuildShape(ColliderShape& shape) const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
