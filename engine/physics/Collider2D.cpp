#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/geometry/Box2DMath.h"
#include "engine/physics/geometry/ColliderShape.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/physics/world/PhysicsWorlds.h"

namespace Engine {
namespace {
std::uint64_t s_nextCreationIndex = 0;
}  // namespace

Collider2D::Collider2D() : _creationIndex(++s_nextCreationIndex) {}

Collider2D::~Collider2D() {
    // OnDisable has normally taken it out already; never leave the world pointing at freed memory.
    if (_world) _world->Remove(*this, TriggerDelivery::Queued);
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    // Made here, while the object is being built, so placing a pooled projectile allocates nothing.
    if (isTrigger && !_triggerShape) {
        b2Transform identity;
        identity.SetIdentity();
        _triggerShape = std::make_unique<ColliderShape>(Vector2{1.f, 1.f}, identity);
    }
    if (b2Body* body = placedBody()) RefreshFixture(body, true);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!IsUsablePoint(offset)) {
        Log::Error("Collider2D::SetOffset: offset " + FormatVector(offset) + " on '" + name() +
                   "' is not finite or out of range; keeping " + FormatVector(_offset));
        return;
    }
    _offset = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    _placedShapeCurrent = false;
    if (!_world) return;
    if (b2Body* body = _rigidbody ? _rigidbody->body() : _ownBody) RefreshFixture(body, false);
}

void Collider2D::OnEnable() { PhysicsWorlds::ForObject(*gameObject()).Add(*this); }

void Collider2D::OnDisable() {
    if (_world) _world->Remove(*this, TriggerDelivery::Now);
}

bool Collider2D::isSimulated() const {
    const b2Body* body = placedBody();
    return body && body->IsEnabled();
}

const b2Shape* Collider2D::placedShape() const {
    if (_fixture) return _fixture->GetShape();
    return _triggerBody ? &_triggerShape->shape() : nullptr;
}

b2Body* Collider2D::placedBody() const { return _fixture ? _fixture->GetBody() : _triggerBody; }

void Collider2D::Attach() {
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
    if (rb != _rigidbody) {
        if (_rigidbody) _rigidbody->Release(this);
        _rigidbody = rb;
        if (rb) rb->Capture(this);
    }
    _ancestry = AncestryKey();
    _stamp = transform()->changeStamp();
    _layer = gameObject()->layer();
    b2Body* body = nullptr;
    if (_rigidbody) {
        DestroyOwnBody();
        // A disabled body keeps its colliders out of the simulation.
        if (_rigidbody->world() == _world) body = _rigidbody->body();
    } else {
        body = PlaceOwnBody();
    }
    if (body)
        RefreshFixture(body, false);
    else
        DestroyFixture();
}

void Collider2D::Detach() {
    DestroyFixture();
    DestroyOwnBody();
    if (_rigidbody) _rigidbody->Release(this);
    _rigidbody = nullptr;
}

void Collider2D::SyncFromTransform() {
    if (int layer = gameObject()->layer(); layer != _layer) {
        _layer = layer;
        if (_fixture) _fixture->Refilter();
    }
    std::uint64_t stamp = transform()->changeStamp();
    if (stamp == _stamp) return;
    _stamp = stamp;
    if (AncestryKey() != _ancestry) {
        Attach();  // new parents may mean another body
        return;
    }
    if (_ownBody) MoveOwnBody();
    if (b2Body* body = _rigidbody ? _rigidbody->body() : _ownBody) RefreshFixture(body, false);
}

void Collider2D::Forget() {
    _world = nullptr;
    _rigidbody = nullptr;
    _ownBody = nullptr;
    _fixture = nullptr;
    _triggerBody = nullptr;
}

b2Body* Collider2D::PlaceOwnBody() {
    if (!_ownBody) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.enabled = false;  // until it has a good pose
        _ownBody = _world->box2d().CreateBody(&def);
    }
    MoveOwnBody();
    return _ownBody;
}

void Collider2D::DestroyOwnBody() {
    if (!_ownBody) return;
    if (placedBody() == _ownBody) {  // goes with the body
        _fixture = nullptr;
        _triggerBody = nullptr;
    }
    _world->box2d().DestroyBody(_ownBody);
    _ownBody = nullptr;
}

void Collider2D::MoveOwnBody() { PlaceBodyAtTransform(*_ownBody, *this, _angleMemo, _poseRefused); }

void Collider2D::RefreshFixture(b2Body* body, bool force) {
    const Vector3 scale = transform()->lossyScale();
    // On its body's own frame the shape depends on the scale alone: the same scale builds the shape
    // that was placed or matched last time, so the comparison would keep it anyway.
    const bool onBodyFrame = !_rigidbody || _rigidbody->transform() == transform();
    if (!force && onBodyFrame && _placedShapeCurrent && placedBody() == body && scale.xy() == _placedScale) return;
    _placedShapeCurrent = false;
    b2Transform toBody;
    toBody.SetIdentity();
    if (!onBodyFrame) {
        // On a body further up: place the shape by where this object sits relative to the body's.
        b2Transform bodyPose, ownPose;
        if (!ReadPlanarPose(*_rigidbody->transform(), bodyPose) || !ReadPlanarPose(*transform(), ownPose)) {
            RefusePose(*this, _poseRefused);
            return;
        }
        _poseRefused = false;
        toBody = b2MulT(bodyPose, ownPose);
    }
    ColliderShape shape({scale.x, scale.y}, toBody);
    if (!BuildShape(shape)) {
        DestroyFixture();  // degenerate, such as a zero scale: out of the simulation until it grows
        return;
    }
    _placedShapeCurrent = onBodyFrame;
    _placedScale = scale.xy();
    if (!force && placedBody() == body && shape.Matches(*placedShape())) return;
    DestroyFixture();
    if (_isTrigger) {
        *_triggerShape = shape;
        _triggerBody = body;
        return;
    }
    b2FixtureDef def;
    def.shape = &shape.shape();
    def.density = 1.f;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _fixture = body->CreateFixture(&def);
}

void Collider2D::DestroyFixture() {
    _triggerBody = nullptr;
    if (!_fixture) return;
    _fixture->GetBody()->DestroyFixture(_fixture);
    _fixture = nullptr;
}

std::uintptr_t Collider2D::AncestryKey() const {
    std::uintptr_t key = 0;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        key = key * 31u + reinterpret_cast<std::uintptr_t>(t);
    return key;
}

}  // namespace Engine
