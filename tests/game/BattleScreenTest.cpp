/*
 * Runs the battle's music and screen groups through real frames and checks how they answer events
 * on the static bus. The music test posts a start and a result and looks at which audio players
 * are sounding. The GUI test walks through waking, a popup opening and closing, the start and the
 * result, checking which objects are active after each. Components are filled in while their
 * object is held, and frames must pass after an event before its effect is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioScript.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/battle/flow/BattleBGM.h"
#include "game/battle/flow/BattleGUI.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/ui/group/UIGroup.h"

namespace GameTests {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Quorix::Framework::AudioConfig;
using Quorix::Framework::AudioScript;
using Quorix::Framework::StaticBus;

constexpr float kFrame = 1.f / 60.f;

class BattleScreenTest : public GameTest {
protected:
    GameObject* canvas = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        Engine::Application::SetHeadless(true);
        canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }

    // Lists the config of each audio player that is sounding at this moment. Two players sounding
    // the same config give two entries, which is how stacked music would show up.
    static std::vector<const AudioConfig*> Playing() {
        std::vector<AudioScript*> players;
        Engine::SceneManager::FindObjectsOfType(players);
        std::vector<const AudioConfig*> configs;
        for (AudioScript* player : players)
            if (player->audioSource()->isPlaying()) configs.push_back(player->config());
        return configs;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(kFrame);
    }
    Game::UIGroup* Group(const char* name) {
        GameObject* go = GameObject::Create<RectTransform>(name, canvas->transform());
        go->AddComponent<Engine::CanvasGroup>();
        return go->AddComponent<Game::UIGroup>();
    }
};

TEST_F(BattleScreenTest, BattleMusicLoopsFromTheStartAloneAndStopsAtTheResultOrWithItsOwner) {
    AudioConfig music;
    // Half a second is short enough for the test to run past the end of the clip and see whether
    // it loops.
    music.SetClip(Engine::AudioClip::Silent("battle", 0.5f));
    GameObject* go = GameObject::Create("BattleBGM");
    // The hold keeps the component from waking until its music has been set; Release then lets it
    // start.
    go->Hold();
    go->AddComponent<Game::BattleBGM>()->SetBgmBattle(music);
    go->Release();
    // Playing() reports configs by address, so the expected address comes from the component and
    // not from the local variable.
    const AudioConfig* config = &*go->GetComponent<Game::BattleBGM>()->bgmBattle();
    Frame(kFrame);
    EXPECT_TRUE(Playing().empty()) << "silent until the battle starts";

    StaticBus<Game::EventBattleStart>::Post({});
    StaticBus<Game::EventBattleStart>::Post({});
    // 60 frames of 1/60 s make one second, twice the 0.5 s clip. A clip played once would have
    // fallen silent by now.
    Frames(60);  // past the clip's length: it loops
    EXPECT_EQ(Playing(), std::vector<const AudioConfig*>{config}) << "a second start replaces the music";
    EXPECT_TRUE(Game::BattleBGM::asBGM()->audioSource()->loop());

    StaticBus<Game::EventBattleResult>::Post(Game::EventBattleResult(false));
    Frame(kFrame);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Game::BattleBGM::asBGM(), nullptr);

    // Starts the music again so that destroying the owner has something to stop. No result is
    // posted this time.
    StaticBus<Game::EventBattleStart>::Post({});
    GameObject::Destroy(go);
    Frames(2);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(BattleScreenTest, GroupsFollowTheBattleAndThePopups) {
    Game::UIGroup* main = Group("MainGroup");
    Game::UIGroup* boosters = Group("BoosterGroup");
    GameObject* text = GameObject::Create<RectTransform>("BattleText", canvas->transform());
    GameObject* go = GameObject::Create<RectTransform>("BattleGUI", canvas->transform());
    go->Hold();  // authored before it wakes, as a template does
    auto* gui = go->AddComponent<Game::BattleGUI>();
    gui->SetMainGroup(main);
    gui->SetBoosterGroup(boosters);
    gui->SetBattleText(text->AddComponent<Engine::Text>());
    go->Release();
    // 30 frames are half a second, the time given to each change of the groups before it is
    // checked.
    Frames(30);
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_FALSE(boosters->gameObject()->activeSelf()) << "hidden at once";

    Engine::Templates::Register("Test.Popup", [](GameObject& root) {
        GameObject* popup = GameObject::Create<RectTransform>("Popup", root.transform());
        popup->AddComponent<Engine::CanvasGroup>();
        auto* behaviour = popup->AddComponent<Quorix::Framework::UIPopupBehaviour>();
        // With zero durations the popup's own opening and closing add no time to the waits below.
        behaviour->SetOpenDuration(0.f);
        behaviour->SetCloseDuration(0.f);
    });
    Quorix::Framework::UIPopupBehaviour* popup = Quorix::Framework::UIPopupHelper::Create("Test.Popup");
    Frames(30);
    EXPECT_FALSE(main->gameObject()->activeSelf()) << "a popup hides the main group";
    popup->ForceClose();
    Frames(30);
    EXPECT_TRUE(main->gameObject()->activeSelf()) << "and its closing shows it again";

    // The start swaps the two: the booster group hidden since waking appears and the battle text
    // goes away.
    StaticBus<Game::EventBattleStart>::Post({});
    Frames(30);
    EXPECT_TRUE(boosters->gameObject()->activeSelf());
    EXPECT_FALSE(text->activeSelf());

    // A win is posted here. The main group goes inactive again, this time with no popup involved.
    StaticBus<Game::EventBattleResult>::Post(Game::EventBattleResult(true));
    Frames(30);
    EXPECT_FALSE(main->gameObject()->activeSelf());
}

}  // namespace
}  // namespace GameTests
