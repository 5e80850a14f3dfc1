/*
 * Checks which collider pairs report trigger callbacks, when they do, and in what order, by
 * comparing the journal with exact expected lists. A test places objects, runs steps and reads the
 * journal, clearing it between phases so that a comparison covers one phase. Tests that loop over
 * cases shut the engine down after each case to start the next from an empty scene. The crowd
 * tests keep their own model of the scene and work out the expected pairs by brute force, so model
 * and scene must change together.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/core/Log.h"

using namespace Engine;
using Journal = std::vector<std::string>;

class PhysicsTriggerTest : public PhysicsTest {};

TEST_F(PhysicsTriggerTest, EnterAndExitReachEveryComponentOfBothObjectsAfterTheStep) {
    auto* zone = Circle("Zone", {0, 0});
    // A second log on the same object shows that each component is told, in the order they were
    // added.
    zone->AddComponent<TriggerLog>(&j, "Zone2");
    // The centres are 0.8 apart and the radii add up to 1, so the two overlap.
    auto* unit = Circle("Unit", {0.8f, 0}, 0.5f, /*trigger=*/false);

    EXPECT_TRUE(j.empty()) << "contacts are found by the step, not on creation";
    Step();
    EXPECT_EQ(j, (Journal{"Zone.Enter(Unit)", "Zone2.Enter(Unit)", "Unit.Enter(Zone)"}));

    j.clear();
    Step(3);
    EXPECT_TRUE(j.empty()) << "staying inside is quiet";

    unit->transform()->SetPosition(Vector3{2, 0, 0});
    Step();
    EXPECT_EQ(j, (Journal{"Zone.Exit(Unit)", "Zone2.Exit(Unit)", "Unit.Exit(Zone)"}));
}

TEST_F(PhysicsTriggerTest, PairsReportWhenOneIsATriggerAndNotBothAreStatic) {
    enum class Kind { KinematicTrigger, KinematicSolid, StaticTrigger, StaticSolid, DynamicSolid };
    struct Case {
        const char* name;
        Kind a, b;
        bool reports;
    };
    const Case cases[] = {
        {"kinematic trigger + kinematic trigger", Kind::KinematicTrigger, Kind::KinematicTrigger, true},
        {"kinematic trigger + kinematic solid", Kind::KinematicTrigger, Kind::KinematicSolid, true},
        {"kinematic trigger + static solid", Kind::KinematicTrigger, Kind::StaticSolid, true},
        {"static trigger + kinematic solid", Kind::StaticTrigger, Kind::KinematicSolid, true},
        {"static trigger + dynamic solid", Kind::StaticTrigger, Kind::DynamicSolid, true},
        {"static trigger + static solid", Kind::StaticTrigger, Kind::StaticSolid, false},
        {"static trigger + static trigger", Kind::StaticTrigger, Kind::StaticTrigger, false},
        {"kinematic solid + kinematic solid", Kind::KinematicSolid, Kind::KinematicSolid, false},
    };
    auto make = [&](const char* name, Kind kind, Vector2 at) {
        bool trigger = kind == Kind::KinematicTrigger || kind == Kind::StaticTrigger;
        bool body = kind != Kind::StaticTrigger && kind != Kind::StaticSolid;
        auto* go = Circle(name, at, 0.5f, trigger, body);
        // Bodies from the fixture are kinematic, so this is the one kind that needs its type
        // changed.
        if (kind == Kind::DynamicSolid) BodyOf(go)->SetBodyType(RigidbodyType2D::Dynamic);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make("A", c.a, {0, 0});
        make("B", c.b, {0.5f, 0});
        Step();
        EXPECT_EQ(j, (c.reports ? Journal{"A.Enter(B)", "B.Enter(A)"} : Journal{}));
        Engine::Engine::Shutdown();
        // Cleared after the shutdown, so that nothing written during teardown can reach the next
        // case.
        j.clear();
    }
}

TEST_F(PhysicsTriggerTest, ExitsArriveWhenAColliderLeavesTheSimulation) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> leave;
        bool endOfFrame;  // deferred destruction runs at the end of the frame
        // The leaving object hears its own exit as well, even when it is destroyed at once.
        Journal exits;
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject* a) { ColliderOf(a)->SetEnabled(false); }, false,
         {"A.Exit(B)", "B.Exit(A)"}},
        {"body disabled", [](GameObject* a) { BodyOf(a)->SetEnabled(false); }, false, {"A.Exit(B)", "B.Exit(A)"}},
        {"object deactivated", [](GameObject* a) { a->SetActive(false); }, false, {"A.Exit(B)", "B.Exit(A)"}},
        {"parent deactivated", [](GameObject* a) { a->transform()->parent()->gameObject()->SetActive(false); },
         false, {"A.Exit(B)", "B.Exit(A)"}},
        {"collider destroyed", [](GameObject* a) { GameObject::Destroy(ColliderOf(a)); }, true,
         {"A.Exit(B)", "B.Exit(A)"}},
        {"object destroyed", [](GameObject* a) { GameObject::Destroy(a); }, true, {"A.Exit(B)", "B.Exit(A)"}},
        {"object destroyed at once", [](GameObject* a) { GameObject::DestroyImmediate(a); }, false,
         {"A.Exit(B)", "B.Exit(A)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* parent = GameObject::Create("Parent");
        auto* a = Circle("A", {0, 0});
        // Needed by the "parent deactivated" case, which reaches the parent through A.
        a->transform()->SetParent(parent->transform());
        Circle("B", {0.5f, 0});
        // Touches nothing, so it must not turn up among the exits.
        Circle("Far", {5, 0});
        Step();
        // Drops the enters, leaving just what the departure causes.
        j.clear();

        // Except for deferred destruction, the exits are written during this call, with no step in
        // between.
        c.leave(a);
        if (c.endOfFrame) {
            EXPECT_TRUE(j.empty());
            Frame(0.f);
        }
        EXPECT_EQ(j, c.exits);
        j.clear();
        // The next step must not report the ended pair a second time.
        Step();
        EXPECT_TRUE(j.empty()) << "nothing more once it left";
        Engine::Engine::Shutdown();
        j.clear();
    }
}

TEST_F(PhysicsTriggerTest, AColliderBackInTheSimulationEntersAgainOnTheNextStep) {
    auto* a = Circle("A", {0, 0});
    Circle("B", {0.5f, 0});
    Step();
    a->SetActive(false);
    // Deactivating A wrote exits; without this they would hide whether activation itself writes
    // anything.
    j.clear();
    a->SetActive(true);
    EXPECT_TRUE(j.empty());
    Step();
    EXPECT_EQ(j, (Journal{"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(PhysicsTriggerTest, OneStepDeliversExitsFirstThenEntersInCreationOrder) {
    Circle("Right", {2, 0}, 0.5f, true, false);
    // Mover is older than Left, so it comes first in their pair, although Left is the trigger.
    auto* mover = Circle("Mover", {-2, 0}, 0.5f, false);
    Circle("Left", {-2, 0}, 0.5f, true, false);
    Step();
    EXPECT_EQ(j, (Journal{"Mover.Enter(Left)", "Left.Enter(Mover)"}));

    // Arrivals in one step come in creation order, whatever the order in space.
    j.clear();
    // Late starts 5 above Left and so touches nothing. It later lands on the same point as Mover,
    // but both are solid, so those two do not report each other.
    auto* late = Circle("Late", {-2, 5}, 0.5f, false);
    mover->transform()->SetPosition(Vector3{2, 0, 0});
    late->transform()->SetPosition(Vector3{2, 0, 0});
    Step();
    // The lost pair comes first, then the new ones sorted by creation: Right with Mover, then
    // Right with Late.
    EXPECT_EQ(j, (Journal{"Mover.Exit(Left)", "Left.Exit(Mover)", "Right.Enter(Mover)", "Mover.Enter(Right)",
                          "Right.Enter(Late)", "Late.Enter(Right)"}));
}

TEST_F(PhysicsTriggerTest, CallbacksMayDestroyOrDeactivateWhatTheyTouch) {
    struct Case {
        const char* name;
        std::function<void(GameObject* zone, Collider2D& other)> act;
        Journal expected;
    };
    const Case cases[] = {
        // The destroyed unit heard no enter, so it hears no exit either; the zone hears both.
        {"destroys the other at once", [](GameObject*, Collider2D& o) { GameObject::DestroyImmediate(o.gameObject()); },
         {"Zone.Enter(U1)", "Zone.Exit(U1)", "Zone.Enter(U2)", "Zone.Exit(U2)"}},
        {"deactivates the other", [](GameObject*, Collider2D& o) { o.gameObject()->SetActive(false); },
         {"Zone.Enter(U1)", "Zone.Exit(U1)", "Zone.Enter(U2)", "Zone.Exit(U2)"}},
        // The zone is gone after its first enter: the second pair never reports.
        {"destroys itself at once", [](GameObject* zone, Collider2D&) { GameObject::DestroyImmediate(zone); },
         {"Zone.Enter(U1)", "Zone.Exit(U1)"}},
        {"destroys itself at the end of the frame", [](GameObject* zone, Collider2D&) { GameObject::Destroy(zone); },
         {"Zone.Enter(U1)", "U1.Enter(Zone)", "Zone.Enter(U2)", "U2.Enter(Zone)", "Zone.Exit(U1)", "U1.Exit(Zone)",
          "Zone.Exit(U2)", "U2.Exit(Zone)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With radius 1 the zone overlaps both units. The units are solid, so they form no
        // reporting pair of their own.
        auto* zone = Circle("Zone", {0, 0}, 1.f);
        // This is added after the zone's TriggerLog, so "Zone.Enter" is already written when the
        // action runs, and exits that the action causes follow it. The case is captured by
        // reference, which holds because the scene is shut down within the same iteration.
        zone->AddComponent<OnTriggerEnterDo>([zone, &c](Collider2D& other) { c.act(zone, other); });
        Circle("U1", {0.5f, 0}, 0.5f, false);
        Circle("U2", {-0.5f, 0}, 0.5f, false);
        // The frame's end falls inside this call, so exits from deferred destruction are in the
        // journal too. The zone asks for its destruction twice in that case, once per unit, yet
        // each pair exits once.
        Step();
        EXPECT_EQ(j, c.expected);
        Engine::Engine::Shutdown();
        j.clear();
    }
}

TEST_F(PhysicsTriggerTest, TheLayerMatrixDecidesWhichLayersReport) {
    auto* a = Circle("A", {0, 0});
    auto* b = Circle("B", {0.5f, 0});
    a->SetLayer(8);
    b->SetLayer(9);
    // Set as (9, 8) and read back as (8, 9): the order of the two layers does not matter.
    Physics2D::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    Step();
    EXPECT_TRUE(j.empty());

    b->SetLayer(8);  // a layer change counts from the next step
    Step();
    EXPECT_EQ(j, (Journal{"A.Enter(B)", "B.Enter(A)"}));

    j.clear();
    // Ignoring a layer pair also ends overlaps already reported; their exits come with the next
    // step.
    Physics2D::IgnoreLayerCollision(8, 8);
    Step();
    EXPECT_EQ(j, (Journal{"A.Exit(B)", "B.Exit(A)"}));

    Engine::Engine::Shutdown();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8)) << "shutdown resets the matrix";
}

// A crowd of circles on three layers, checked against a brute-force overlap test: layer 8 meets
// itself and 9 and 10; 9 and 10 meet neither themselves nor each other. Every fifth member is static
// (no body), and every seventh stands exactly where the one before it stands, so the sweep meets ties.
class PhysicsCrowdTest : public PhysicsTest {
protected:
    // The model's record of one circle. Overlaps reads the position and the active flag from here
    // and not from the object, so a test that changes the object must change these as well.
    struct Member {
        std::string name;
        Vector2 at;
        float radius;
        bool trigger;
        int layer;
        GameObject* object;
        bool active = true;
    };
    using PairSet = std::set<std::pair<std::size_t, std::size_t>>;

    // Used both to build the crowd and to predict its pairs, so the two cannot disagree.
    static bool IsStatic(std::size_t index) { return index % 5 == 0; }

    void Gather(int count, Vector2 extent) {
        // Set on each call because a shutdown resets the matrix.
        Physics2D::IgnoreLayerCollision(9, 9);
        Physics2D::IgnoreLayerCollision(10, 10);
        Physics2D::IgnoreLayerCollision(9, 10);
        for (int i = 0; i < count; ++i) {
            // The first copy is made at i = 6, so the crowd is not empty when its last member is
            // read.
            Vector2 at = i % 7 == 6 ? crowd.back().at : Vector2{Next() * extent.x, Next() * extent.y};
            // The remainders 4, 3 and 5 mix the traits. Member 20, for example, is solid (20 % 4
            // == 0), on layer 10 (8 + 20 % 3) and static (20 % 5 == 0). Radii run from 0.2 up to
            // just under 0.7.
            Member m{"C" + std::to_string(i), at, 0.2f + 0.5f * Next(), i % 4 != 0, 8 + i % 3, nullptr};
            m.object = Circle(m.name, m.at, m.radius, m.trigger, !IsStatic(std::size_t(i)));
            m.object->SetLayer(m.layer);
            // Members are stored as they are created, so comparing indices compares creation
            // order.
            crowd.push_back(m);
        }
    }

    // The pairs a brute-force test finds among the active members, by creation order.
    PairSet Overlaps() const {
        PairSet found;
        for (std::size_t a = 0; a < crowd.size(); ++a)
            for (std::size_t b = a + 1; b < crowd.size(); ++b) {
                const Member& x = crowd[a];
                const Member& y = crowd[b];
                const bool meet = x.layer == 8 || y.layer == 8;
                const float reach = x.radius + y.radius;
                // Compares squared distances, which needs no square root: radii 0.5 and 0.5 at
                // distance 0.8 give 0.64 < 1, an overlap. Circles that just touch do not count.
                if (!x.active || !y.active || !meet || !(x.trigger || y.trigger) || (IsStatic(a) && IsStatic(b)) ||
                    (x.at - y.at).sqrMagnitude() >= reach * reach)
                    continue;
                // The first index is the smaller one and the set sorts by first, then second,
                // which is the creation order the callbacks are expected in.
                found.insert({a, b});
            }
        return found;
    }

    // Both sides' callbacks for each pair, in pair order.
    Journal Heard(const PairSet& pairs, const char* what) const {
        Journal heard;
        for (const auto& [a, b] : pairs) {
            heard.push_back(crowd[a].name + "." + what + "(" + crowd[b].name + ")");
            heard.push_back(crowd[b].name + "." + what + "(" + crowd[a].name + ")");
        }
        return heard;
    }

    // std::set_difference needs both ranges sorted alike, which the sets provide. Taking {(0,2),
    // (1,2)} from {(0,1), (0,2)} leaves {(0,1)}.
    static PairSet Minus(const PairSet& from, const PairSet& take) {
        PairSet left;
        std::set_difference(from.begin(), from.end(), take.begin(), take.end(), std::inserter(left, left.end()));
        return left;
    }

    // A pseudo-random number from 0 up to but not including 1. The unsigned multiplication wraps
    // by design of the type, and the upper 24 bits fit a float exactly, so the result cannot round
    // up to 1.
    float Next() {
        _seed = _seed * 1664525u + 1013904223u;
        return float(_seed >> 8) / float(1u << 24);
    }

    std::vector<Member> crowd;

private:
    // A fixed start makes each run build the same crowd, so a failure can be repeated.
    std::uint32_t _seed = 12345;
};

TEST_F(PhysicsCrowdTest, ACrowdOnSeveralLayersReportsEveryOverlapInCreationOrder) {
    // In a wide strip, then in a tall one.
    struct Case {
        const char* name;
        Vector2 extent;
    };
    const Case cases[] = {{"wide", {12.f, 2.f}}, {"tall", {2.f, 12.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gather(40, c.extent);
        Step();
        const PairSet overlaps = Overlaps();
        // Guards against a scene so sparse that the comparison below would prove little.
        EXPECT_GT(overlaps.size(), 10u) << "a crowd, not a scatter";
        EXPECT_EQ(j, Heard(overlaps, "Enter"));
        Engine::Engine::Shutdown();
        // The shutdown took the objects away, so the stored pointers are stale, and indices must
        // start again from 0 to match the new crowd.
        crowd.clear();
        j.clear();
    }
}

TEST_F(PhysicsCrowdTest, ACrowdOnTheMoveReportsEveryChangeAsABruteForceCheckDoes) {
    // The sweep starts each step from the last step's order: members drift, some jump across the
    // field, some leave and come back, and halfway the crowd turns from a wide strip into a tall one.
    Gather(60, {14.f, 3.f});
    std::vector<Vector2> drift;
    // Each component lies between -0.5 and 0.5, and the loop scales it by 0.3, so a drifting
    // member moves at most 0.15 per axis in a step.
    for (std::size_t i = 0; i < crowd.size(); ++i) drift.push_back({Next() - 0.5f, Next() - 0.5f});
    // The pairs currently reported as inside; empty at first, so all overlaps of the first step
    // count as enters.
    PairSet before;
    for (int step = 0; step < 24; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            // At step 12 all members swap x and y. At other steps about one in eleven jumps
            // (members 8, 19, 30 and so on at step 3) and the rest drift. Inactive members move
            // too.
            Member& m = crowd[i];
            if (step == 12) m.at = {m.at.y, m.at.x};  // wide to tall
            else if ((i + std::size_t(step)) % 11 == 0) m.at = {Next() * 14.f, Next() * 14.f};
            else m.at = m.at + drift[i] * 0.3f;
            m.object->transform()->SetPosition(m.at);
        }
        // Leaving the simulation ends a member's pairs at once, in pair order.
        for (std::size_t i = std::size_t(step) % 9; i < crowd.size(); i += 9) {
            Member& m = crowd[i];
            // Cleared for each member, so the comparison below sees the exits of this one
            // departure.
            j.clear();
            // Step 0 switches members 0, 9, 18 and so on off, and step 9 switches the same ones on
            // again.
            m.active = !m.active;
            m.object->SetActive(m.active);
            if (m.active) continue;
            PairSet ended;
            // Searches the pairs of the last step, not the new positions: an exit is due for what
            // was reported, even though the members have been moved since.
            for (const auto& pair : before)
                if (pair.first == i || pair.second == i) ended.insert(pair);
            EXPECT_EQ(j, Heard(ended, "Exit")) << m.name << " left";
            // Without this, a partner leaving later in the same loop would be expected to end the
            // shared pair again, and so would the step below.
            before = Minus(before, ended);
        }
        j.clear();
        Step();
        const PairSet now = Overlaps();
        // Exits come before enters, each group in creation order, so the two lists are joined in
        // that order.
        Journal expected = Heard(Minus(before, now), "Exit");
        const Journal enters = Heard(Minus(now, before), "Enter");
        expected.insert(expected.end(), enters.begin(), enters.end());
        EXPECT_EQ(j, expected);
        before = now;
    }
}

TEST_F(PhysicsTriggerTest, LayersOutOfRangeAreRefusedWithALoggedError) {
    LogCapture log;
    Physics2D::IgnoreLayerCollision(32, 0);
    // The refused read answers false and logs too, which makes the second of the two errors.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(-1, 0));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("must both be in 0..31"));
    // The refused write must leave the matrix alone: layer 32 must not wrap round to a valid one.
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(layer, 0));
}

TEST_F(PhysicsTriggerTest, ChildCollidersRideOnTheBodyAbove) {
    auto* unit = GameObject::Create("Unit");
    auto* body = unit->AddComponent<Rigidbody2D>();
    // The hitbox gets no body of its own, so its collider has to find the one on its parent.
    auto* hitbox = GameObject::Create("Hitbox", unit->transform());
    hitbox->transform()->SetLocalPosition({1, 0, 0});
    hitbox->AddComponent<TriggerLog>(&j, "Hitbox");
    auto* collider = hitbox->AddComponent<CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(0.25f);
    Circle("Wall", {3, 0}, 0.25f, false, false);
    EXPECT_EQ(collider->attachedRigidbody(), body);

    body->SetVelocity({50, 0});  // 1 unit per step
    // The hitbox goes from x = 1 to 2, its edge reaching 2.25 while the wall starts at 2.75. The
    // second step brings it to x = 3, right onto the wall.
    Step();
    EXPECT_TRUE(j.empty());
    Step();
    EXPECT_FLOAT_EQ(unit->transform()->position().x, 2.f);
    EXPECT_EQ(j, (Journal{"Hitbox.Enter(Wall)", "Wall.Enter(Hitbox)"}));
}
