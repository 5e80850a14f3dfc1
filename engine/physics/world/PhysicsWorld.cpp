#include "engine/physics/world/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cfloat>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/geometry/Box2DMath.h"
#include "engine/physics/geometry/ShapeOverlap.h"
#include "engine/physics/world/LayerCollisionMatrix.h"
#include "engine/physics/world/PhysicsWorlds.h"

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

int LayerOf(const Collider2D& c) { return c.gameObject()->layer(); }

bool OnMask(const Collider2D& c, std::uint32_t mask) { return (mask & LayerMask::Bit(LayerOf(c))) != 0; }

bool EarlierThan(const Collider2D* a, const Collider2D* b) { return a->creationIndex() < b->creationIndex(); }

}  // namespace

// Triggers are not in Box2D's tree: queries look at them one by one (a battle has a few dozen).
bool PhysicsWorld::IsQueryableTrigger(const Collider2D& c, std::uint32_t layerMask) {
    return c._isTrigger && c.isSimulated() && OnMask(c, layerMask);
}

namespace {

// Box2D holds solid shapes only (trigger contacts are found by the world itself): the layers decide.
class SolidContactFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return LayerCollisionMatrix::Collides(LayerOf(*ColliderOf(a)), LayerOf(*ColliderOf(b)));
    }
};
SolidContactFilter s_contactFilter;

class FixtureCollector final : public b2QueryCallback {
public:
    explicit FixtureCollector(std::vector<b2Fixture*>& out) : _out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        _out.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& _out;
};

class NearestRayHit final : public b2RayCastCallback {
public:
    explicit NearestRayHit(std::uint32_t mask) : _mask(mask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(fixture);
        if (!OnMask(*c, _mask)) return -1.f;  // not there: keep looking
        Offer(c, point, normal, fraction);
        return fraction;  // only nearer hits matter from here on
    }

    void Offer(Collider2D* c, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        if (!_hit || fraction < _fraction || (fraction == _fraction && EarlierThan(c, _hit))) {
            _hit = c;
            _fraction = fraction;
            _point = point;
            _normal = normal;
        }
    }

    RaycastHit2D Result(float length) const {
        if (!_hit) return {};
        return {_hit, ToVector2(_point), ToVector2(_normal), _fraction * length, _fraction};
    }

private:
    Collider2D* _hit = nullptr;
    std::uint32_t _mask;
    float _fraction = 1.f;
    b2Vec2 _point{};
    b2Vec2 _normal{};
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene* scene) : _scene(scene), _world(b2Vec2(0.f, 0.f)) {
    _world.SetContactFilter(&s_contactFilter);
    _touching.reserve(TriggerTracker::kPreparedPairs);
    _boxes.reserve(TriggerTracker::kPreparedPairs);
    _ranked.reserve(TriggerTracker::kPreparedPairs);
    _unranked.reserve(TriggerTracker::kPreparedPairs);
    _candidates.reserve(TriggerTracker::kPreparedPairs / 4);
    _runs.reserve(LayerMask::kLayerCount + 1);
    _runHasTrigger.reserve(LayerMask::kLayerCount);
}

PhysicsWorld::~PhysicsWorld() { Forget(); }

void PhysicsWorld::Add(Rigidbody2D& body) {
    body.CreateBody(*this);
    _bodies.push_back(&body);
    // Colliders below it that were static, or on a body further up, now ride on it.
    static std::vector<Collider2D*> s_below;
    s_below.clear();
    body.gameObject()->GetComponentsInChildren<Collider2D>(s_below);
    for (Collider2D* c : s_below)
        if (c->_world == this) c->Attach();
}

void PhysicsWorld::Remove(Rigidbody2D& body, TriggerDelivery delivery) {
    std::erase(_bodies, &body);
    // Its colliders stay captured but leave the simulation with it. Box2D work first, callbacks last.
    static std::vector<Ref<Collider2D>> s_riders;
    const std::size_t begin = s_riders.size();
    for (Collider2D* c : body._colliders) {
        c->DestroyFixture();
        s_riders.emplace_back(c);
    }
    body.DestroyBody();
    const std::size_t end = s_riders.size();
    for (std::size_t i = begin; i < end; ++i)
        if (Collider2D* c = s_riders[i].get(); c && c->_world == this) _triggers.Drop(*c, delivery);
    s_riders.erase(s_riders.begin() + std::ptrdiff_t(begin), s_riders.end());
}

void PhysicsWorld::Add(Collider2D& collider) {
    collider._world = this;
    collider._sweepRank = Collider2D::kUnranked;
    auto at = std::lower_bound(_colliders.begin(), _colliders.end(), &collider, EarlierThan);
    _colliders.insert(at, &collider);
    collider.Attach();
}

void PhysicsWorld::Remove(Collider2D& collider, TriggerDelivery delivery) {
    collider.Detach();
    collider._world = nullptr;
    auto at = std::lower_bound(_colliders.begin(), _colliders.end(), &collider, EarlierThan);
    if (at != _colliders.end() && *at == &collider) _colliders.erase(at);
    _triggers.Drop(collider, delivery);  // last: the callbacks may do anything
}

void PhysicsWorld::SendMigrants() {
    static std::vector<Ref<Rigidbody2D>> s_bodies;
    static std::vector<Ref<Collider2D>> s_colliders;
    s_bodies.clear();
    s_colliders.clear();
    for (Rigidbody2D* b : _bodies)
        if (b->gameObject()->scene() != _scene) s_bodies.emplace_back(b);
    for (Collider2D* c : _colliders)
        if (c->gameObject()->scene() != _scene) s_colliders.emplace_back(c);
    // No callback runs while the worlds sync: the exits of the pairs left behind are queued.
    for (auto& ref : s_bodies) {
        Remove(*ref, TriggerDelivery::Queued);
        PhysicsWorlds::ForObject(*ref->gameObject()).Add(*ref);
    }
    for (auto& ref : s_colliders) {
        Remove(*ref, TriggerDelivery::Queued);
        PhysicsWorlds::ForObject(*ref->gameObject()).Add(*ref);
    }
}

void PhysicsWorld::SyncTransforms() {
    for (Rigidbody2D* b : _bodies) b->SyncFromTransform();
    for (Collider2D* c : _colliders) c->SyncFromTransform();
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    for (Rigidbody2D* b : _bodies) b->Advance(dt);
    _world.Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* b : _bodies) b->WriteBack();
    FindTriggerContacts();
}

void PhysicsWorld::QueryFixtures(const b2AABB& box) {
    _candidates.clear();
    FixtureCollector collect(_candidates);
    _world.QueryAABB(&collect, box);
}

bool PhysicsWorld::Earlier(const SweepBox& a, const SweepBox& b) {
    return a.layerBit != b.layerBit ? a.layerBit < b.layerBit : a.low < b.low;
}

// Insertion sort for boxes that are nearly in order already; a range far from it goes to std::sort
// once the shifts pass a few per box.
void PhysicsWorld::SortNearlyOrdered(std::vector<SweepBox>& boxes) {
    std::size_t budget = 8 * boxes.size();
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        if (!Earlier(boxes[i], boxes[i - 1])) continue;
        const SweepBox box = boxes[i];
        std::size_t j = i;
        for (; j > 0 && Earlier(box, boxes[j - 1]); --j) boxes[j] = boxes[j - 1];
        boxes[j] = box;
        const std::size_t shifts = i - j;
        if (shifts > budget) {
            std::sort(boxes.begin(), boxes.end(), Earlier);
            return;
        }
        budget -= shifts;
    }
}

bool PhysicsWorld::OrderBoxes() {
    // Each box goes to its collider's place in the last step's order when that place is free.
    const std::size_t places = _boxes.size();
    _ranked.assign(places, SweepBox{});
    _unranked.clear();
    bool anyTrigger = false;
    b2Vec2 least{FLT_MAX, FLT_MAX}, most{-FLT_MAX, -FLT_MAX};  // of the boxes' lower corners
    for (Collider2D* c : _colliders) {
        const b2Body* body = c->placedBody();
        if (!body || !body->IsEnabled()) {  // not simulated
            c->_sweepRank = Collider2D::kUnranked;
            continue;
        }
        const b2Shape* shape = c->placedShape();
        const b2Transform& pose = body->GetTransform();
        SweepBox box{};
        b2AABB aabb;
        if (shape->GetType() == b2Shape::e_circle) {
            // Box2D's own circle bounds, from the centre the overlap test needs too.
            box.circle = true;
            box.radius = shape->m_radius;
            box.center = b2Mul(pose, static_cast<const b2CircleShape*>(shape)->m_p);
            aabb.lowerBound.Set(box.center.x - box.radius, box.center.y - box.radius);
            aabb.upperBound.Set(box.center.x + box.radius, box.center.y + box.radius);
        } else {
            shape->ComputeAABB(&aabb, pose, 0);
        }
        const int layer = c->_layer;  // its object's, as of the sync before the step
        box.low = box.left = aabb.lowerBound.x;
        box.high = aabb.upperBound.x;
        box.crossLow = aabb.lowerBound.y;
        box.crossHigh = aabb.upperBound.y;
        box.collider = c;
        box.shape = shape;
        box.body = body;
        box.collides = LayerCollisionMatrix::Row(layer);
        box.layerBit = LayerMask::Bit(layer);
        box.trigger = c->_isTrigger;
        box.isStatic = body->GetType() == b2_staticBody;
        anyTrigger |= c->_isTrigger;
        least = b2Min(least, aabb.lowerBound);
        most = b2Max(most, aabb.lowerBound);
        if (c->_sweepRank < places && !_ranked[c->_sweepRank].collider)
            _ranked[c->_sweepRank] = box;
        else
            _unranked.push_back(box);
    }
    std::erase_if(_ranked, [](const SweepBox& box) { return !box.collider; });
    _boxes.clear();
    if (!anyTrigger) {
        for (const auto* list : {&_ranked, &_unranked})
            for (const SweepBox& box : *list) box.collider->_sweepRank = Collider2D::kUnranked;
        return false;
    }
    const bool alongY = most.y - least.y > most.x - least.x;
    if (alongY != _sweptAlongY) {  // the last order was along the other axis
        _unranked.insert(_unranked.end(), _ranked.begin(), _ranked.end());
        _ranked.clear();
        _sweptAlongY = alongY;
    }
    if (alongY)
        for (auto* list : {&_ranked, &_unranked})
            for (SweepBox& box : *list) {
                std::swap(box.low, box.crossLow);
                std::swap(box.high, box.crossHigh);
            }
    SortNearlyOrdered(_ranked);
    std::sort(_unranked.begin(), _unranked.end(), Earlier);
    std::merge(_ranked.begin(), _ranked.end(), _unranked.begin(), _unranked.end(), std::back_inserter(_boxes), Earlier);
    for (std::size_t i = 0; i < _boxes.size(); ++i) _boxes[i].collider->_sweepRank = std::uint32_t(i);
    return true;
}

void PhysicsWorld::FindTriggerContacts() {
    // A sweep over every simulated collider's box instead of a tree query per trigger: a battle's
    // projectiles are mostly triggers, and each query costs more than the sweep. It runs along the
    // axis the boxes spread most on (a portrait battlefield is tall), one layer's boxes against
    // another's, so layers that never meet (projectiles among themselves) are never compared.
    // Pairs come out in any order.
    _touching.clear();
    if (OrderBoxes()) {
        // Where each layer's boxes begin, and whether any of them is a trigger: two solids never report.
        _runs.clear();
        _runHasTrigger.clear();
        for (std::size_t i = 0; i < _boxes.size(); ++i) {
            if (i == 0 || _boxes[i].layerBit != _boxes[i - 1].layerBit) {
                _runs.push_back(i);
                _runHasTrigger.push_back(0);
            }
            _runHasTrigger.back() |= char(_boxes[i].trigger);
        }
        _runs.push_back(_boxes.size());
        for (std::size_t r = 0; r + 1 < _runs.size(); ++r) {
            const SweepBox* first = _boxes.data() + _runs[r];
            const SweepBox* firstEnd = _boxes.data() + _runs[r + 1];
            if ((first->collides & first->layerBit) && _runHasTrigger[r]) SweepWithin(first, firstEnd);
            for (std::size_t q = r + 1; q + 1 < _runs.size(); ++q)
                if ((first->collides & _boxes[_runs[q]].layerBit) && (_runHasTrigger[r] || _runHasTrigger[q]))
                    SweepBetween(first, firstEnd, _boxes.data() + _runs[q], _boxes.data() + _runs[q + 1]);
        }
    }
    _triggers.Update(_touching);
}

void PhysicsWorld::SweepWithin(const SweepBox* begin, const SweepBox* end) {
    for (const SweepBox* a = begin; a != end; ++a)
        for (const SweepBox* b = a + 1; b != end && b->low <= a->high; ++b) TestPair(*a, *b);
}

void PhysicsWorld::SweepBetween(const SweepBox* a, const SweepBox* aEnd, const SweepBox* b, const SweepBox* bEnd) {
    // Both runs in order along the axis: the box that comes first meets the other run's boxes that
    // begin before it ends, so each overlapping pair is met once.
    while (a != aEnd && b != bEnd) {
        if (a->low <= b->low) {
            for (const SweepBox* other = b; other != bEnd && other->low <= a->high; ++other) TestPair(*a, *other);
            ++a;
        } else {
            for (const SweepBox* other = a; other != aEnd && other->low <= b->high; ++other) TestPair(*b, *other);
            ++b;
        }
    }
}

void PhysicsWorld::TestPair(const SweepBox& a, const SweepBox& b) {
    if (!a.trigger && !b.trigger) return;
    if (a.crossLow > b.crossHigh || b.crossLow > a.crossHigh) return;
    if (a.body == b.body) return;  // colliders of one body never touch each other
    // Two static colliders never report, as in the mainstream engine.
    if (a.isStatic && b.isStatic) return;
    if (a.circle && b.circle) {
        // What ShapesOverlap does for two circles, with the centres already in the world.
        const float reach = a.radius + b.radius + 10.f * b2_epsilon;
        if (!(b2DistanceSquared(a.center, b.center) < reach * reach)) return;
    } else {
        // The shape further left goes first (the older one on a tie), whatever the axis and the order
        // the sweep met them in, so the overlap test always sees a pair the same way.
        const bool bFirst = b.left != a.left ? b.left < a.left : EarlierThan(b.collider, a.collider);
        const SweepBox& left = bFirst ? b : a;
        const SweepBox& right = bFirst ? a : b;
        if (!ShapesOverlap(*left.shape, left.body->GetTransform(), *right.shape, right.body->GetTransform())) return;
    }
    _touching.push_back(TriggerTracker::MakePair(*a.collider, *b.collider));
}

void PhysicsWorld::Refilter() {
    for (Collider2D* c : _colliders)
        if (c->_fixture) c->_fixture->Refilter();
}

void PhysicsWorld::Forget() {
    for (Collider2D* c : _colliders) {
        if (c->_rigidbody) c->_rigidbody->_colliders.clear();
        c->Forget();
    }
    for (Rigidbody2D* b : _bodies) b->Forget();
    _colliders.clear();
    _bodies.clear();
    _triggers.Clear();
}

void PhysicsWorld::OverlapCircle(b2Vec2 center, float radius, std::uint32_t layerMask, std::vector<Collider2D*>& out) {
    b2CircleShape circle;
    circle.m_p = center;
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);
    QueryFixtures(box);
    for (b2Fixture* f : _candidates) {
        Collider2D* c = ColliderOf(f);
        if (OnMask(*c, layerMask) && ShapesOverlap(circle, identity, *f->GetShape(), f->GetBody()->GetTransform()))
            out.push_back(c);
    }
    for (Collider2D* c : _colliders)
        if (IsQueryableTrigger(*c, layerMask) &&
            ShapesOverlap(circle, identity, *c->placedShape(), c->placedBody()->GetTransform()))
            out.push_back(c);
}

RaycastHit2D PhysicsWorld::Raycast(b2Vec2 origin, b2Vec2 direction, float length, std::uint32_t layerMask) {
    // Starting inside a collider hits it at the start, as the mainstream engine does by default: a
    // short ray at a touch point picks what is under the finger.
    QueryFixtures(b2AABB{origin, origin});
    Collider2D* inside = nullptr;
    for (b2Fixture* f : _candidates) {
        Collider2D* c = ColliderOf(f);
        if (OnMask(*c, layerMask) && f->TestPoint(origin) && (!inside || EarlierThan(c, inside))) inside = c;
    }
    for (Collider2D* c : _colliders)
        if (IsQueryableTrigger(*c, layerMask) && c->placedShape()->TestPoint(c->placedBody()->GetTransform(), origin) &&
            (!inside || EarlierThan(c, inside)))
            inside = c;
    if (inside) return {inside, ToVector2(origin), ToVector2(-direction), 0.f, 0.f};

    b2Vec2 end = origin + length * direction;
    if (!(length > 0.f) || end == origin) return {};
    NearestRayHit nearest(layerMask);
    _world.RayCast(&nearest, origin, end);
    const b2RayCastInput ray{origin, end, 1.f};
    for (Collider2D* c : _colliders) {
        b2RayCastOutput hit;
        if (IsQueryableTrigger(*c, layerMask) && c->placedShape()->RayCast(&hit, ray, c->placedBody()->GetTransform(), 0))
            nearest.Offer(c, (1.f - hit.fraction) * origin + hit.fraction * end, hit.normal, hit.fraction);
    }
    return nearest.Result(length);
}

}  // namespace Engine
