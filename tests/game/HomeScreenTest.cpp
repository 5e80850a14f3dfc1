/*
 * Checks when the home panel is visible: an open popup hides it until the popup is destroyed,
 * while the battle button hides it for good and posts IdleClean before Init. The visibility checks
 * let 60 frames pass after the action, since the panel may fade before it is switched off. The
 * last test stands apart and covers the component that switches objects on or off by level number.
 */
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/ui/core/CanvasGroup.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/data/DataBattle.h"
#include "game/meta/home/Home.h"
#include "game/meta/home/HomeActiveLogic.h"
#include "game/ui/group/UIGroup.h"

namespace GameTests {
namespace {

// The home panel with its battle button.
class HomeScreenTest : public HomeTest {
protected:
    Engine::GameObject* panel = nullptr;
    Game::Home* home = nullptr;
    Engine::Button* battle = nullptr;

    void SetUp() override {
        HomeTest::SetUp();
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Home", canvas);
        // Home is added and given its group and button between Hold and Release, so that both
        // references are set before it starts. A new setter call belongs before Release too.
        go->Hold();
        panel = Engine::GameObject::Create<Engine::RectTransform>("HomePanel", go->transform());
        panel->AddComponent<Engine::CanvasGroup>();
        auto* group = panel->AddComponent<Game::UIGroup>();
        auto* button = Engine::GameObject::Create<Engine::RectTransform>("BtnBattle", panel->transform());
        battle = button->AddComponent<Engine::Button>();
        home = go->AddComponent<Game::Home>();
        home->SetUIGroup(group);
        home->SetBtnBattle(battle);
        go->Release();
        Frame();
    }

    // A popup object announced as created; destroying it closes it.
    Engine::GameObject* OpenPopup() const {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Popup", canvas);
        go->AddComponent<Engine::CanvasGroup>();
        auto* popup = go->AddComponent<Quorix::Framework::UIPopupBehaviour>();
        // Raising the event by hand stands for the normal opening of a popup; it is what tells
        // listeners that there is a popup to wait for.
        Quorix::Framework::UIPopupHelper::eventPopupCreated.Invoke(*popup);
        return go;
    }

    // Long enough for any fade of the panel.
    static void Settle() {
        for (int i = 0; i < 60; ++i) Frame();
    }
};

TEST_F(HomeScreenTest, BattleButtonHidesPanelAndPostsIdleCleanThenInit) {
    EXPECT_EQ(Game::Home::instance(), home);
    ASSERT_TRUE(panel->activeSelf());

    battle->onClick().Invoke();
    Settle();

    EXPECT_TRUE(home->battleStarted());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(events->lines, (std::vector<std::string>{"IdleClean", "Init"}));
}

TEST_F(HomeScreenTest, PopupHidesPanelUntilItCloses) {
    Engine::GameObject* popup = OpenPopup();
    Settle();
    EXPECT_FALSE(panel->activeSelf());

    // Settle covers both the removal of the popup and the fade that brings the panel back.
    Engine::GameObject::Destroy(popup);
    Settle();
    EXPECT_TRUE(panel->activeSelf());
}

// One popup opens before the click and one after it. Closing a popup would normally bring the
// panel back, as the test above shows, so destroying both checks that the started battle outweighs
// either of them.
TEST_F(HomeScreenTest, NothingShowsPanelAfterTheBattleButton) {
    Engine::GameObject* before = OpenPopup();
    battle->onClick().Invoke();
    Engine::GameObject* after = OpenPopup();
    Engine::GameObject::Destroy(before);
    Engine::GameObject::Destroy(after);
    Settle();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(HomeScreenTest, ActiveLogicRevealsTargetsPassedLevels) {
    Game::DataBattle::index().SetValue(2);  // level number 3
    std::vector<Game::HomeActiveLogic::Config> config;
    std::vector<Engine::GameObject*> targets;
    // The starting states make the result telling: 0 and 2 start hidden and must be shown, 5
    // starts shown and must be hidden. Level 3 equals the current level number and stays hidden,
    // so a target appears when its level is below the current one, not when it is reached.
    for (int level : {0, 2, 3, 5}) {
        targets.push_back(Engine::GameObject::Create("Target" + std::to_string(level)));
        targets.back()->SetActive(level == 5);
        config.push_back({targets.back(), level});
    }
    Engine::GameObject::Create("ActiveLogic")->AddComponent<Game::HomeActiveLogic>()->SetConfig(std::move(config));
    Frame();

    EXPECT_TRUE(targets[0]->activeSelf());
    EXPECT_TRUE(targets[1]->activeSelf());
    EXPECT_FALSE(targets[2]->activeSelf());
    EXPECT_FALSE(targets[3]->activeSelf());
}

}  // namespace
}  // namespace GameTests
