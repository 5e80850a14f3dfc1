#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/geometry/PlanarAngleMemo.h"

class b2Body;

namespace Engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A simulated body for the colliders on its object and below it. Kinematic by default: it moves by
// its velocity or MovePosition and is not pushed by contacts. Moving its transform teleports it before
// the next step; after each step a moving body writes its pose back to the transform.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);

    // World position and rotation (degrees) of the body, or of the transform before it is simulated.
    Vector2 position() const;
    float rotation() const;

    // Units per second. A dynamic body's velocity also changes with its contacts.
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);

    // Moves the body to `position` with the next physics step (the last call before the step wins).
    // Ignored by static bodies.
    void MovePosition(Vector2 position);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool receivesFrameCallbacks() const override { return false; }

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    b2Body* body() const { return _body; }
    PhysicsWorld* world() const { return _world; }
    void CreateBody(PhysicsWorld& world);
    void DestroyBody();
    // Before a step: teleport to a moved transform.
    void SyncFromTransform();
    void Teleport();
    // Hands the velocities to Box2D for the bodies it integrates.
    void ShareMotionWithBox2D();
    // Before a step: a kinematic body moves by its velocity or to its MovePosition target; a dynamic
    // one gets the velocity that reaches the target.
    void Advance(float dt);
    // After a step: a dynamic body lands exactly on its target; a changed pose goes to the transform.
    void WriteBack();
    void Forget();

    void Capture(Collider2D* collider);
    void Release(Collider2D* collider);

    RigidbodyType2D _bodyType = RigidbodyType2D::Kinematic;
    Vector2 _velocity{};
    float _angularVelocity = 0.f;
    Vector2 _moveTarget{};
    bool _hasMoveTarget = false;
    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    // Colliders riding on this body, kept while it is disabled too (they are then out of the simulation).
    std::vector<Collider2D*> _colliders;
    // The transform as last synced with the body: its stamp and the pose both agreed on.
    std::uint64_t _stamp = 0;
    Vector2 _syncedPosition{};
    float _syncedAngle = 0.f;  // radians
    PlanarAngleMemo _angleMemo;
    bool _poseRefused = false;
};

}  // namespace Engine
