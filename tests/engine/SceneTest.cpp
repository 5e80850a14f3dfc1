/*
 * Checks how scenes are loaded, held back, replaced and refused. A scene is registered as a name
 * and a function that fills it, and a load takes effect in a following frame, so the tests call
 * Frame before they look. Objects go with their scene unless they were marked to persist.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace Engine;

namespace {

class Marker : public Component {};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        // The order of registration gives the index: First is 0 and Second is 1, which the tests
        // rely on when they load by number and check buildIndex.
        SceneManager::RegisterScene("First", [](Scene&) { GameObject::Create("first-root")->AddComponent<Marker>(); });
        SceneManager::RegisterScene("Second", [](Scene&) { GameObject::Create("second-root")->AddComponent<Marker>(); });
    }
};

}  // namespace

TEST_F(SceneTest, HeldActivationWaitsAtNinetyPercent) {
    SceneManager::LoadScene("First");
    Frame();
    // A Ref turns false once its object is destroyed, so it can be tested after the switch, when a
    // plain pointer would dangle.
    Ref<GameObject> old = GameObject::Find("first-root");
    ASSERT_TRUE(old);

    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    op->SetAllowSceneActivation(false);
    // One frame would not show that the load is really held; after five it must still stand at 0.9
    // with the old scene active.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(old);
    EXPECT_EQ(SceneManager::activeScene()->name(), "First");

    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    op->SetAllowSceneActivation(true);
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneManager::activeScene()->name(), "Second");
    EXPECT_EQ(SceneManager::activeScene()->buildIndex(), 1);
}

TEST_F(SceneTest, PersistentObjectsSurviveAndListenersSeeTheChange) {
    SceneManager::LoadScene(0);
    Frame();
    auto* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Marker>();
    SceneManager::DontDestroyOnLoad(keeper);

    std::vector<std::string> changes;
    // The listener is told of a reload too, with the same name on both sides.
    SceneManager::AddActiveSceneChangedListener(
        [&](const SceneManager::SceneInfo& prev, Scene& cur) { changes.push_back(prev.name + ">" + cur.name()); });
    SceneManager::ReloadActiveScene();
    Frame();
    SceneManager::LoadScene("Second");
    Frame();
    EXPECT_EQ(changes, (std::vector<std::string>{"First>First", "First>Second"}));
    EXPECT_EQ(GameObject::Find("keeper"), keeper);

    std::vector<Marker*> markers;
    SceneManager::FindObjectsOfType<Marker>(markers);
    // The markers of both First loads are gone, which leaves Second's own and the persistent one.
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->name(), "second-root");  // the active scene comes first
    EXPECT_EQ(markers[1]->name(), "keeper");
}

TEST_F(SceneTest, UnknownScenesAreRefused) {
    LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    Frame();
    // No scene was loaded before, so the initial one must still be active a frame after the
    // refusals.
    EXPECT_EQ(SceneManager::activeScene()->name(), "Untitled");
}
