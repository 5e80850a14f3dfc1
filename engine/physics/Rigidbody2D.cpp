/*
 * Keeps a Box2D body and its object's transform in step, in both directions. Before a step,
 * SyncFromTransform teleports the body if the transform's change stamp has moved on, and Advance
 * then moves a kinematic body or prepares a dynamic one for the solver. After the step, WriteBack
 * copies the pose to the transform and records the new stamp, so its own write isn't mistaken for
 * an outside move. Velocity and angular velocity are kept here as well, so they outlive the body.
 * Angles are degrees in this class and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/geometry/Box2DMath.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/physics/world/PhysicsWorlds.h"

namespace Engine {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Kinematic: break;
    }
    return b2_kinematicBody;
}

}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    // A static body holds no motion; the setters ignore it for the same reason.
    if (type == RigidbodyType2D::Static) {
        _velocity = {};
        _angularVelocity = 0.f;
        _hasMoveTarget = false;
    }
    if (_body) {
        _body->SetType(ToB2(type));
        // A body turning Dynamic needs the stored velocities now, since Box2D held none while it
        // slept as Kinematic.
        ShareMotionWithBox2D();
    }
}

Vector2 Rigidbody2D::position() const {
    // The body's pose wins while there is one, so a transform moved since the last sync doesn't
    // show here yet.
    return _body ? ToVector2(_body->GetPosition()) : transform()->position().xy();
}

float Rigidbody2D::rotation() const {
    return (_body ? _body->GetAngle() : PlanarAngle(*transform())) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!IsUsablePoint(velocity)) {
        Log::Error("Rigidbody2D::SetVelocity: " + FormatVector(velocity) + " on '" + name() +
                   "' is not finite or out of range; keeping " + FormatVector(_velocity));
        return;
    }
    if (_bodyType == RigidbodyType2D::Static) return;
    _velocity = velocity;
    // Without a body the value just waits; CreateBody hands it over.
    if (_body) ShareMotionWithBox2D();
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!IsUsableCoordinate(degreesPerSecond)) {
        Log::Error("Rigidbody2D::SetAngularVelocity: " + std::to_string(degreesPerSecond) + " on '" + name() +
                   "' is not finite or out of range");
        return;
    }
    if (_bodyType == RigidbodyType2D::Static) return;
    _angularVelocity = degreesPerSecond;
    if (_body) ShareMotionWithBox2D();
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!IsUsablePoint(position)) {
        Log::Error("Rigidbody2D::MovePosition: " + FormatVector(position) + " on '" + name() +
                   "' is not finite or out of range; not moving");
        return;
    }
    if (_bodyType == RigidbodyType2D::Static) return;
    // Only noted here: the next Advance uses it in place of the velocity, and a later call before
    // then replaces it.
    _moveTarget = position;
    _hasMoveTarget = true;
}

void Rigidbody2D::OnEnable() { PhysicsWorlds::ForObject(*gameObject()).Add(*this); }

void Rigidbody2D::OnDisable() {
    if (_world) _world->Remove(*this, TriggerDelivery::Now);
}

void Rigidbody2D::OnDestroy() {
    // Its colliders look for another body further up, or stand as static ones.
    std::vector<Collider2D*> riders;
    riders.swap(_colliders);
    for (Collider2D* c : riders) {
        // Cleared first, so that Attach has no old body to release and simply captures the next
        // one it finds.
        c->_rigidbody = nullptr;
        if (c->_world) c->Attach();
    }
}

void Rigidbody2D::CreateBody(PhysicsWorld& world) {
    b2BodyDef def;
    def.type = ToB2(_bodyType);
    def.enabled = false;  // until it has a good pose
    _world = &world;
    _body = world.box2d().CreateBody(&def);
    ShareMotionWithBox2D();
    Teleport();
}

void Rigidbody2D::DestroyBody() {
    if (_body) _world->box2d().DestroyBody(_body);
    _body = nullptr;
    _world = nullptr;
    // A target left over would make the body jump when it is created again.
    _hasMoveTarget = false;
}

void Rigidbody2D::ShareMotionWithBox2D() {
    if (_bodyType == RigidbodyType2D::Kinematic) {
        // Kinematic bodies move themselves (Advance) and sleep in Box2D: its island solver would spend
        // most of a step on per-body bookkeeping for them, and would cap their travel per step.
        _body->SetAwake(false);
        return;
    }
    _body->SetLinearVelocity(ToB2(_velocity));
    _body->SetAngularVelocity(_angularVelocity * Mathf::Deg2Rad);
}

void Rigidbody2D::SyncFromTransform() {
    if (transform()->changeStamp() != _stamp) Teleport();
}

void Rigidbody2D::Teleport() {
    _stamp = transform()->changeStamp();
    PlaceBodyAtTransform(*_body, *this, _angleMemo, _poseRefused);
    // Read back from the body, so the exact comparison in WriteBack finds a difference only once
    // the body has moved.
    _syncedPosition = ToVector2(_body->GetPosition());
    _syncedAngle = _body->GetAngle();
}

void Rigidbody2D::Advance(float dt) {
    if (_bodyType == RigidbodyType2D::Static || !_body->IsEnabled()) return;
    const b2Vec2 from = _body->GetPosition();
    const b2Vec2 to = _hasMoveTarget ? ToB2(_moveTarget) : from + dt * ToB2(_velocity);
    if (_bodyType == RigidbodyType2D::Dynamic) {
        // A velocity that reaches the target in this step, so the solver sees the body sweep there.
        if (_hasMoveTarget) _body->SetLinearVelocity((1.f / dt) * (to - from));
        return;
    }
    _hasMoveTarget = false;
    const float angle = _body->GetAngle() + dt * _angularVelocity * Mathf::Deg2Rad;
    // A kinematic body at rest is left alone, as SetTransform would update its fixtures in the
    // broad-phase even for the same pose.
    if (to != from || angle != _body->GetAngle()) _body->SetTransform(to, angle);
}

void Rigidbody2D::WriteBack() {
    if (_bodyType == RigidbodyType2D::Static || !_body->IsEnabled()) return;
    if (_bodyType == RigidbodyType2D::Dynamic) {
        if (_hasMoveTarget) {
            // Box2D caps the travel of a step: land exactly, and go on with the velocity from before.
            _hasMoveTarget = false;
            if (_body->GetPosition() != ToB2(_moveTarget)) _body->SetTransform(ToB2(_moveTarget), _body->GetAngle());
            _body->SetLinearVelocity(ToB2(_velocity));
        } else {
            // Takes over what gravity and contacts did to the velocities during the step.
            _velocity = ToVector2(_body->GetLinearVelocity());
            _angularVelocity = _body->GetAngularVelocity() * Mathf::Rad2Deg;
        }
    }
    Vector2 p = ToVector2(_body->GetPosition());
    float angle = _body->GetAngle();
    if (p == _syncedPosition && angle == _syncedAngle) return;  // at rest: the transform keeps its stamp
    Transform* t = transform();
    // Physics is planar, so the object keeps its own z.
    if (p != _syncedPosition) t->SetPosition({p.x, p.y, t->position().z});
    // Writes a turn about z alone; a tilt about x or y is replaced once the body turns.
    if (angle != _syncedAngle) t->SetRotation(Quaternion::Euler(0.f, 0.f, angle * Mathf::Rad2Deg));
    _syncedPosition = p;
    _syncedAngle = angle;
    // Taken after both writes; an earlier stamp would make the next SyncFromTransform teleport the
    // body.
    _stamp = t->changeStamp();
}

void Rigidbody2D::Forget() {
    _world = nullptr;
    _body = nullptr;
    // Collider2D::Forget drops the other side of this link.
    _colliders.clear();
}

void Rigidbody2D::Capture(Collider2D* collider) {
    // Listed once at most, so OnDestroy attaches each rider again only once.
    if (std::find(_colliders.begin(), _colliders.end(), collider) == _colliders.end()) _colliders.push_back(collider);
}

void Rigidbody2D::Release(Collider2D* collider) { std::erase(_colliders, collider); }

}  // namespace Engine
