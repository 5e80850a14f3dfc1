#include "PhysicsFixture.h"

#include "engine/core/Log.h"

using namespace Engine;
using Journal = std::vector<std::string>;

class PhysicsTriggerTest : public PhysicsTest {};

TEST_F(PhysicsTriggerTest, EnterAndExitReachEveryComponentOfBothObjectsAfterTheStep) {
    auto* zone = Circle("Zone", {0, 0});
    zone->AddComponent<TriggerLog>(&j, "Zone2");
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
        if (kind == Kind::DynamicSolid) BodyOf(go)->SetBodyType(RigidbodyType2D::Dynamic);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make("A", c.a, {0, 0});
        make("B", c.b, {0.5f, 0});
        Step();
        EXPECT_EQ(j, (c.reports ? Journal{"A.Enter(B)", "B.Enter(A)"} : Journal{}));
        Engine::Engine::Shutdown();
        j.clear();
    }
}

TEST_F(PhysicsTriggerTest, ExitsArriveWhenAColliderLeavesTheSimulation) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> leave;
        bool endOfFrame;  // deferred destruction runs at the end of the frame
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
        a->transform()->SetParent(parent->transform());
        Circle("B", {0.5f, 0});
        Circle("Far", {5, 0});
        Step();
        j.clear();

        c.leave(a);
        if (c.endOfFrame) {
            EXPECT_TRUE(j.empty());
            Frame(0.f);
        }
        EXPECT_EQ(j, c.exits);
        j.clear();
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
    j.clear();
    a->SetActive(true);
    EXPECT_TRUE(j.empty());
    Step();
    EXPECT_EQ(j, (Journal{"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(PhysicsTriggerTest, OneStepDeliversExitsFirstThenEntersInCreationOrder) {
    Circle("Right", {2, 0}, 0.5f, true, false);
    auto* mover = Circle("Mover", {-2, 0}, 0.5f, false);
    Circle("Left", {-2, 0}, 0.5f, true, false);
    Step();
    EXPECT_EQ(j, (Journal{"Mover.Enter(Left)", "Left.Enter(Mover)"}));

    // Arrivals in one step come in creation order, whatever the order in space.
    j.clear();
    auto* late = Circle("Late", {-2, 5}, 0.5f, false);
    mover->transform()->SetPosition(Vector3{2, 0, 0});
    late->transform()->SetPosition(Vector3{2, 0, 0});
    Step();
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
        auto* zone = Circle("Zone", {0, 0}, 1.f);
        zone->AddComponent<OnTriggerEnterDo>([zone, &c](Collider2D& other) { c.act(zone, other); });
        Circle("U1", {0.5f, 0}, 0.5f, false);
        Circle("U2", {-0.5f, 0}, 0.5f, false);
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
    Physics2D::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    Step();
    EXPECT_TRUE(j.empty());

    b->SetLayer(8);  // a layer change counts from the next step
    Step();
    EXPECT_EQ(j, (Journal{"A.Enter(B)", "B.Enter(A)"}));

    j.clear();
    Physics2D::IgnoreLayerCollision(8, 8);
    Step();
    EXPECT_EQ(j, (Journal{"A.Exit(B)", "B.Exit(A)"}));

    Engine::Engine::Shutdown();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8)) << "shutdown resets the matrix";
}

TEST_F(PhysicsTriggerTest, ACrowdOnSeveralLayersReportsEveryOverlapInCreationOrder) {
    // Layer 8 meets itself and 9 and 10; 9 and 10 meet neither themselves nor each other. The crowd
    // stands in a wide strip, then in a tall one.
    struct Case {
        const char* name;
        Vector2 extent;
    };
    const Case cases[] = {{"wide", {12.f, 2.f}}, {"tall", {2.f, 12.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Physics2D::IgnoreLayerCollision(9, 9);
        Physics2D::IgnoreLayerCollision(10, 10);
        Physics2D::IgnoreLayerCollision(9, 10);
        struct Member {
            std::string name;
            Vector2 at;
            float radius;
            bool trigger;
            int layer;
        };
        std::vector<Member> crowd;
        std::uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return float(seed >> 8) / float(1u << 24);
        };
        for (int i = 0; i < 40; ++i) {
            Member m{"C" + std::to_string(i), {next() * c.extent.x, next() * c.extent.y}, 0.2f + 0.5f * next(),
                     i % 4 != 0, 8 + i % 3};
            Circle(m.name, m.at, m.radius, m.trigger)->SetLayer(m.layer);
            crowd.push_back(m);
        }
        Step();
        Journal expected;
        for (std::size_t a = 0; a < crowd.size(); ++a)
            for (std::size_t b = a + 1; b < crowd.size(); ++b) {
                const Member& x = crowd[a];
                const Member& y = crowd[b];
                const bool meet = x.layer == 8 || y.layer == 8;
                const float reach = x.radius + y.radius;
                if (!meet || !(x.trigger || y.trigger) || (x.at - y.at).sqrMagnitude() >= reach * reach) continue;
                expected.push_back(x.name + ".Enter(" + y.name + ")");
                expected.push_back(y.name + ".Enter(" + x.name + ")");
            }
        EXPECT_GT(expected.size(), 20u) << "a crowd, not a scatter";
        EXPECT_EQ(j, expected);
        Engine::Engine::Shutdown();
        j.clear();
    }
}

TEST_F(PhysicsTriggerTest, LayersOutOfRangeAreRefusedWithALoggedError) {
    LogCapture log;
    Physics2D::IgnoreLayerCollision(32, 0);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(-1, 0));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("must both be in 0..31"));
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(layer, 0));
}

TEST_F(PhysicsTriggerTest, ChildCollidersRideOnTheBodyAbove) {
    auto* unit = GameObject::Create("Unit");
    auto* body = unit->AddComponent<Rigidbody2D>();
    auto* hitbox = GameObject::Create("Hitbox", unit->transform());
    hitbox->transform()->SetLocalPosition({1, 0, 0});
    hitbox->AddComponent<TriggerLog>(&j, "Hitbox");
    auto* collider = hitbox->AddComponent<CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(0.25f);
    Circle("Wall", {3, 0}, 0.25f, false, false);
    EXPECT_EQ(collider->attachedRigidbody(), body);

    body->SetVelocity({50, 0});  // 1 unit per step
    Step();
    EXPECT_TRUE(j.empty());
    Step();
    EXPECT_FLOAT_EQ(unit->transform()->position().x, 2.f);
    EXPECT_EQ(j, (Journal{"Hitbox.Enter(Wall)", "Wall.Enter(Hitbox)"}));
}
