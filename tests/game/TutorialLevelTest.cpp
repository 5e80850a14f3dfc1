/*
 * Plays the guided first two levels on a real board and checks which hint shows, which buttons
 * work and which step the lesson is on. SetUp makes the canvas and the hint templates, and Build
 * then sets the saved level, fills the board and wires both level lessons to one Tutorial. The
 * tests change the board or click a button, run a frame so the lesson can look again, and read the
 * step. A lesson goes from Drag to Battle and then to Done, and the second level can put Buy in
 * front.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldFixture.h"
#include "TestPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataMaster.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/economy/purchase/UIButtonCurrencyPurchase.h"
#include "game/meta/home/HomeSpawn.h"
#include "game/meta/tutorial/Tutorial.h"
#include "game/meta/tutorial/TutorialCover.h"
#include "game/meta/tutorial/TutorialHand.h"
#include "game/meta/tutorial/TutorialLevel1.h"
#include "game/meta/tutorial/TutorialLevel2.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::TutorialLevel;
using Step = Game::TutorialLevel::Step;

// These names link the templates registered in SetUp to the ones Build passes to the tutorial, so
// both sides must use the same strings.
constexpr const char* kCover = "Test.TutorialCover";
constexpr const char* kTap = "Test.TutorialTap";
constexpr const char* kSwipe = "Test.TutorialSwipe";
constexpr const char* kPopup = "Test.Popup";

// A board with its starting units, a canvas with the spawn panel and the battle button, and the
// tutorial over them with small hint templates.
class TutorialLevelTest : public FieldTest {
protected:
    GameObject* canvas = nullptr;
    Engine::Button* battle = nullptr;
    Game::HomeSpawn* spawn = nullptr;
    Game::UIButtonCurrencyPurchase* ranged = nullptr;
    Game::Tutorial* tutorial = nullptr;
    // Null when neither lesson is active, as with a later level or with the skip setting.
    TutorialLevel* level = nullptr;

    // Makes only what a scene needs beforehand. A test that calls Restart has to call this again
    // before the next Build, which hangs its panel and battle button on this canvas.
    void SetUp() override {
        FieldTest::SetUp();
        canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Quorix::Framework::UIPopupHelper::SetPopupRoot(canvas->transform());
        Engine::Templates::Register(kCover, [](GameObject& root) {
            auto* go = GameObject::Create<RectTransform>("Cover", root.transform());
            std::array<RectTransform*, 4> panes{};
            for (auto& pane : panes) {
                GameObject* p = GameObject::Create<RectTransform>("Pane", go->transform());
                p->AddComponent<Engine::Image>();
                pane = RectTransform::From(p->transform());
            }
            go->AddComponent<Game::TutorialCover>()->SetPanes(panes);
        });
        // Tap and swipe use the same plain hand under two names, so the tests tell them apart by
        // the tutorial's getters and not by their looks.
        for (const char* hand : {kTap, kSwipe})
            Engine::Templates::Register(hand, [](GameObject& root) {
                GameObject::Create<RectTransform>("Hand", root.transform())->AddComponent<Game::TutorialHand>();
            });
        GameTests::RegisterInstantPopup(kPopup);
    }

    // The scene at a saved level index, as the home screen builds it; runs its first frames.
    void Build(int levelIndex, bool skip = false) {
        // Both settings are stored before the board and the tutorial exist, because the lesson is
        // already chosen by the time Release returns below.
        Game::DataBattle::index().SetValue(levelIndex);
        Game::DataMaster::tutorialSkip().SetValue(skip);
        BuildBoard();
        GameObject* spawnRoot = GameObject::Create<RectTransform>("HomeSpawn", canvas->transform());
        GameObject* buy = GameObject::Create<RectTransform>("BtnRanged", spawnRoot->transform());
        buy->AddComponent<Engine::Button>();
        ranged = buy->AddComponent<Game::UIButtonCurrencyPurchase>();
        ranged->SetTxtAmount(buy->AddComponent<Engine::Text>());
        spawn = spawnRoot->AddComponent<Game::HomeSpawn>();
        spawn->SetObjRoot(spawnRoot);
        spawn->SetBtnRanged(ranged);
        GameObject* battleGo = GameObject::Create<RectTransform>("BtnBattle", canvas->transform());
        battle = battleGo->AddComponent<Engine::Button>();

        GameObject* go = GameObject::Create("Tutorial");
        // Keeps the tutorial and its two level children on hold until the buttons, the board, the
        // level links and the template names are all set.
        go->Hold();
        GameObject* lv1 = GameObject::Create("TutorialLv1", go->transform());
        GameObject* lv2 = GameObject::Create("TutorialLv2", go->transform());
        // Both lessons get the same links, whichever will run. The casts give the two component
        // types one common type, which the loop's list needs.
        for (TutorialLevel* l : {static_cast<TutorialLevel*>(lv1->AddComponent<Game::TutorialLevel1>()),
                                 static_cast<TutorialLevel*>(lv2->AddComponent<Game::TutorialLevel2>())}) {
            l->SetBtnBattle(battle);
            l->SetHomeSpawn(spawn);
            l->SetField(board);
        }
        tutorial = go->AddComponent<Game::Tutorial>();
        tutorial->SetTutorialLevels(lv1, lv2);
        tutorial->SetTemplates(kCover, kTap, kSwipe, "");
        go->Release();
        // Whichever level object is still active after the release is the chosen lesson. With both
        // inactive the pointer becomes null, and tests that use it assert on that first.
        level = lv1->activeSelf() ? static_cast<TutorialLevel*>(lv1->GetComponent<Game::TutorialLevel1>())
                : lv2->activeSelf() ? static_cast<TutorialLevel*>(lv2->GetComponent<Game::TutorialLevel2>())
                                    : nullptr;
        Frame();
        Frame();
    }

    // These ask the current tutorial at each call and keep nothing, so they stay right after
    // another Build replaces it.
    Game::TutorialHand* tap() const { return tutorial->objTap(); }
    Game::TutorialHand* swipe() const { return tutorial->objSwipe(); }
    Game::TutorialCover* cover() const { return tutorial->objCover(); }
};

TEST_F(TutorialLevelTest, TheSavedLevelPicksTheLevelTutorialAndTheSkipSettingPicksNone) {
    struct Case {
        int levelIndex;
        bool skip;
        const char* current;  // what the dump shows after the first frames
    };
    // Level index 1 starts at the drag here. The last test sets the unlock state and the coins
    // before its Build and starts at the purchase.
    const Case cases[] = {
        {0, false, "level1:drag"}, {1, false, "level2:drag"}, {2, false, ""}, {0, true, ""}, {1, true, ""},
    };
    for (const Case& c : cases) {
        Build(c.levelIndex, c.skip);
        const std::string name = "level index " + std::to_string(c.levelIndex) + (c.skip ? ", skipped" : "");
        EXPECT_EQ(tutorial->current(), c.current) << name;
        // An empty text stands for no lesson, so a level pointer is expected exactly when the text
        // has a first character.
        EXPECT_EQ(level != nullptr, *c.current != '\0') << name;
        EXPECT_EQ(battle->IsInteractable(), *c.current == '\0') << name << ": the battle button waits for the drag";
        Restart();
        // Restart ends this case's scene, and SetUp puts back the canvas that the next Build
        // needs.
        SetUp();
    }
}

TEST_F(TutorialLevelTest, LevelOneWaitsForTheMergeThenForTheBattle) {
    Build(0);
    ASSERT_NE(level, nullptr);
    // Slots 2 and 12 start with equal archers, the pair that this lesson wants merged.
    EXPECT_EQ(Describe(2), "r0");
    EXPECT_EQ(Describe(12), "r0");
    EXPECT_EQ(level->step(), Step::Drag);
    EXPECT_FALSE(ranged->gameObject()->activeSelf()) << "nothing else may change the board";
    EXPECT_FALSE(battle->IsInteractable());
    ASSERT_NE(swipe(), nullptr);
    // The swipe hand belongs to the drag step and the tap hand to the battle step, so one of them
    // shows while the other is hidden.
    EXPECT_TRUE(swipe()->isShown());
    EXPECT_TRUE(cover()->isShown());
    EXPECT_FALSE(tap()->isShown());

    // Moving one archer away is not the merge: the swipe follows it.
    board->Merge(Slot(12), Slot(13));
    Frame();
    EXPECT_EQ(level->step(), Step::Drag);
    // Starts at -1, which is not a slot on the board, so a search that wrote no result would fail
    // the comparison below.
    int from = -1, to = -1;
    ASSERT_TRUE(level->FindDrag(from, to));
    // The archer that moved to 13 is the one to drag, and the one that stayed on 2 is where it
    // goes.
    EXPECT_EQ(std::vector<int>({from, to}), std::vector<int>({13, 2}));

    board->Merge(Slot(13), Slot(2));
    Frame();
    // The lesson looks at the board during a frame, so the step changes in the frame after the
    // merge.
    EXPECT_EQ(level->step(), Step::Battle);
    EXPECT_EQ(tutorial->current(), "level1:battle");
    EXPECT_TRUE(battle->IsInteractable());
    EXPECT_FALSE(swipe()->isShown());
    EXPECT_TRUE(tap()->isShown());
    EXPECT_EQ(tap()->target(), RectTransform::From(battle->transform()));
    // The hole has to match the button's rectangle exactly, with no margin around it.
    EXPECT_EQ(cover()->hole(), RectTransform::From(battle->transform())->canvasRect()) << "only BATTLE shows through";

    // The start of the battle ends the lesson, and one frame later both the hand and the cover are
    // gone.
    Quorix::Framework::StaticBus<Game::EventBattleInit>::Post({});
    Frame();
    EXPECT_EQ(level->step(), Step::Done);
    EXPECT_EQ(tutorial->current(), "");
    EXPECT_FALSE(tap()->isShown());
    EXPECT_FALSE(cover()->isShown());
}

TEST_F(TutorialLevelTest, ABoardWithNothingLeftToDragGoesStraightToTheBattle) {
    // A board changed behind the lesson's back: one archer gone, no pair left to merge.
    Build(0);
    // The character is switched off first, because it is reached through the slot and the next
    // line makes the slot let go of it.
    Slot(12)->character()->gameObject()->SetActive(false);
    Slot(12)->UnsetCharacter();
    Frame();
    Frame();
    // Only the archer on slot 2 is left, so no pair can be found. Staying at the drag would keep
    // the battle button locked for good.
    EXPECT_EQ(level->step(), Step::Battle);
    EXPECT_TRUE(battle->IsInteractable()) << "the tutorial never waits for an impossible action";
}

TEST_F(TutorialLevelTest, APopupSetsTheHintsAsideUntilItCloses) {
    Build(0);
    auto* popup = Quorix::Framework::UIPopupHelper::Create(kPopup);
    ASSERT_NE(popup, nullptr);
    Frame();
    // The hints give way within a single frame of the popup appearing.
    EXPECT_FALSE(swipe()->isShown());
    EXPECT_FALSE(cover()->isShown()) << "the popup's own buttons must be free";
    popup->ForceClose();
    // Leaves a few frames for the popup to go and the hints to return, without fixing the exact
    // frame.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(swipe()->isShown());
    EXPECT_TRUE(cover()->isShown());
}

TEST_F(TutorialLevelTest, LevelTwoGivesFreeArchersUntilAPairStandsReadyThenWaitsForADrag) {
    // Set before Build, which fills the board. With entry 1 unlocked the archer on slot 2 is r1,
    // so a bought r0 does not match it and the lesson has to begin with a purchase.
    Game::DataCharacter::rangedUnlockState().assign(4, false);
    Game::DataCharacter::rangedUnlockState()[1] = true;  // level 1 merged its archers
    // With no coins at all, a purchase can only go through if it is free. The balance is checked
    // again after both purchases.
    Game::DataCurrency::coin().SetValue(0.f);
    Build(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Describe(2), "r1");
    EXPECT_EQ(level->step(), Step::Buy);
    EXPECT_EQ(tutorial->current(), "level2:buy");
    EXPECT_TRUE(ranged->gameObject()->activeSelf());
    EXPECT_TRUE(ranged->isPurchaseable()) << "free, whatever the coins";
    EXPECT_EQ(tap()->target(), RectTransform::From(ranged->transform()));

    Quorix::Framework::UIButtonBase* base = ranged;
    // Runs the button's click handlers directly, without a pointer or a position on screen.
    base->button()->onClick().Invoke();
    Frame();
    // The board now holds r1 on slot 2 and r0 on slot 12, which are no pair, so the offer stays
    // open.
    EXPECT_EQ(Describe(12), "r0");
    EXPECT_EQ(level->step(), Step::Buy) << "one archer has nothing to merge with";
    base->button()->onClick().Invoke();
    Frame();
    // The second r0 lands on slot 7 and matches slot 12. That ends the buying, hides the button
    // and starts the drag step.
    EXPECT_EQ(Describe(7), "r0");
    EXPECT_EQ(Game::DataCurrency::coin().value(), 0.f);
    EXPECT_EQ(level->step(), Step::Drag);
    EXPECT_FALSE(ranged->gameObject()->activeSelf());
    EXPECT_FALSE(battle->IsInteractable());

    // Slot 11 is not where the matching archer stands. On level one such a move leaves the lesson
    // at the drag, while here it is enough.
    board->Merge(Slot(12), Slot(11));  // any drag ends the lesson on this level
    Frame();
    EXPECT_EQ(level->step(), Step::Battle);
    EXPECT_TRUE(battle->IsInteractable());
}

}  // namespace
