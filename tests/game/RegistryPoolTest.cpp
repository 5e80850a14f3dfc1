/*
 * Exercises the pool that hands out copies of registered templates and takes them back when they
 * are deactivated. The fixture registers the templates, loads a scene and creates a configured
 * pool; the tests then take copies, despawn them, change scenes and compare pointers or build
 * counts to tell a reused copy from a new one. The pools are static and outlive the pool object,
 * while that object is what reacts to scene changes. Copies of a template marked as kept move to
 * the persistent scene, and the others are destroyed with theirs.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/core/pool/GamePool.h"

using namespace Game;
using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Ref;
using Engine::SceneManager;

namespace {

class RegistryPoolTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::Templates::Register("Unit", [](GameObject& root) { root.AddComponent<GamePoolItem>(); });
        Engine::Templates::Register("HitEffect", [](GameObject& root) { root.AddComponent<GamePoolItem>(); });
        Engine::Templates::Register("Other", [](GameObject& root) { root.AddComponent<GamePoolItem>(); });
        // Decoration is registered without a GamePoolItem, and "Unregistered" is configured below
        // without a template. These are the two ways a configured name can fail to give a copy.
        Engine::Templates::Register("Decoration", [](GameObject&) {});
        // The counter is static and would otherwise carry over from the previous test.
        s_shotsBuilt = 0;
        Engine::Templates::Register("Shot", [](GameObject& root) {
            ++s_shotsBuilt;
            root.AddComponent<GamePoolItem>();
        });
        SceneManager::RegisterScene("Splash", nullptr);
        SceneManager::RegisterScene("Game", nullptr);
        LoadScene("Game");
        // The flag says whether copies survive a scene change. Shot adds a third value, the 2
        // copies that PreWarmConfigured makes ready. "Other" is registered but left out on
        // purpose, for the test with a later pool.
        CreatePool({{"Unit", false}, {"HitEffect", true}, {"Decoration", false}, {"Unregistered", false},
                    {"Shot", false, 2}});
    }

    static GameObject* CreatePool(std::vector<GamePoolConfig> configs) {
        GameObject* object = GameObject::Create("GamePool");
        object->AddComponent<GamePool>(std::move(configs));
        Frame();  // the pool starts listening to scene changes
        return object;
    }

    // A frame runs after the request, so callers look at the state after the change.
    static void LoadScene(const char* name) {
        SceneManager::LoadScene(name);
        Frame();
    }

    // Deactivating the object is how a copy is given back; there is no separate release call.
    static void Despawn(GamePoolItem* item) { item->gameObject()->SetActive(false); }

    // Counts how often the Shot template is built, which separates a newly built copy from a
    // reused one.
    static inline int s_shotsBuilt = 0;
};

TEST_F(RegistryPoolTest, ADeactivatedCopyIsHandedOutAgainActive) {
    GamePoolItem* unit = GamePool::GetItem("Unit");
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->gameObject()->activeSelf());
    Despawn(unit);
    // The same pointer proves reuse, and the copy must come back active although it was stored
    // inactive.
    EXPECT_EQ(GamePool::GetItem("Unit"), unit);
    EXPECT_TRUE(unit->gameObject()->activeSelf());
}

TEST_F(RegistryPoolTest, CopiesInUseAreNeverHandedOutTwice) {
    GamePoolItem* first = GamePool::GetItem("Unit");
    GamePoolItem* second = GamePool::GetItem("Unit");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The last one given back comes out first.
    Despawn(first);
    // Given back in the order first, second, so they come out as second, first.
    Despawn(second);
    EXPECT_EQ(GamePool::GetItem("Unit"), second);
    EXPECT_EQ(GamePool::GetItem("Unit"), first);
    EXPECT_NE(GamePool::GetItem("HitEffect"), first);
}

TEST_F(RegistryPoolTest, AfterASceneChangeOnlyKeptTemplatesHandOutTheirStoredCopies) {
    // Ref turns false once its object is destroyed. A raw pointer would dangle after the scene
    // change and could not be tested.
    Ref<GamePoolItem> unit = GamePool::GetItem("Unit");
    Ref<GamePoolItem> effect = GamePool::GetItem("HitEffect");
    Despawn(unit.get());
    Despawn(effect.get());

    LoadScene("Splash");
    EXPECT_FALSE(unit) << "a per-scene copy goes with its scene";
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->gameObject()->scene(), SceneManager::persistentScene());

    // The stored unit died with its scene, so this copy has to be built anew. Checking the whole
    // hierarchy also catches a copy left under an inactive parent.
    GamePoolItem* freshUnit = GamePool::GetItem("Unit");
    ASSERT_NE(freshUnit, nullptr);
    EXPECT_TRUE(freshUnit->gameObject()->activeInHierarchy());
    EXPECT_EQ(GamePool::GetItem("HitEffect"), effect.get());
}

// The build count is followed through the test: 2 warmed, a third taken makes 3, topping up to two
// released copies makes 4, and after the scene change a new one makes 5.
TEST_F(RegistryPoolTest, APreWarmedPoolHandsOutReadyCopiesBeforeBuildingAny) {
    GamePool::PreWarmConfigured();
    EXPECT_EQ(s_shotsBuilt, 2) << "the configured head start";
    GamePoolItem* first = GamePool::GetItem("Shot");
    GamePoolItem* second = GamePool::GetItem("Shot");
    EXPECT_EQ(s_shotsBuilt, 2) << "the ready copies come first";
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    GamePool::GetItem("Shot");
    EXPECT_EQ(s_shotsBuilt, 3) << "then copies are built as before";

    // One copy is now released and two are still in use, so asking for 2 ready copies builds just
    // one.
    Despawn(first);
    GamePool::PreWarm("Shot", 2);
    EXPECT_EQ(s_shotsBuilt, 4) << "copies in use do not count: one released, one built";
    GamePool::PreWarm("Shot", 2);
    EXPECT_EQ(s_shotsBuilt, 4) << "enough released copies build nothing";
    GamePool::PreWarm("Missile", 3);  // not configured: skipped
    LoadScene("Splash");
    GamePool::GetItem("Shot");
    EXPECT_EQ(s_shotsBuilt, 5) << "the released copies went with their scene";
}

// A kept copy moved under a scene object (a unit standing in a board slot) dies with that scene.
TEST_F(RegistryPoolTest, AStoredCopyDestroyedMeanwhileIsSkipped) {
    GameObject* slot = GameObject::Create("Slot");
    Ref<GamePoolItem> effect = GamePool::GetItem("HitEffect");
    // Moves the kept copy out of the persistent scene. It is then stored in the pool while still
    // hanging under the slot, so the pool's entry outlives the copy.
    effect->transform()->SetParent(slot->transform());
    Despawn(effect.get());
    LoadScene("Splash");
    ASSERT_FALSE(effect);

    GamePoolItem* next = GamePool::GetItem("HitEffect");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->gameObject()->activeInHierarchy());
    // The first new copy is in use, so the next request must give a different one.
    EXPECT_NE(GamePool::GetItem("HitEffect"), next);
}

TEST_F(RegistryPoolTest, TemplatesOutsideTheConfigurationAreALookupFailure) {
    // The message is checked as well as the type, hence the try block instead of EXPECT_THROW.
    // ADD_FAILURE is reached only when nothing was thrown.
    try {
        GamePool::GetItem("Missile");
        ADD_FAILURE() << "no failure";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "GamePool: template 'Missile' is not configured");
    }
}

TEST_F(RegistryPoolTest, AConfiguredTemplateThatCannotBeBuiltGivesNothingAndAnError) {
    // Unlike an unconfigured name, which throws, a configured name that cannot be built returns
    // null and logs the reason.
    LogCapture log;
    EXPECT_EQ(GamePool::GetItem("Decoration"), nullptr);
    EXPECT_TRUE(log.Contains("template 'Decoration' has no GamePoolItem"));
    EXPECT_EQ(GamePool::GetItem("Unregistered"), nullptr);
    EXPECT_TRUE(log.Contains("no template named 'Unregistered'"));
}

TEST_F(RegistryPoolTest, ALaterGamePoolKeepsThePoolsOfTheFirst) {
    GamePoolItem* unit = GamePool::GetItem("Unit");
    Despawn(unit);
    // Destroyed at once, so no pool object is left when the next one is created. The stored unit
    // must survive this.
    GameObject::DestroyImmediate(GamePool::instance()->gameObject());

    // The configuration of the later object is ignored because the pools already exist, so "Other"
    // stays unknown and throws.
    CreatePool({{"Other", false}});
    EXPECT_EQ(GamePool::GetItem("Unit"), unit);
    EXPECT_THROW(GamePool::GetItem("Other"), std::out_of_range);

    // The later pool object now listens to scene changes.
    Ref<GamePoolItem> perScene = GamePool::GetItem("Unit");
    LoadScene("Splash");
    EXPECT_FALSE(perScene);
    EXPECT_NE(GamePool::GetItem("Unit"), nullptr);
}

}  // namespace
