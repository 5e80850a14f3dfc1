/*
 * Checks which popup a home scene start opens and what the rating popup's buttons change. Each
 * test writes the saved level, daily reward and rating state straight into the data blocks, then
 * SceneStart runs a fresh GameStart object and returns the template names of the popups left open.
 * SetUp has to register both templates first, because GameStart is given them by name. The popup
 * stack, the saved data and the banner counter carry over between cases in a loop, so each case
 * sets its own state and closes its popups at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "GameFixture.h"
#include "MetaFixture.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "game/core/ads/AdsBannerLink.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataDailyReward.h"
#include "game/core/data/DataMaster.h"
#include "game/core/types/UtcClock.h"
#include "game/meta/home/GameStart.h"
#include "game/meta/popup/RatingPopup.h"

namespace GameTests {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::DataMaster;
using std::chrono::hours;

// Lives outside the fixture so that the captureless callback bound in SetUp can reach it. It runs
// on across the cases of one test, so compare differences, not totals.
int g_banners = 0;

// A canvas, the clock frozen, a banner counter, and two instant popups: a plain daily reward stand-in
// and the rating popup with its three buttons.
class GameStartTest : public GameTest {
protected:
    static constexpr const char* kDaily = "Test.DailyReward";
    static constexpr const char* kRating = "Test.RatingPopup";

    void SetUp() override {
        // The base fixture resets the application, so the headless flag is set only after it.
        GameTest::SetUp();
        Engine::Application::SetHeadless(true);  // the store page is only logged
        Game::UtcClock::Freeze(Game::UtcTime::Now());
        g_banners = 0;
        Game::AdsBannerLink::Bind([] { ++g_banners; });
        GameObject::Create<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        Engine::Templates::Register(kDaily, [](GameObject& root) { InstantPopup(root, "DailyReward"); });
        Engine::Templates::Register(kRating, [](GameObject& root) {
            GameObject* go = InstantPopup(root, "RatingPopup");
            auto* rating = go->AddComponent<Game::RatingPopup>();
            rating->SetTxtTitle(Child(go, "TxtTitle")->AddComponent<Engine::Text>());
            // Opaque red, which the title test expects back as FF0000FF.
            rating->SetColor({1.f, 0.f, 0.f, 1.f});
            rating->SetButtons(Child(go, "ButtonRateBad")->AddComponent<Engine::Button>(),
                               Child(go, "ButtonGood")->AddComponent<Engine::Button>(),
                               Child(go, "ButtonClose")->AddComponent<Engine::Button>());
        });
    }

    void TearDown() override {
        // Takes the counter off the banner link so that it does not stay bound for tests of other
        // fixtures.
        Game::AdsBannerLink::Bind(nullptr);
        GameTest::TearDown();
    }


    // Runs a scene start and reports the popups it opened, as the dump lists them.
    static std::string SceneStart() {
        GameObject* go = GameObject::Create("GameStart");
        go->AddComponent<Game::GameStart>()->SetPopups(kDaily, kRating);
        // GameStart gets one frame to make its choice before the stack is read.
        Frame();
        std::string opened;
        // Names are joined without a separator: an empty result means no popup, and two popups
        // give a string that matches no single expected name.
        for (const auto& entry : Quorix::Framework::UIPopupBehaviour::DumpStack())
            opened += entry["template"].get<std::string>();
        // Only the starter object goes; the popups stay open for the caller to press or close.
        GameObject::Destroy(go);
        Frame();  // the popup's own first frame
        return opened;
    }

    static void CloseAll() {
        // The popups are gathered first and destroyed afterwards, so the search is finished before
        // the scene changes.
        std::vector<Quorix::Framework::UIPopupBehaviour*> popups;
        Engine::SceneManager::FindObjectsOfType(popups);
        for (auto* popup : popups) GameObject::Destroy(popup->gameObject());
        Frame();
    }

    // Returns null when no rating popup is open. The name must be one of the children built by the
    // template in SetUp, as the result of Find is used unchecked.
    static Engine::Button* RatingButton(const char* name) {
        auto* rating = Engine::SceneManager::FindObjectOfType<Game::RatingPopup>();
        return rating ? rating->transform()->Find(name)->gameObject()->GetComponent<Engine::Button>() : nullptr;
    }
};

TEST_F(GameStartTest, TheSceneStartOpensTheReadyDailyRewardElseTheRatingAtAListedLevel) {
    // The shipped settings: the daily reward from level number 3, the rating at levels 3, 7 and 15.
    struct Case {
        const char* name;
        // Zero-based, so index 2 is level number 3.
        int levelIndex;
        int dailyIndex;
        bool dailyReady;
        bool ratingDone;
        // The level index at which the question was last shown. Opening it at index 2 stores 2,
        // which keeps it from opening there again, while index 6 may still ask.
        int ratingLevelIndex;
        const char* opened;
        int ratingLevelIndexAfter;
    };
    const Case cases[] = {
        {"first level: neither", 0, 0, true, false, 0, "", 0},
        {"level 3, reward ready: the daily reward only", 2, 0, true, false, 0, kDaily, 0},
        {"level 3, reward waiting: the rating", 2, 1, false, false, 0, kRating, 2},
        {"level 3, all seven claimed: the rating", 2, 7, true, false, 0, kRating, 2},
        {"level 3 offered already", 2, 1, false, false, 2, "", 2},
        {"level 5 is not listed", 4, 1, false, false, 2, "", 2},
        {"level 7 after rating: never again", 6, 1, false, true, 2, "", 2},
        {"level 7 after a 'later' at level 3", 6, 1, false, false, 2, kRating, 6},
        {"level 2 is below the daily reward's level", 1, 0, true, false, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::DataBattle::index().SetValue(c.levelIndex);
        Game::DataDailyReward::index().SetValue(c.dailyIndex);
        // With the clock frozen, the saved time is exactly 24 hours old, just enough to be ready,
        // or one hour old and still waiting.
        Game::DataDailyReward::SetTime(Game::UtcClock::Now() - (c.dailyReady ? hours(24) : hours(1)));
        DataMaster::SetRatingDone(c.ratingDone);
        DataMaster::SetRatingLevelIndex(c.ratingLevelIndex);
        const int banners = g_banners;
        EXPECT_EQ(SceneStart(), c.opened);
        EXPECT_EQ(g_banners, banners + 1) << "every scene start asks for the banner";
        EXPECT_EQ(DataMaster::ratingLevelIndex(), c.ratingLevelIndexAfter);
        CloseAll();
    }
}

TEST_F(GameStartTest, EitherRatingButtonEndsTheQuestionAndLaterOnlyPutsItOff) {
    struct Case {
        const char* button;
        bool done;
        bool opensStore;
    };
    for (const Case& c : {Case{"ButtonRateBad", true, false}, Case{"ButtonGood", true, true},
                          Case{"ButtonClose", false, false}}) {
        SCOPED_TRACE(c.button);
        // The previous button left its mark: showing the popup stored level index 2, and two of
        // the buttons set the done flag. Both are put back so the question can open again.
        DataMaster::SetRatingDone(false);
        DataMaster::SetRatingLevelIndex(0);
        Game::DataBattle::index().SetValue(2);
        // Seven means all daily rewards are claimed, which leaves the rating as the popup to open.
        Game::DataDailyReward::index().SetValue(7);
        ASSERT_EQ(SceneStart(), kRating);
        // Capturing starts after the popup is open, so a store link in the log can only come from
        // the press.
        Engine::LogCapture log;
        Engine::Button* button = RatingButton(c.button);
        ASSERT_NE(button, nullptr);
        button->onClick().Invoke();
        Frame();
        EXPECT_EQ(Quorix::Framework::UIPopupBehaviour::popupCount(), 0) << "the popup closes";
        EXPECT_EQ(DataMaster::ratingDone(), c.done);
        EXPECT_EQ(log.Contains(Game::RatingPopup::StoreLink()), c.opensStore);
        CloseAll();
    }
    EXPECT_EQ(Game::RatingPopup::StoreLink(),
              "https://play.google.com/store/apps/details?id=" + std::string(Engine::Application::identifier()));
}

TEST_F(GameStartTest, TheRatingTitleNamesTheGameInTheTitleColour) {
    Game::DataBattle::index().SetValue(2);
    Game::DataDailyReward::index().SetValue(7);
    ASSERT_EQ(SceneStart(), kRating);
    auto* title = Engine::SceneManager::FindObjectOfType<Game::RatingPopup>()
                      ->transform()
                      ->Find("TxtTitle")
                      ->gameObject()
                      ->GetComponent<Engine::Text>();
    EXPECT_EQ(title->text(), "Enjoying\n<color=#FF0000FF> Merge Vanguard</color>");
    // Channels are rounded, not cut off: 0.98 * 255 = 249.9 gives FA, and 0.5 * 255 = 127.5 gives
    // 80.
    EXPECT_EQ(Game::RatingPopup::Title({0.98f, 0.73f, 0.2f, 0.5f}),
              "Enjoying\n<color=#FABA3380> Merge Vanguard</color>");
}

}  // namespace
}  // namespace GameTests
