/*
 * Checks how bodies and colliders drive the physics worlds and how the results come back to
 * transforms and queries. Tests build objects with the fixture's Circle and Box, change them and
 * call Step, at 1/50 s each. Motion shows up only after a step, whereas the attached body and
 * refused values can be read at once. Trigger contacts collect in the journal j, which stays empty
 * for solids and for objects of different scenes.
 */
#include "PhysicsFixture.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/world/PhysicsWorlds.h"

using namespace Engine;
using Journal = std::vector<std::string>;

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class PhysicsBodyTest : public PhysicsTest {};

TEST_F(PhysicsBodyTest, MovePositionArrivesWithTheNextStepAndWritesTheTransform) {
    auto* go = Circle("Mover", {0, 0});
    go->transform()->SetPosition(Vector3{0, 0, 4});
    auto* body = BodyOf(go);
    body->MovePosition({1, 2});
    body->MovePosition({3, -1});  // the last call before the step wins
    // The request alone moves nothing: the transform changes when the step runs.
    EXPECT_EQ(go->transform()->position(), (Vector3{0, 0, 4}));

    Step();
    EXPECT_EQ(body->position(), (Vector2{3, -1}));
    EXPECT_EQ(go->transform()->position(), (Vector3{3, -1, 4})) << "depth is kept";
    Step();
    EXPECT_EQ(body->position(), (Vector2{3, -1})) << "one move, not a velocity";

    // Farther than Box2D lets a body travel in one step still lands exactly.
    body->MovePosition({500, 0});
    // About 497 units in 1/50 s would need a speed near 25,000 units per second, so the move
    // cannot be carried out as plain velocity.
    Step();
    EXPECT_EQ(go->transform()->position().xy(), (Vector2{500, 0}));
}

TEST_F(PhysicsBodyTest, VelocityMovesAndTurnsTheBodyEachStep) {
    auto* go = Circle("Mover", {0, 0});
    auto* body = BodyOf(go);
    body->SetVelocity({2, 0});
    body->SetAngularVelocity(90.f);
    Step(25);  // half a second
    // 2 units per second for half a second is 1 unit, and 90 degrees per second gives 45.
    EXPECT_NEAR(go->transform()->position().x, 1.f, 1e-4f);
    EXPECT_NEAR(body->rotation(), 45.f, 1e-3f);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 45.f, 1e-2f);

    body->SetBodyType(RigidbodyType2D::Static);
    Step(5);
    EXPECT_NEAR(go->transform()->position().x, 1.f, 1e-4f) << "static bodies stay put";
    // The switch to static also drops the velocity set earlier.
    EXPECT_EQ(body->velocity(), Vector2{});
}

TEST_F(PhysicsBodyTest, DynamicBodiesStopAtSolidsUnlessTheirLayersIgnoreEachOther) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore ? "layers ignored" : "layers collide");
        auto* ball = Circle("Ball", {0, 0}, 0.5f, false);
        ball->SetLayer(8);
        auto* wall = Box("Wall", {3, 0}, {1, 10}, false, false);
        wall->SetLayer(9);
        // Written in both rounds, also when false, so neither relies on what the other left
        // behind.
        Physics2D::IgnoreLayerCollision(8, 9, ignore);
        BodyOf(ball)->SetBodyType(RigidbodyType2D::Dynamic);
        BodyOf(ball)->SetVelocity({5, 0});
        // Two seconds at 5 units per second would carry a free ball to about x = 10. The wall's
        // near face is at 2.5, so a ball of radius 0.5 is held near x = 2.
        Step(100);
        if (ignore)
            EXPECT_GT(ball->transform()->position().x, 5.f);
        else
            EXPECT_LT(ball->transform()->position().x, 2.6f);
        EXPECT_TRUE(j.empty()) << "solids report no trigger contacts";
        Engine::Engine::Shutdown();
    }
}

// Triggers live outside Box2D, solids inside: switching a placed collider moves it between the two,
// and queries see it in either form.
TEST_F(PhysicsBodyTest, AColliderSwitchedToTriggerStopsNothingAndBackStopsAgain) {
    auto* ball = Circle("Ball", {0, 0}, 0.5f, false);
    auto* wall = Box("Wall", {3, 0}, {1, 10}, false, false);
    Collider2D* collider = ColliderOf(wall);
    BodyOf(ball)->SetBodyType(RigidbodyType2D::Dynamic);
    BodyOf(ball)->SetVelocity({5, 0});
    Step(60);
    EXPECT_LT(ball->transform()->position().x, 2.6f) << "stopped by the solid wall";
    // The point (3, 4) lies inside the wall, which reaches from y = -5 to 5, and well away from
    // the ball.
    EXPECT_EQ(Physics2D::OverlapCircle({3, 4}, 0.1f), collider);

    collider->SetIsTrigger(true);
    // Set again because the wall has stopped the ball. From about x = 2 it can cover 6 units in
    // these 60 steps, enough to leave the far side and produce the exits as well.
    BodyOf(ball)->SetVelocity({5, 0});
    Step(60);
    EXPECT_GT(ball->transform()->position().x, 4.f) << "through the trigger";
    // Each contact is told to both objects, the ball first.
    EXPECT_EQ(j, (Journal{"Ball.Enter(Wall)", "Wall.Enter(Ball)", "Ball.Exit(Wall)", "Wall.Exit(Ball)"}));
    EXPECT_EQ(Physics2D::OverlapCircle({3, 4}, 0.1f), collider);
    // Cast upwards from below, the ray meets the wall's lower edge at y = -5 after 3 units.
    EXPECT_EQ(Physics2D::Raycast({3, -8}, {0, 1}, 10.f).collider, collider);

    collider->SetIsTrigger(false);
    // Back to the near side, since a ball already past the wall would not meet it again.
    ball->transform()->SetPosition(Vector3{0, 0, 0});
    BodyOf(ball)->SetVelocity({5, 0});
    Step(60);
    EXPECT_LT(ball->transform()->position().x, 2.6f) << "stopped again";
}

TEST_F(PhysicsBodyTest, CollidersFollowTheBodiesAddedAndRemovedAboveThem) {
    auto* go = Circle("Unit", {0, 0}, 0.5f, true, /*body=*/false);
    auto* collider = ColliderOf(go);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);

    auto* body = go->AddComponent<Rigidbody2D>();
    // No step in between: the collider finds its new body as soon as it is added.
    EXPECT_EQ(collider->attachedRigidbody(), body);
    body->SetVelocity({50, 0});
    Step();
    // One step at 50 units per second moves it to x = 1. From its old place a radius of 0.5 would
    // not reach this point, so a hit proves that the collider moved.
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 0.1f), collider) << "rides on the body";

    // Re-parented under another body, it rides on that one.
    auto* carrier = GameObject::Create("Carrier");
    auto* carrierBody = carrier->AddComponent<Rigidbody2D>();
    auto* child = GameObject::Create("Child", carrier->transform());
    child->transform()->SetLocalPosition({0, 2, 0});
    auto* childCollider = child->AddComponent<CircleCollider2D>();
    childCollider->transform()->SetParent(go->transform(), false);
    Step();
    // The collider belongs to the body above it in the hierarchy, so it changes owner with each
    // new parent.
    EXPECT_EQ(childCollider->attachedRigidbody(), body);
    childCollider->transform()->SetParent(carrier->transform());
    Step();
    EXPECT_EQ(childCollider->attachedRigidbody(), carrierBody);

    GameObject::DestroyImmediate(body);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    // Three steps at 50 units per second have taken it to about x = 3, and it has to be found
    // there, not where it was created.
    Vector2 at = go->transform()->position().xy();
    Step();
    EXPECT_EQ(Physics2D::OverlapCircle(at, 0.1f), collider) << "a static collider again, where the body left it";
}

TEST_F(PhysicsBodyTest, EachSceneHasItsOwnWorldDroppedWhenItUnloads) {
    // The build list outlives Shutdown: take the name the scene tests register first, so their
    // build indexes stay as they expect.
    SceneManager::RegisterScene("First", [](Scene&) {});
    auto* keeper = Circle("Keeper", {0, 0});
    // Moves the keeper out of the active scene, so it gets a world apart from that of "Local". In
    // one world the two circles would overlap, their centres being only 0.5 apart.
    SceneManager::DontDestroyOnLoad(keeper);
    Circle("Local", {0.5f, 0});
    Step();
    EXPECT_TRUE(j.empty()) << "objects of different scenes never touch";
    EXPECT_EQ(PhysicsWorlds::all().size(), 2u);

    SceneManager::LoadScene("First");
    Step();  // the load activates at the end of this frame
    Step();
    // What remains is the keeper's world. The scene just loaded holds no physics objects yet and
    // gets a world only when "Newcomer" arrives, which brings the count back to 2.
    EXPECT_EQ(PhysicsWorlds::all().size(), 1u) << "the unloaded scene's world is gone";

    // Queries span every world; contacts never cross them.
    Circle("Newcomer", {0.5f, 0});
    Step();
    EXPECT_TRUE(j.empty());
    std::vector<Collider2D*> hits;
    // A radius of 0 tests a single point. It is 0.2 from the keeper's centre and 0.3 from the
    // newcomer's, inside both circles though they are in different worlds.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.2f, 0}, 0.f, LayerMask::Everything(), hits), 2);
    EXPECT_EQ(PhysicsWorlds::all().size(), 2u);
}

TEST_F(PhysicsBodyTest, BadShapesAndMotionAreRefusedWithALoggedError) {
    auto* go = Circle("Unit", {0, 0});
    auto* box = go->AddComponent<BoxCollider2D>();
    auto* circle = go->GetComponent<CircleCollider2D>();
    auto* body = BodyOf(go);
    // NaN makes every ordered comparison false, so a check such as "radius <= 0" lets it through;
    // it therefore has cases of its own.
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* logged;
    };
    const Case cases[] = {
        {"zero radius", [&] { circle->SetRadius(0.f); }, "SetRadius"},
        {"negative radius", [&] { circle->SetRadius(-1.f); }, "SetRadius"},
        {"NaN radius", [&] { circle->SetRadius(nan); }, "SetRadius"},
        {"zero width", [&] { box->SetSize({0, 1}); }, "SetSize"},
        {"infinite height", [&] { box->SetSize({1, inf}); }, "SetSize"},
        {"NaN offset", [&] { circle->SetOffset({nan, 0}); }, "SetOffset"},
        {"NaN move", [&] { body->MovePosition({nan, 0}); }, "MovePosition"},
        {"infinite velocity", [&] { body->SetVelocity({inf, 0}); }, "SetVelocity"},
        {"NaN turn", [&] { body->SetAngularVelocity(nan); }, "SetAngularVelocity"},
        {"NaN query point", [&] { Physics2D::OverlapCircle({nan, 0}, 1.f); }, "OverlapCircle"},
        {"negative query radius", [&] { Physics2D::OverlapCircle({0, 0}, -1.f); }, "OverlapCircle"},
        {"zero ray direction", [&] { Physics2D::Raycast({0, 0}, {0, 0}, 1.f); }, "Raycast"},
        {"negative ray length", [&] { Physics2D::Raycast({0, 0}, {1, 0}, -1.f); }, "Raycast"},
        {"zero step", [&] { Physics2D::Simulate(0.f); }, "Simulate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the count of one error belongs to that call alone.
        LogCapture log;
        c.act();
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.logged));
        // A bad value that had been stored would act in this step. NaN is unequal to everything,
        // so it would fail the comparison too.
        Step();
        EXPECT_EQ(go->transform()->position(), Vector3{});
    }
    EXPECT_EQ(circle->radius(), 0.5f);
    EXPECT_EQ(box->size(), (Vector2{1, 1}));
    EXPECT_EQ(circle->offset(), Vector2{});
    EXPECT_EQ(body->velocity(), Vector2{});
    // The point lies inside both the circle and the 1 by 1 box, and the circle, added first, is
    // the expected answer.
    EXPECT_EQ(Physics2D::OverlapCircle({0.45f, 0}, 0.f), circle);
}

TEST_F(PhysicsBodyTest, ANonFinitePositionIsRefusedOnceAndTheBodyKeepsItsPlace) {
    const float nan = std::nanf("");
    for (bool body : {true, false}) {
        SCOPED_TRACE(body ? "kinematic body" : "static collider");
        auto* go = Circle("Lost", {1, 0}, 0.5f, true, body);
        LogCapture log;
        go->transform()->SetPosition(Vector3{nan, 0, 0});
        Step(3);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one line, not one per step";
        EXPECT_TRUE(log.Contains("'Lost'"));
        // Queries still find it at its last good place, although the transform holds NaN.
        EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 0.f), ColliderOf(go));

        go->transform()->SetPosition(Vector3{4, 0, 0});
        Step();
        EXPECT_EQ(Physics2D::OverlapCircle({4, 0}, 0.f), ColliderOf(go));
        // A good position is taken up again without a further message.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);

        // Created at a bad position it stays out of the simulation until it has a good one.
        auto* late = GameObject::Create("Late");
        late->transform()->SetPosition(Vector3{0, std::numeric_limits<float>::infinity(), 0});
        if (body) late->AddComponent<Rigidbody2D>();
        late->AddComponent<CircleCollider2D>();
        Step();
        // The same capture as before: one error for "Lost" and one for "Late".
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        std::vector<Collider2D*> hits;
        // Even a radius of 100 finds only "Lost" at (4, 0), so the late collider is in no world
        // yet.
        EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 100.f, LayerMask::Everything(), hits), 1);
        late->transform()->SetPosition(Vector3{0, 0, 0});
        Step();
        EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.f), ColliderOf(late));
        Engine::Engine::Shutdown();
    }
}
