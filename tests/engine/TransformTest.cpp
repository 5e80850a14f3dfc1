/*
 * Checks how local and world placement relate, how Euler angles are normalised, and how children
 * behave when moved, reordered or looked up. The tests build small trees of game objects, change
 * one side of a relation and read the other back, with ExpectNear absorbing float error. Within a
 * test the steps build on each other, so later expectations depend on the placement or order left
 * by earlier ones.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(EngineTest, WorldPlacementComposesParentRotationAndScale) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});

    // The local offset is scaled, then rotated, then moved: (1,0,0) becomes (2,0,0), then (0,2,0),
    // then (10,2,0).
    ExpectNear(child->transform()->position(), {10, 2, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 1});
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90.f, 1e-3f);

    // The inverse undoes those steps in reverse: less the parent position (0,4,0), rotated back
    // (4,0,0), divided by the scale (2,0,0).
    child->transform()->SetPosition({10, 4, 0});
    ExpectNear(child->transform()->localPosition(), {2, 0, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({10, 4, 0}), {2, 0, 0});
}

TEST_F(EngineTest, EulerAnglesComeBackNormalised) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 90}, {0, 0, 90}},     {{0, 0, -90}, {0, 0, 270}},  {{0, 0, 450}, {0, 0, 90}},
        {{30, 0, 0}, {30, 0, 0}},     {{0, 45, 0}, {0, 45, 0}},    {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, 180}, {0, 0, 180}},   {{0, 0, 0}, {0, 0, 0}},
    };
    auto* t = GameObject::Create()->transform();
    for (const auto& c : cases) {
        // One transform serves the whole table, so a set must fully replace the previous angles.
        t->SetLocalEulerAngles(c.in);
        ExpectNear(t->localEulerAngles(), c.out, 2e-3f);
    }
}

TEST_F(EngineTest, ReparentingKeepsWorldOrLocalPlacement) {
    auto* a = GameObject::Create("a");
    a->transform()->SetPosition({5, 5, 0});
    a->transform()->SetLocalScale({2, 2, 2});
    auto* b = GameObject::Create("b");
    b->transform()->SetPosition({1, 1, 0});

    b->transform()->SetParent(a->transform(), true);
    // With the world placement kept, the local values absorb the parent: (1 - 5) / 2 = -2 on x and
    // y, and scale 1 / 2 = 0.5.
    ExpectNear(b->transform()->position(), {1, 1, 0});
    ExpectNear(b->transform()->localPosition(), {-2, -2, 0});
    ExpectNear(b->transform()->localScale(), {0.5f, 0.5f, 0.5f});

    // Here the local position is kept, so (-2,-2,0) becomes the world position once no parent
    // applies.
    b->transform()->SetParent(nullptr, false);
    ExpectNear(b->transform()->position(), {-2, -2, 0});
    EXPECT_EQ(b->scene(), a->scene());

    // A parent cannot move under its own child.
    LogCapture log;
    b->transform()->SetParent(a->transform());
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(EngineTest, SiblingOrderAndPathLookUp) {
    auto* root = GameObject::Create("root")->transform();
    for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, root);
    auto names = [&] {
        std::string s;
        for (int i = 0; i < root->childCount(); ++i) s += root->GetChild(i)->gameObject()->name();
        return s;
    };
    root->Find("a")->SetAsLastSibling();
    EXPECT_EQ(names(), "bcda");
    root->Find("d")->SetSiblingIndex(0);
    EXPECT_EQ(names(), "dbca");
    root->Find("d")->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(names(), "bcad");
    EXPECT_EQ(root->Find("c")->GetSiblingIndex(), 1);

    GameObject::Create("deep", root->Find("c"));
    EXPECT_NE(root->Find("c/deep"), nullptr);
    EXPECT_EQ(root->Find("c/missing"), nullptr);
    EXPECT_EQ(root->Find("deep"), nullptr);  // only direct children by a single name
}
