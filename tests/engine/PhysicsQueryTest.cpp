/*
 * Checks overlap queries and raycasts against small hand-placed scenes. Each test creates
 * colliders, some put on a layer through OnLayer, then asks Physics2D what a circle or ray meets
 * and compares names, points or null. New colliders can be queried straight away, but a later
 * change of transform shows up only after Step or SyncTransforms, which is why the tests that
 * move, turn or scale something call one of them before asking.
 */
#include "PhysicsFixture.h"

#include <cmath>

#include "engine/core/Log.h"

using namespace Engine;

class PhysicsQueryTest : public PhysicsTest {
protected:
    static constexpr int kEnemy = 8;
    static constexpr int kPlayer = 9;

    // Hands the object back so that creating it and setting its layer fit in one expression.
    GameObject* OnLayer(GameObject* go, int layer) {
        go->SetLayer(layer);
        return go;
    }
    // Keeps the order of the hits, so comparing the names checks the order as well.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
        std::vector<std::string> names;
        for (auto* c : hits) names.push_back(c->name());
        return names;
    }
};

TEST_F(PhysicsQueryTest, OverlapCircleFindsEnabledCollidersOnTheMaskInCreationOrder) {
    // The wall spans x = 0.7 to 1.1, so it overlaps the query circle of radius 1 but lies farther
    // from its centre than Enemy, whose edge touches the origin.
    OnLayer(Box("Wall", {0.9f, 0}, {0.4f, 3}, /*trigger=*/false, /*body=*/false), kEnemy);
    OnLayer(Circle("Enemy", {-0.5f, 0}), kEnemy);
    OnLayer(Circle("Hero", {0, 0.5f}), kPlayer);
    OnLayer(Circle("FarEnemy", {5, 0}), kEnemy);
    // Hidden and Inactive sit right on the query point, so nothing but their disabled state can
    // keep them out of the results.
    auto* hidden = OnLayer(Circle("Hidden", {0, 0}), kEnemy);
    ColliderOf(hidden)->SetEnabled(false);
    auto* inactive = OnLayer(Circle("Inactive", {0, 0}), kEnemy);
    inactive->SetActive(false);

    std::vector<Collider2D*> hits;
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.f, LayerMask::Bit(kEnemy), hits), 2);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Wall", "Enemy"}));
    // The vector still holds two hits here; getting three names rather than five shows that a
    // query replaces the old contents.
    Physics2D::OverlapCircleAll({0, 0}, 1.f, LayerMask::Everything(), hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Wall", "Enemy", "Hero"}));
    // An empty mask matches no layer, and the vector is emptied too.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.f, 0u, hits), 0);
    EXPECT_TRUE(hits.empty());

    // The first hit is the oldest collider, not the nearest.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.f, LayerMask::Bit(kEnemy))->name(), "Wall");
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.f, LayerMask::Bit(kPlayer))->name(), "Hero");
    EXPECT_EQ(Physics2D::OverlapCircle({10, 10}, 1.f), nullptr);
}

TEST_F(PhysicsQueryTest, OverlapFollowsTheExactShape) {
    // A radius of 0 tests a single point. The turned cases give the opposite answer if the angle
    // is ignored: (1.3, 0) lies inside the turned corner but 0.3 beyond the unturned edge, while
    // (1, 1) is the unturned corner but lies 1.414 from the centre along a direction where the
    // turned edge is at 1, a gap of 0.414 against a radius of 0.2.
    struct Case {
        const char* name;
        float boxAngle;
        Vector2 point;
        float radius;
        bool hit;
    };
    // A 2x2 box at the origin; turned 45 degrees its corner reaches x = 1.414.
    const Case cases[] = {
        {"beside the edge", 0.f, {1.2f, 0}, 0.1f, false},
        {"touching the edge", 0.f, {1.05f, 0}, 0.1f, true},
        {"at the turned corner", 45.f, {1.3f, 0}, 0.05f, true},
        {"off the turned edge", 45.f, {1.f, 1.f}, 0.2f, false},
        {"a point inside", 0.f, {0.99f, 0.99f}, 0.f, true},
        {"a point just outside", 0.f, {1.01f, 0}, 0.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = Box("Box", {0, 0}, {2, 2});
        box->transform()->SetEulerAngles({0, 0, c.boxAngle});
        Step();
        EXPECT_EQ(Physics2D::OverlapCircle(c.point, c.radius) != nullptr, c.hit);
        // Clears the scene, or the box of this case would still be there to answer the queries of
        // the next one.
        Engine::Engine::Shutdown();
    }
}

TEST_F(PhysicsQueryTest, ScaleAndOffsetPlaceTheShape) {
    auto* go = Circle("Scaled", {0, 0});
    go->transform()->SetLocalScale({2, 1, 1});  // the radius follows the larger scale
    ColliderOf(go)->SetOffset({1, 0});          // and the offset is scaled too: centre at x = 2
    Step();
    // The radius is 0.5 * 2 = 1 around x = 2, so the circle covers x = 1 to 3: 2.95 is inside and
    // 0.9 is outside.
    EXPECT_NE(Physics2D::OverlapCircle({2.95f, 0}, 0.f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0.9f, 0}, 0.f), nullptr);

    go->transform()->SetLocalScale({0, 0, 1});  // a zero scale leaves the simulation quietly
    // Capturing starts before the step, because it is the step that takes up the zero scale and
    // could log an error.
    LogCapture log;
    Step();
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 5.f), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    go->transform()->SetLocalScale({1, 1, 1});
    Step();
    // Back at scale 1 the centre is at x = 1 with radius 0.5, so the collider has returned without
    // being created again.
    EXPECT_NE(Physics2D::OverlapCircle({1, 0}, 0.f), nullptr);
}

TEST_F(PhysicsQueryTest, RaycastReturnsTheNearestHitOnTheMask) {
    OnLayer(Box("FarWall", {6, 0}, {1, 4}, false, false), kEnemy);
    OnLayer(Circle("Near", {3, 0}, 0.5f), kEnemy);
    OnLayer(Circle("Friend", {1.5f, 0}, 0.5f), kPlayer);

    // The direction has length 2 but the results are in world units, so its length does not
    // stretch the ray. Near begins at 3 - 0.5 = 2.5, and 2.5 of 10 gives the fraction 0.25. Friend
    // begins at x = 1 but is off the mask.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 10.f, LayerMask::Bit(kEnemy));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Near");
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.25f, 1e-4f);

    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10.f).collider->name(), "Friend") << "everything by default";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.f, LayerMask::Bit(kEnemy))) << "too short";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 10.f)) << "nothing above";

    // An infinite length is accepted and still gives a finite distance.
    hit = Physics2D::Raycast({0, 0}, {1, 0}, std::numeric_limits<float>::infinity(), LayerMask::Bit(kEnemy));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Near");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

TEST_F(PhysicsQueryTest, ARayStartingInsideAColliderHitsItAtItsStart) {
    // How a tap picks a bubble: a very short ray at the touch point.
    OnLayer(Circle("Bubble", {0, 0}, 0.5f), kPlayer);
    RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.1f}, {0, 1}, 0.01f, LayerMask::Bit(kPlayer));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Bubble");
    // A start inside the shape gives distance 0, the start itself as the point, and a normal that
    // is the reversed ray direction, not the direction out of the circle.
    EXPECT_EQ(hit.distance, 0.f);
    EXPECT_EQ(hit.point, (Vector2{0.2f, 0.1f}));
    EXPECT_EQ(hit.normal, (Vector2{0, -1}));
    EXPECT_FALSE(Physics2D::Raycast({0.2f, 0.1f}, {0, 1}, 0.01f, LayerMask::Bit(kEnemy)));
    // The start is 0.3 outside the circle's edge and the ray is only 0.01 long.
    EXPECT_FALSE(Physics2D::Raycast({0.8f, 0}, {0, 1}, 0.01f));
}

TEST_F(PhysicsQueryTest, MovingATransformMovesItsBodyBeforeTheNextStep) {
    auto* kinematic = Circle("Kinematic", {0, 0});
    auto* fixed = Circle("Static", {0, 5}, 0.5f, true, /*body=*/false);
    kinematic->transform()->SetPosition(Vector3{10, 0, 0});
    fixed->transform()->SetPosition(Vector3{10, 5, 0});
    EXPECT_NE(Physics2D::OverlapCircle({0, 0}, 0.1f), nullptr) << "queries see the last step until a sync";

    Step();
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 5}, 0.1f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 0.1f)->name(), "Kinematic");
    EXPECT_EQ(Physics2D::OverlapCircle({10, 5}, 0.1f)->name(), "Static");

    // A moved parent moves the collider too; SyncTransforms shows it to queries at once.
    auto* holder = GameObject::Create("Holder");
    // Static keeps its world position of (10, 5) when it gets a parent, so moving the holder by -3
    // puts it at (7, 5).
    fixed->transform()->SetParent(holder->transform());
    holder->transform()->SetPosition(Vector3{-3, 0, 0});
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapCircle({7, 5}, 0.1f)->name(), "Static");
    EXPECT_EQ(BodyOf(kinematic)->position(), (Vector2{10, 0}));
}
