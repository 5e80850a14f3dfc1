/*
 * Checks that a template's objects wake only after its builder has finished, and how the parent's
 * position is applied to the new root. The registered builder assembles the tree, Instantiate runs
 * it, and Assembly's Awake records what it could find at that moment.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

using namespace Engine;

namespace {

class Part : public Component {};

// Looks up a child's component in Awake, as prefab scripts do.
class Assembly : public Component {
public:
    // Stays null if Awake ran before the Part child existed.
    Part* found = nullptr;

protected:
    void Awake() override { found = GetComponentInChildren<Part>(); }
};

}  // namespace

TEST_F(EngineTest, InstantiatedTreeWakesOnlyOnceComplete) {
    Templates::Register("Assembly", [](GameObject& root) {
        // Assembly is added before its child on purpose: waking it right here would leave `found`
        // null.
        root.AddComponent<Assembly>();
        GameObject::Create("part", root.transform())->AddComponent<Part>();
        root.transform()->SetLocalPosition({1, 2, 0});
    });
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});

    // With false, the builder's position counts as local to the parent: (10,0,0) + (1,2,0) =
    // (11,2,0).
    GameObject* local = Templates::Instantiate("Assembly", parent->transform(), false);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->name(), "Assembly");
    EXPECT_NE(local->GetComponent<Assembly>()->found, nullptr);
    EXPECT_EQ(local->transform()->position(), (Vector3{11, 2, 0}));

    // With true, the world position (1,2,0) is kept although the object is still attached to the
    // parent at x = 10.
    GameObject* world = Templates::Instantiate("Assembly", parent->transform(), true);
    EXPECT_EQ(world->transform()->position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(world->transform()->parent(), parent->transform());
}

TEST_F(EngineTest, UnknownTemplateIsAnError) {
    LogCapture log;
    // An unknown name yields null, and the logged message must contain that name.
    EXPECT_EQ(Templates::Instantiate("Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Missing"));
}
