#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/geometry/PlanarAngleMemo.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace Engine {

class ColliderShape;
class PhysicsWorld;
class Rigidbody2D;

// A 2D shape on an object. It rides on the nearest Rigidbody2D on its object or above it; without one
// it is a static body of its own that still follows its transform. A trigger reports contacts
// (OnTriggerEnter2D / OnTriggerExit2D on every component of both objects) instead of colliding.
// Disabling it, or deactivating or destroying its object, delivers the exits of its contacts at once.
// Only solid shapes are Box2D fixtures: a trigger keeps its shape here and rides its body without a
// fixture, since the world finds trigger contacts itself and answers queries on triggers from its
// own list, so moving a projectile costs Box2D no broad-phase update.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // Centre of the shape in the object's frame (scaled and rotated with it).
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset);

    // The body this collider rides on; nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const { return _rigidbody; }
    // Order of creation, oldest first: queries and trigger callbacks are ordered by it.
    std::uint64_t creationIndex() const { return _creationIndex; }

protected:
    Collider2D();

    void OnEnable() override;
    void OnDisable() override;
    bool receivesFrameCallbacks() const override { return false; }

    // Describes the shape in the object's frame; false when it is degenerate (a zero scale).
    virtual bool BuildShape(ColliderShape& shape) const = 0;
    // Subclasses call this after changing their shape, so queries see it at once.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class TriggerTracker;

    bool isSimulated() const;
    // The shape and the body it is placed on (a solid's fixture, or a trigger's own shape); both
    // nullptr while it is out of the simulation.
    const b2Shape* placedShape() const;
    b2Body* placedBody() const;
    // Picks the body to ride on again and rebuilds the fixture on it.
    void Attach();
    void Detach();
    // Follows transform changes before a step or a query: moves a static body, rebuilds a fixture
    // whose placement or scale changed, and re-attaches after a change of parents.
    void SyncFromTransform();
    // Drops every Box2D pointer without touching Box2D (the world is going away).
    void Forget();

    // Creates the static body of a collider without a Rigidbody2D, or moves it, to the transform.
    b2Body* PlaceOwnBody();
    void DestroyOwnBody();
    // Places the shape on `body`: a fixture for a solid, the kept shape for a trigger.
    void RefreshFixture(b2Body* body, bool force);
    // Takes the shape off its body.
    void DestroyFixture();
    // Moves the static body to the transform; a bad position is refused with one logged error.
    void MoveOwnBody();
    std::uintptr_t AncestryKey() const;

    std::uint64_t _creationIndex;
    bool _isTrigger = false;
    Vector2 _offset{};
    PhysicsWorld* _world = nullptr;
    Rigidbody2D* _rigidbody = nullptr;
    b2Body* _ownBody = nullptr;
    b2Fixture* _fixture = nullptr;                // a placed solid
    std::unique_ptr<ColliderShape> _triggerShape;  // a trigger's shape, kept for reuse
    b2Body* _triggerBody = nullptr;                // the body a placed trigger rides on
    std::uint64_t _stamp = 0;
    std::uintptr_t _ancestry = 0;
    int _layer = 0;
    PlanarAngleMemo _angleMemo;  // of the own static body
    // The placed shape is what the object's scale `_placedScale` builds on the body's own frame.
    bool _placedShapeCurrent = false;
    Vector2 _placedScale{};
    bool _poseRefused = false;
    int _triggerPairs = 0;  // touching pairs the world's tracker holds for it
    std::int32_t _firstTriggerPair = -1;  // the first of them in the tracker's list, while there are any
    std::uint32_t _sweepRank = kUnranked;  // place in the world's last trigger sweep
    static constexpr std::uint32_t kUnranked = 0xffffffffu;
};

}  // namespace Engine
