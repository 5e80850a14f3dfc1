/*
 * Takes a simulated player through the daily reward and checks what is paid, saved and shown by
 * the popup and the home button. The clock is frozen at a fixed noon and moved by hand, so a wait
 * of 23 hours passes in one call and exact times can be compared. Open creates the popup from a
 * template registered in SetUp, the test claims through it, and CloseEverything then closes the
 * reward on top so that it pays. The step index and the claim time are static data that popup,
 * button and tests share, so a test prepares a player by writing them first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "MetaFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/ads/AdsRewardLink.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataDailyReward.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadEnd.h"
#include "game/core/events/field/EventFieldSpawn.h"
#include "game/core/types/UtcClock.h"
#include "game/economy/reward/CurrencyRewardGemPopup.h"
#include "game/economy/reward/CurrencyRewardPopup.h"
#include "game/meta/daily/DailyReward.h"
#include "game/meta/daily/DailyRewardButton.h"
#include "game/meta/daily/DailyRewardItem.h"
#include "game/meta/popup/NewCharacterPopup.h"

namespace GameTests {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::CharacterData;
using Game::CharacterType;
using Game::DailyReward;
using Game::DailyRewardConfig;
using Game::DailyRewardType;
using Game::DataDailyReward;
using Game::UtcClock;
using Quorix::Framework::StaticBus;
using std::chrono::hours;
using std::chrono::seconds;

// 2026-03-01 12:00 UTC, far from midnight: the wait is 23 hours, not a calendar day.
const Game::DateTime kNoon = Game::UtcTime::FromTicks(Game::UtcTime::kUnixEpochTicks) + seconds(1'772'366'400);

// Remembers the units the board was asked to place.
class SpawnLog final : public Engine::Component {
public:
    std::vector<CharacterData> units;

protected:
    // The handler is bound to this component, so the subscription made here has to end in
    // OnDestroy; otherwise the static bus would keep a pointer to a destroyed object.
    void Awake() override { StaticBus<Game::EventFieldSpawn>::Subscribe(this, &SpawnLog::OnSpawn); }
    void OnDestroy() override { StaticBus<Game::EventFieldSpawn>::Unsubscribe(this, &SpawnLog::OnSpawn); }

private:
    void OnSpawn(const Game::EventFieldSpawn& e) { units.push_back(e.data()); }
};

// The seven steps the tests pay: coins, gems and a unit.
std::vector<DailyRewardConfig> Steps() {
    // The position in this list is the saved index: index 0 pays 100 coins and index 3 is the unit
    // step. A full run adds up to 1900 coins (100 + 300 + 500 + 1000) and 15 gems. The list must
    // keep DailyReward::dayCount entries, because the seven claims test looks up one per day.
    return {{DailyRewardType::Coin, 100.f},  {DailyRewardType::Gem, 5.f},
            {DailyRewardType::Coin, 300.f},  {DailyRewardType::Character, 0.f, {CharacterType::Ranged, 2}},
            {DailyRewardType::Coin, 500.f},  {DailyRewardType::Gem, 10.f},
            {DailyRewardType::Coin, 1000.f}};
}

// A canvas, the test ladders, a clock frozen at noon, and daily reward and new-unit popup
// templates built as the game's are, with instant transitions.
class DailyRewardTest : public FieldTest {
protected:
    // These four names are the keys that tie Templates::Register in SetUp to the later requests:
    // Open uses the first, and BuildPopup hands the other three to the popup.
    static constexpr const char* kPopup = "Test.DailyReward";
    static constexpr const char* kNewCharacter = "Test.NewCharacter";
    static constexpr const char* kCoinReward = "Test.CoinReward";
    static constexpr const char* kGemReward = "Test.GemReward";

    // Set in SetUp and owned by its GameObject, so tests read through it but do not delete it.
    SpawnLog* spawns = nullptr;

    // The base fixture comes first because the rest builds on it. The clock is frozen before any
    // popup exists, so no test compares against real time.
    void SetUp() override {
        FieldTest::SetUp();
        BuildRegistry();
        UtcClock::Freeze(kNoon);
        TestRewardedAds::Bind();
        GameObject::Create<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        // The log has to be listening before the first claim, since it records a unit at the
        // moment the event is posted and cannot catch up later.
        spawns = GameObject::Create("SpawnLog")->AddComponent<SpawnLog>();
        Engine::Templates::Register(kPopup, [](GameObject& root) { BuildPopup(root); });
        Engine::Templates::Register(kNewCharacter, [](GameObject& root) {
            GameObject* go = InstantPopup(root, "NewCharacterPopup");
            go->AddComponent<Game::NewCharacterPopup>();
        });
        Engine::Templates::Register(kCoinReward, [](GameObject& root) {
            InstantPopup(root, "CurrencyRewardPopup")->AddComponent<Game::CurrencyRewardPopup>();
        });
        Engine::Templates::Register(kGemReward, [](GameObject& root) {
            InstantPopup(root, "CurrencyRewardGemPopup")->AddComponent<Game::CurrencyRewardGemPopup>();
        });
    }

    void TearDown() override {
        TestRewardedAds::Unbind();
        FieldTest::TearDown();
    }



    // Builds the popup as a tree of plain objects and hands each part to the component through its
    // setters. The object name "DailyReward" matters, because CloseEverything recognises the popup
    // by it.
    static void BuildPopup(GameObject& root) {
        GameObject* go = InstantPopup(root, "DailyReward");
        auto* reward = go->AddComponent<DailyReward>();
        std::vector<Game::DailyRewardItem*> items;
        // Days are created in order, and both the list given to SetItems and the result of Items
        // depend on that: position 0 is day 1 and position 6 is day 7.
        for (int day = 0; day < DailyReward::dayCount; ++day) {
            GameObject* tile = Child(go, "Day" + std::to_string(day + 1));
            tile->AddComponent<Engine::Button>();
            auto* item = tile->AddComponent<Game::DailyRewardItem>();
            item->SetTxtDay(Child(tile, "TxtDay")->AddComponent<Engine::Text>());
            item->SetDecorations(Child(tile, "ObjClaimed"), Child(tile, "ObjClaimable"), Child(tile, "ObjNormal"),
                                 Child(tile, "ObjToday"), Child(tile, "ObjAds"));
            items.push_back(item);
        }
        GameObject* claim = Child(go, "ObjClaim");
        GameObject* claimed = Child(go, "ObjClaimed");
        reward->SetObjClaim(claim, Child(claim, "BtnClaim")->AddComponent<Engine::Button>());
        reward->SetObjClaimed(claimed, Child(claimed, "TxtCountdown")->AddComponent<Engine::Text>());
        reward->SetItems(std::move(items));
        reward->SetConfigs(Steps());
        // The order of the arguments is coin, gem, unit. Swapping two of them would open the wrong
        // popup for a step.
        reward->SetRewardPopups(kCoinReward, kGemReward, kNewCharacter);
    }

    // Creates the popup, lets one frame pass and then looks it up in the scene. The result can be
    // null, so callers assert on it before use. After CloseEverything the old pointer must not be
    // used again, which is why the tests call Open anew.
    static DailyReward* Open() {
        Quorix::Framework::UIPopupHelper::Create(kPopup);
        Frame();
        return Engine::SceneManager::FindObjectOfType<DailyReward>();
    }

    // Collects the tiles from the hierarchy instead of asking the popup for its list. Tests index
    // the result by day minus one, so [1] is the tile of day 2.
    static std::vector<Game::DailyRewardItem*> Items(DailyReward& popup) {
        std::vector<Game::DailyRewardItem*> items;
        popup.gameObject()->GetComponentsInChildren(items, true);
        return items;
    }

    // The reward popup on top is closed, as a player would (a coin or gem popup pays then), the
    // coins arrive, and the frames run out.
    static void CloseEverything() {
        // The search is repeated in each round, so a popup that appears during the three frames of
        // one round is closed in the next.
        for (int i = 0; i < 4; ++i) {
            std::vector<Quorix::Framework::UIPopupBehaviour*> open;
            Engine::SceneManager::FindObjectsOfType(open);
            // The daily popup is passed over on purpose: tests expect it to close along with its
            // reward, and forcing it shut here would hide a failure to do so.
            for (Quorix::Framework::UIPopupBehaviour* popup : open)
                if (popup->gameObject()->name() != "DailyReward") popup->ForceClose();
            // Posted in each round whatever the reward was, so a coin payment that waits for the
            // end of the spread is not left hanging.
            StaticBus<Game::EventCurrencyCoinSpreadEnd>::Post(Game::EventCurrencyCoinSpreadEnd{});
            for (int f = 0; f < 3; ++f) Frame();
        }
    }

    static int PopupCount() { return Quorix::Framework::UIPopupBehaviour::popupCount(); }
    // Counts back from kNoon and not from the current clock, so the result is right while the
    // clock has not been moved. With an hour as argument the claim was at 11:00 and 22 hours are
    // left.
    static void SetClaimedAgo(seconds ago) { DataDailyReward::SetTime(kNoon - ago); }
};

TEST_F(DailyRewardTest, TheNextStepIsReadyTwentyThreeHoursAfterTheLastClaim) {
    struct Case {
        const char* name;
        bool neverClaimed;
        seconds ago;
        bool ready;
        float remain;
    };
    // The wait is 23 * 3600 = 82800 seconds. A claim 82799 seconds old leaves 1 second and is
    // refused, while one of exactly 82800 is ready, so the limit itself counts as ready. Past the
    // limit the remaining time goes negative instead of stopping at zero: a week is 168 hours,
    // which gives -(168 - 23) * 3600 = -522000.
    const Case cases[] = {
        {"never claimed", true, seconds(0), true, 0.f},
        {"just claimed", false, seconds(0), false, 82800.f},
        {"one second short", false, seconds(82799), false, 1.f},
        {"exactly 23 hours", false, seconds(82800), true, 0.f},
        {"a week ago", false, hours(24 * 7), true, -(24.f * 7.f - 23.f) * 3600.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tick 0 is the saved time of a player who has not claimed yet. The remaining time is not
        // compared for that case, so its 0 in the table is a filler.
        if (c.neverClaimed)
            DataDailyReward::SetTime(Game::UtcTime::FromTicks(0));
        else
            SetClaimedAgo(c.ago);
        EXPECT_EQ(DailyReward::IsReadyToClaim(), c.ready);
        if (!c.neverClaimed) {
            EXPECT_FLOAT_EQ(DailyReward::GetTimeRemain(), c.remain);
        }
    }
}

TEST_F(DailyRewardTest, AClaimSavedInTheFutureIsTakenAsNowSoTheWaitIsOneWaitAtMost) {
    // The clock was ahead at the claim (or was set back since): the saved moment is a year ahead.
    DataDailyReward::SetTime(kNoon + hours(24 * 365));
    // The capture has to start before the first read of the reward state, because that read mends
    // the saved time and writes the warning.
    Engine::LogCapture log;
    EXPECT_FALSE(DailyReward::IsReadyToClaim());
    EXPECT_FLOAT_EQ(DailyReward::GetTimeRemain(), 82800.f);
    EXPECT_EQ(DataDailyReward::time(), kNoon) << "the saved time is mended to now";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);

    // If the mended time were not stored, the claim would still lie almost a year ahead here, and
    // the step would not be ready.
    UtcClock::Advance(hours(23));
    EXPECT_TRUE(DailyReward::IsReadyToClaim()) << "one wait after the mend the reward is ready";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1) << "the mend is noted once";
}

TEST_F(DailyRewardTest, AClockSetBackAfterAClaimPaysNothingTwice) {
    DailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Claim();
    ASSERT_EQ(DailyReward::index(), 1);
    CloseEverything();

    // The claim was saved at noon and the clock now stands 30 hours earlier, so the saved time
    // lies in the future. It is taken as now, which starts a fresh wait of 23 hours and makes the
    // next Claim pay nothing.
    UtcClock::Advance(-hours(30));
    popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Claim();
    EXPECT_EQ(DailyReward::index(), 1) << "a clock set back does not make the next step ready";
    // The clock now reads seven hours before the first claim (-30 + 23), yet the step is ready,
    // because the wait runs from the mended moment. The same popup object serves the refused and
    // the accepted claim.
    UtcClock::Advance(hours(23));
    popup->Claim();
    EXPECT_EQ(DailyReward::index(), 2) << "one wait from the mended moment is enough";
}

TEST_F(DailyRewardTest, SevenClaimsPayEachStepOnceAndThenTheFeatureIsOver) {
    // Both balances start at zero so that they can be compared directly with the running sums
    // below.
    Game::DataCurrency::coin().SetValue(0.f);
    Game::DataCurrency::gem().SetValue(0.f);
    float coins = 0.f, gems = 0.f;
    for (int step = 0; step < DailyReward::dayCount; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step + 1);
        DailyReward* popup = Open();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->objClaim()->activeSelf());
        popup->Claim();
        popup->Claim();  // a second press pays nothing
        // Copied, not bound to a reference: Steps returns a temporary list that is gone at the end
        // of this statement.
        const DailyRewardConfig config = Steps()[std::size_t(step)];
        // The unit step adds to neither sum, so after step 4 both balances must be the same as
        // after step 3.
        if (config.type() == DailyRewardType::Coin) coins += config.amount();
        if (config.type() == DailyRewardType::Gem) gems += config.amount();
        EXPECT_EQ(DailyReward::index(), step + 1);
        // Claims are exactly one wait apart because the clock advances 23 hours at the end of each
        // pass. The third claim (step 2) is therefore saved at noon plus 46 hours.
        EXPECT_EQ(DataDailyReward::time(), kNoon + hours(23) * step);
        CloseEverything();
        EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), coins) << "the reward popup pays on closing";
        EXPECT_FLOAT_EQ(Game::DataCurrency::gem().value(), gems);
        EXPECT_EQ(PopupCount(), 0) << "the daily popup closes with its reward";
        UtcClock::Advance(hours(23));
    }
    // One unit for the whole run, although Claim was called twice on the unit step as well.
    EXPECT_EQ(spawns->units, std::vector<CharacterData>{CharacterData(CharacterType::Ranged, 2)});
    EXPECT_TRUE(DailyReward::isFinished());

    // The last pass of the loop also moved the clock on by 23 hours, so the wait is over and it is
    // the finished index alone that must stop this claim.
    DailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Claim();
    EXPECT_EQ(DailyReward::index(), DailyReward::dayCount);
    EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), coins);
}

TEST_F(DailyRewardTest, TheUnitStepPlacesTheUnitAndCelebratesItWithTheDailyPopupHiddenBelow) {
    // Index 3 is the fourth step, the unit. The claim time is left untouched, so the step is ready
    // as for a player who has not claimed before.
    DataDailyReward::index().SetValue(3);
    DailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Claim();
    Frame();
    EXPECT_EQ(spawns->units, std::vector<CharacterData>{CharacterData(CharacterType::Ranged, 2)});
    EXPECT_NE(Engine::SceneManager::FindObjectOfType<Game::NewCharacterPopup>(), nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The hidden daily popup still counts as open, next to the celebration on top of it.
    EXPECT_EQ(PopupCount(), 2);
    CloseEverything();
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(DailyRewardTest, TilesShowTodayTheClaimedStepsAndTheSkippableNextStep) {
    struct Tile {
        const char* day;
        bool today, claimed, claimable, ads, interactable;
    };
    struct Case {
        const char* name;
        int index;
        bool waiting;
        std::vector<Tile> tiles;  // days 1 to 3; the later ones read "Day N" and are plain
    };
    // While the wait runs, the tile just claimed stays today's tile and the one after it offers
    // the ad. When the wait is over, the today label moves to the next tile, and the old one reads
    // "Day 1" again.
    const std::vector<Case> cases = {
        {"new player", 0, false,
         {{"今天", true, false, true, false, true}, {"Day 2", false, false, false, false, false},
          {"Day 3", false, false, false, false, false}}},
        {"right after the first claim", 1, true,
         {{"今天", true, true, false, false, false}, {"Day 2", false, false, false, true, true},
          {"Day 3", false, false, false, false, false}}},
        {"second step ready", 1, false,
         {{"Day 1", false, true, false, false, false}, {"今天", true, false, true, false, true},
          {"Day 3", false, false, false, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataDailyReward::index().SetValue(c.index);
        // An hour ago leaves 22 hours to wait, while 23 hours ago is just enough to be ready.
        SetClaimedAgo(c.waiting ? hours(1) : hours(23));
        DailyReward* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->objClaimed()->activeSelf(), c.waiting);
        EXPECT_EQ(popup->objClaim()->activeSelf(), !c.waiting);
        if (c.waiting) {
            // 22 hours are left, and the text shows one second more because FormatHMS adds a
            // second to whole values too.
            EXPECT_EQ(popup->txtCountdown()->text(), "下一个奖励倒计时:  22:00:01");
        }
        const std::vector<Game::DailyRewardItem*> items = Items(*popup);
        ASSERT_EQ(items.size(), 7u);
        for (std::size_t d = 0; d < c.tiles.size(); ++d) {
            SCOPED_TRACE(testing::Message() << "tile " << d + 1);
            const Tile& t = c.tiles[d];
            EXPECT_EQ(items[d]->txtDay()->text(), t.day);
            EXPECT_EQ(items[d]->isToday(), t.today);
            EXPECT_EQ(items[d]->isClaimed(), t.claimed);
            EXPECT_EQ(items[d]->isClaimable(), t.claimable);
            EXPECT_EQ(items[d]->isAds(), t.ads);
            EXPECT_EQ(items[d]->button()->interactable(), t.interactable);
        }
        EXPECT_EQ(items[6]->txtDay()->text(), "Day 7");
        // Removed at once, so that the search in the next Open cannot find the popup of this case.
        Engine::GameObject::DestroyImmediate(popup->gameObject());
        Frame();
    }
}

TEST_F(DailyRewardTest, AWatchedSkipAdMakesTheNextStepReadyAtOnceAndAFailedOneChangesNothing) {
    DailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Claim();
    CloseEverything();
    // Two hours into the wait 21 remain, so the second tile offers the ad instead of a claim.
    UtcClock::Advance(hours(2));
    popup = Open();
    ASSERT_NE(popup, nullptr);
    Game::DailyRewardItem* next = Items(*popup)[1];
    ASSERT_TRUE(next->isAds());

    TestRewardedAds::result = false;
    next->button()->onClick().Invoke();
    EXPECT_EQ(TestRewardedAds::requests, 1);
    EXPECT_EQ(TestRewardedAds::lastPlacement, DailyReward::s_adsPlacement);
    EXPECT_FALSE(DailyReward::IsReadyToClaim());
    EXPECT_TRUE(popup->objClaimed()->activeSelf());

    TestRewardedAds::result = true;
    next->button()->onClick().Invoke();
    EXPECT_EQ(TestRewardedAds::requests, 2);
    EXPECT_TRUE(DailyReward::IsReadyToClaim());
    EXPECT_FLOAT_EQ(DailyReward::GetTimeRemain(), 0.f) << "ready now, not a second earlier";
    EXPECT_TRUE(popup->objClaim()->activeSelf());
    EXPECT_TRUE(next->isToday());
    EXPECT_TRUE(next->isClaimable());

    // Ready already: the tile claims, it asks for no second ad.
    next->button()->onClick().Invoke();
    EXPECT_EQ(TestRewardedAds::requests, 2);
    EXPECT_EQ(DailyReward::index(), 2);
}

TEST_F(DailyRewardTest, TheHomeButtonShowsFromTheMinimumLevelUntilTheSeventhClaim) {
    struct Case {
        const char* name;
        int levelIndex;
        int index;
        seconds ago;
        bool shown;
        bool ready;
        const char* time;
    };
    // The shipped minimum level number is 3 (level index 2).
    const Case cases[] = {
        {"below the minimum level", 1, 0, hours(30), false, false, ""},
        {"at the minimum level, ready", 2, 0, hours(30), true, true, ""},
        {"waiting", 5, 1, hours(1), true, false, "22:00:01"},
        {"all seven claimed", 5, 7, hours(30), false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::DataBattle::index().SetValue(c.levelIndex);
        DataDailyReward::index().SetValue(c.index);
        SetClaimedAgo(c.ago);
        GameObject* go = GameObject::Create<RectTransform>("BtnDailyReward");
        GameObject* ready = Child(go, "ObjReady");
        auto* time = Child(go, "TxtTime")->AddComponent<Engine::Text>();
        auto* button = go->AddComponent<Game::DailyRewardButton>();
        // Both references are handed over before the frame runs, so that the button has them when
        // its state is checked.
        button->SetObjReady(ready);
        button->SetTxtTime(time);
        Frame();
        EXPECT_EQ(go->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(ready->activeSelf(), c.ready);
            EXPECT_EQ(time->gameObject()->activeSelf(), !c.ready);
            EXPECT_EQ(time->text(), c.time);
        }
        // The button reacts to changes of the saved index, so one left over would respond to the
        // values set for the next case.
        GameObject::DestroyImmediate(go);
    }
}

TEST_F(DailyRewardTest, TheHomeButtonHidesAtTheSeventhClaim) {
    Game::DataBattle::index().SetValue(4);
    DataDailyReward::index().SetValue(6);
    GameObject* go = GameObject::Create<RectTransform>("BtnDailyReward");
    // No ready object and no time text are set, so the button must manage without them.
    go->AddComponent<Game::DailyRewardButton>();
    Frame();
    ASSERT_TRUE(go->activeSelf());
    // No frame runs between this change and the check: the button has to hide within the SetValue
    // call itself.
    DataDailyReward::index().SetValue(7);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(DailyRewardTest, ASavedIndexOutsideTheSevenDaysIsMendedOnLoad) {
    struct Case {
        int saved;
        int loaded;
    };
    // The valid range is 0 to 7, where 7 means that all steps are claimed. 12 is cut to 7 and -3
    // raised to 0, each with one error in the log; 4 passes unchanged and without one.
    for (const Case& c : {Case{12, 7}, Case{-3, 0}, Case{4, 4}}) {
        SCOPED_TRACE(testing::Message() << "saved index " << c.saved);
        // The restart comes before the file is written, so that the read below loads the block
        // from the file and not from values still in memory. The capture starts before that read,
        // since the error is logged during the load.
        Restart();
        WriteBlockFile("Game.DataDailyReward", {{"_index", c.saved}, {"_time", 0}});
        Engine::LogCapture log;
        EXPECT_EQ(DataDailyReward::index().value(), c.loaded);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.saved == c.loaded ? 0 : 1);
    }
}

TEST_F(DailyRewardTest, ACorruptBlockStartsTheRewardFromTheFirstStep) {
    Restart();
    // Both fields hold the wrong kind of value: a text for the index and a pair of numbers for the
    // time. The load must survive this and fall back to index 0 and a claim that is ready.
    WriteBlockFile("Game.DataDailyReward", {{"_index", "seven"}, {"_time", {1, 2}}});
    Engine::LogCapture log;
    EXPECT_EQ(DailyReward::index(), 0);
    EXPECT_TRUE(DailyReward::IsReadyToClaim());
}

TEST_F(DailyRewardTest, CountdownTextRoundsUpToTheNextSecond) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The text shows the whole seconds plus one: 125.2 becomes 126, or 2:06, and 59.4 becomes 60,
    // which carries into the minutes. A value that is already whole gains a second as well, so
    // 82800 reads 23:00:01 and 0 reads 00:00:01.
    for (const Case& c : {Case{125.2f, "00:02:06"}, Case{59.4f, "00:01:00"}, Case{82800.f, "23:00:01"},
                          Case{0.f, "00:00:01"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DailyReward::FormatHMS(c.seconds), c.text);
    }
}

}  // namespace
}  // namespace GameTests
