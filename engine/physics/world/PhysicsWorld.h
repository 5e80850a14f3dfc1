#pragma once

#include <box2d/b2_world.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/world/TriggerTracker.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class Scene;

// The Box2D world of one scene (zero gravity) with the colliders and bodies of that scene's objects.
// Box2D integrates the bodies; trigger contacts are found here after each step, since Box2D creates
// no contacts between kinematic and static bodies.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene* scene() const { return _scene; }
    b2World& box2d() { return _world; }
    bool empty() const { return _colliders.empty() && _bodies.empty(); }

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body, TriggerDelivery delivery);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider, TriggerDelivery delivery);

    // Bodies and colliders whose object now belongs to another scene move to that scene's world.
    void SendMigrants();
    // Bodies and colliders follow their transforms.
    void SyncTransforms();
    // Syncs, simulates `dt`, writes moved bodies back to their transforms and finds the trigger
    // contacts; their callbacks wait for DispatchTriggers.
    void Step(float dt);
    void DispatchTriggers() { _triggers.Dispatch(); }
    // Re-applies the layer matrix to Box2D's own contacts.
    void Refilter();
    // Lets go of every collider and body without callbacks (shutdown).
    void Forget();

    // Appends the colliders on `layerMask` overlapping the circle, in no particular order.
    void OverlapCircle(b2Vec2 center, float radius, std::uint32_t layerMask, std::vector<Collider2D*>& out);
    // Nearest hit along `direction` (unit length) within `length`; a ray starting inside a collider
    // hits it at its start.
    RaycastHit2D Raycast(b2Vec2 origin, b2Vec2 direction, float length, std::uint32_t layerMask);

private:
    void FindTriggerContacts();
    struct SweepBox;
    // Gathers the simulated colliders' boxes, puts them in order by layer, then along the axis the
    // boxes spread most on. False when none of them is a trigger (nothing to report).
    bool OrderBoxes();
    static bool Earlier(const SweepBox& a, const SweepBox& b);
    static void SortNearlyOrdered(std::vector<SweepBox>& boxes);
    void SweepWithin(const SweepBox* begin, const SweepBox* end);
    void SweepBetween(const SweepBox* a, const SweepBox* aEnd, const SweepBox* b, const SweepBox* bEnd);
    void TestPair(const SweepBox& a, const SweepBox& b);
    void QueryFixtures(const b2AABB& box);
    static bool IsQueryableTrigger(const Collider2D& c, std::uint32_t layerMask);

    Scene* _scene;
    b2World _world;
    std::vector<Collider2D*> _colliders;  // by creation index
    std::vector<Rigidbody2D*> _bodies;    // in the order they were enabled
    TriggerTracker _triggers;
    std::vector<TriggerTracker::Pair> _touching;
    // A collider's box for the trigger sweep, along the sweep's axis and across it, with what the
    // pair tests need at hand.
    struct SweepBox {
        float low, high;
        float crossLow, crossHigh;
        float left;  // lowest x
        Collider2D* collider;
        const b2Shape* shape;
        const b2Body* body;
        b2Vec2 center;  // of a circle, in the world
        float radius;   // of a circle; 0 for other shapes
        std::uint32_t collides;  // the layers it meets
        std::uint32_t layerBit;
        bool trigger;
        bool isStatic;
        bool circle;
    };
    std::vector<SweepBox> _boxes;  // by layer, then along the sweep's axis
    // Boxes move little from one step to the next: each collider keeps its place in the last step's
    // order (Collider2D::_sweepRank), the boxes start in that order and a few swaps restore it.
    std::vector<SweepBox> _ranked;  // by the last step's order; empty places have no collider
    std::vector<SweepBox> _unranked;  // new in the sweep, or whose place another took
    bool _sweptAlongY = false;
    std::vector<std::size_t> _runs;
    std::vector<char> _runHasTrigger;  // per run
    std::vector<b2Fixture*> _candidates;
};

}  // namespace Engine
