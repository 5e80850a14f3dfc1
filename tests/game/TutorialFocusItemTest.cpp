/*
 * Drives three on-screen hints through events and gem changes, then reads which one shows, where
 * its frame lies and what is saved as done. Each test starts with Build, which lays out the
 * controls and wires the hint queue to the tutorial that draws the focus frame. Events reach the
 * queue at once, so the tests read it directly. What is on screen is read through Shown, which
 * runs a frame first. Press posts the event that ends the current hint.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "GameFixture.h"
#include "TestPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataTutorial.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/core/events/meta/EventTutorialBox.h"
#include "game/core/events/meta/EventTutorialDailyMission.h"
#include "game/core/events/meta/EventTutorialFocusStop.h"
#include "game/meta/tutorial/Tutorial.h"
#include "game/meta/tutorial/TutorialFocus.h"
#include "game/meta/tutorial/TutorialFocusItem.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::TutorialID;
using Quorix::Framework::StaticBus;

// The tutorial and the popup helper get only these names, so each must be the same string that
// SetUp registers its template under.
constexpr const char* kFocus = "Test.TutorialFocus";
constexpr const char* kPopup = "Test.Popup";

// The home hints over three controls (mission button, gift box, shop button) on a canvas.
class TutorialFocusItemTest : public GameTest {
protected:
    GameObject* canvas = nullptr;
    RectTransform* mission = nullptr;
    RectTransform* box = nullptr;
    RectTransform* shop = nullptr;
    Game::Tutorial* tutorial = nullptr;
    Game::TutorialFocusItem* hints = nullptr;

    // Registers the templates before a test calls Build, since Build hands over the focus template
    // by name only.
    void SetUp() override {
        GameTest::SetUp();
        Engine::Templates::Register(kFocus, [](GameObject& root) {
            auto* go = GameObject::Create<RectTransform>("Focus", root.transform());
            auto* frame = GameObject::Create<RectTransform>("Frame", go->transform());
            RectTransform::From(frame->transform())->Stretch();
            go->AddComponent<Game::TutorialFocus>()->SetFocusTransform(RectTransform::From(frame->transform()));
        });
        GameTests::RegisterInstantPopup(kPopup);
    }

    // Reassigns all the fixture's pointers, so a test may call it again after Restart. With
    // withShop false, shop stays null and goes to SetTargets as null, which is how a screen
    // without that control is set up.
    void Build(bool withShop = true) {
        canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        // UIPopupHelper::Create takes only a template name, so the parent for popups has to be set
        // beforehand.
        Quorix::Framework::UIPopupHelper::SetPopupRoot(canvas->transform());
        const auto control = [this](const char* name, Engine::Vector2 at) {
            auto* rect = RectTransform::From(GameObject::Create<RectTransform>(name, canvas->transform())->transform());
            rect->SetSizeDelta({200.f, 100.f});
            rect->SetAnchoredPosition(at);
            return rect;
        };
        mission = control("BtnMission", {-300.f, 600.f});
        box = control("GiftBox", {300.f, 600.f});
        shop = withShop ? control("BtnShop", {0.f, -700.f}) : nullptr;
        GameObject* go = GameObject::Create("Tutorial");
        // Everything is added and linked between Hold and Release, so the tutorial has its
        // template and the hints have their targets before the object is let go.
        go->Hold();
        tutorial = go->AddComponent<Game::Tutorial>();
        tutorial->SetTemplates("", "", "", kFocus);
        hints = go->AddComponent<Game::TutorialFocusItem>();
        hints->SetTutorial(tutorial);
        hints->SetTargets(mission, box, shop);
        go->Release();
        Frame();
    }

    // The hint on screen after a frame, and the control its frame surrounds.
    TutorialID Shown() {
        // Moves the game on by one frame before reading, so two calls in a row also check that a
        // hint lasts from one frame to the next.
        Frame();
        return hints->now();
    }
    // Needs no frame after it: the tests see the hint gone right after the post.
    void Press() { StaticBus<Game::EventTutorialFocusStop>::Post({}); }
};

TEST_F(TutorialFocusItemTest, HintsShowOneAtATimeInArrivalOrderAndAPressSavesThemDone) {
    Build();
    EXPECT_EQ(Shown(), TutorialID::None);
    StaticBus<Game::EventTutorialBox>::Post({});
    StaticBus<Game::EventTutorialDailyMission>::Post({});
    // Both gem changes together may leave only one Shop entry, in third place.
    Game::DataCurrency::gem().SetValue(120.f);
    StaticBus<Game::EventTutorialBox>::Post({});  // already queued: once only
    Game::DataCurrency::gem().SetValue(150.f);    // the shop too
    // Box comes before Mission here although SetTargets lists the mission first, so the check
    // tells order of arrival from order of targets.
    EXPECT_EQ(hints->stackTutorial(), (std::deque<TutorialID>{TutorialID::Box, TutorialID::Mission, TutorialID::Shop}));

    const struct {
        TutorialID id;
        RectTransform* target;
        const char* current;
    } order[] = {{TutorialID::Box, box, "Box"}, {TutorialID::Mission, mission, "Mission"}, {TutorialID::Shop, shop, "Shop"}};
    for (const auto& step : order) {
        EXPECT_EQ(Shown(), step.id) << step.current;
        EXPECT_EQ(Shown(), step.id) << step.current << " stays until it is pressed";
        EXPECT_EQ(tutorial->current(), step.current);
        ASSERT_NE(tutorial->focus(), nullptr);
        EXPECT_TRUE(tutorial->focus()->IsFocus());
        const Engine::Rect frame = RectTransform::From(tutorial->focus()->transform())->canvasRect();
        const Engine::Rect control = step.target->canvasRect();
        // The controls sit at x -300, 300 and 0, so the horizontal centre alone is enough to show
        // which one is framed.
        EXPECT_NEAR(frame.center().x, control.center().x, 0.5f) << step.current;
        // The frame is a tenth wider than the control: 200 units give about 220.
        EXPECT_NEAR(frame.width, control.width * 1.1f, 0.5f) << step.current;
        Press();
        // Reads now() and not Shown(), because a further frame would already bring up the next
        // hint in the queue.
        EXPECT_EQ(hints->now(), TutorialID::None);
        EXPECT_FALSE(tutorial->focus()->IsFocus());
    }
    EXPECT_TRUE(Game::DataTutorial::box().value());
    EXPECT_TRUE(Game::DataTutorial::dailyMission().value());
    // This is the flag that belongs to the Shop hint.
    EXPECT_TRUE(Game::DataTutorial::buyBooster().value());

    // Done hints never come back, this session or the next.
    Frame();
    // The flags are read again before Build, so they show what the save kept and not what a new
    // scene wrote.
    Restart();
    EXPECT_TRUE(Game::DataTutorial::box().value());
    EXPECT_TRUE(Game::DataTutorial::dailyMission().value());
    EXPECT_TRUE(Game::DataTutorial::buyBooster().value());
    Build();
    StaticBus<Game::EventTutorialBox>::Post({});
    StaticBus<Game::EventTutorialDailyMission>::Post({});
    Game::DataCurrency::gem().SetValue(500.f);
    // No frame has run since the events, so a finished hint is turned away when it would be
    // queued, not just when it would be shown.
    EXPECT_TRUE(hints->stackTutorial().empty());
    EXPECT_EQ(Shown(), TutorialID::None);
}

TEST_F(TutorialFocusItemTest, APopupHoldsTheHintBackUntilItClosesAndTheBattleEndsThemAll) {
    Build();
    auto* popup = Quorix::Framework::UIPopupHelper::Create(kPopup);
    ASSERT_NE(popup, nullptr);
    // Queued while the popup is open. It has to wait and not be dropped, since the same hint is
    // expected after the close without a second event.
    StaticBus<Game::EventTutorialDailyMission>::Post({});
    EXPECT_EQ(Shown(), TutorialID::None) << "not over an open popup";
    popup->ForceClose();
    Frame();
    EXPECT_EQ(Shown(), TutorialID::Mission);
    Press();

    StaticBus<Game::EventTutorialBox>::Post({});
    // Posted before any frame can show the Box hint, so the hint is lost while it still waits, and
    // its flag stays false for want of a press.
    StaticBus<Game::EventBattleStart>::Post({});
    EXPECT_EQ(Shown(), TutorialID::None) << "no hints once the battle started";
    EXPECT_FALSE(Game::DataTutorial::box().value());
}

TEST_F(TutorialFocusItemTest, APressWithNoHintShownMarksNothingAndAMissingControlDropsItsHint) {
    Build(false);
    Press();
    EXPECT_FALSE(Game::DataTutorial::buyBooster().value());
    Game::DataCurrency::gem().SetValue(100.f);
    EXPECT_EQ(Shown(), TutorialID::None) << "no shop button on this screen";
    // A hint without a control must not stay at the head of the queue, where it would block those
    // behind it.
    EXPECT_TRUE(hints->stackTutorial().empty());
    Press();
    EXPECT_FALSE(Game::DataTutorial::buyBooster().value()) << "a hint never shown is not done";
}

TEST_F(TutorialFocusItemTest, TheFocusFrameClosesInFromItsMargin) {
    Build();
    StaticBus<Game::EventTutorialBox>::Post({});
    EXPECT_EQ(Shown(), TutorialID::Box);
    Game::TutorialFocus* focus = tutorial->focus();
    // Shown has already run a frame of the closing motion, hence the wide tolerance around 100.
    EXPECT_NEAR(focus->margin(), 100.f, 10.f);
    for (int i = 0; i < 30; ++i) Frame();
    // An exact comparison: the margin has to land on zero within 30 frames, not just come close to
    // it.
    EXPECT_EQ(focus->margin(), 0.f);
}

}  // namespace
