/*
 * Checks how the on-screen currency counters follow the saved balances. A test sets a balance
 * through DataCurrency, the counter hears the change and counts its label towards the new value,
 * and Run steps frames so the label can be read partway or at the end. A count lasts 0.7 s, so
 * waits of 0.8 s are long enough to see the final number.
 */
#include <gtest/gtest.h>

#include <string>

#include "CurrencyFixture.h"
#include "engine/automation/AutomationDump.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/economy/bar/CurrencyDump.h"

using namespace Game;
using Quorix::Framework::StaticBus;

namespace GameTests {
namespace {

class CurrencyBarTest : public CurrencyTest {};

// The display as a number again ("12.34K" is not, but these tests stay below 10000).
float Shown(const CurrencyTest::Counter& c) {
    // std::stof stops at the first character it cannot read, so an abbreviated "12.34K" would come
    // back as 12.34 with no error.
    return std::stof(c.text());
}

TEST_F(CurrencyBarTest, ChangesCountOverSevenTenthsOfARealSecondBothWays) {
    struct Case {
        float from;
        float to;
    } cases[] = {{50.f, 150.f}, {900.f, 400.f}};
    for (const Case& k : cases) {
        DataCurrency::coin().SetValue(k.from);
        Counter coins = MakeCoinCounter();
        EXPECT_EQ(coins.text(), std::to_string(int(k.from)));
        // Paused game: the count runs on real time.
        Engine::Time::SetTimeScale(0.f);
        DataCurrency::coin().SetValue(k.to);
        // currentValue is the value being counted to, so it jumps at once while the label lags
        // behind.
        EXPECT_FLOAT_EQ(coins.bar->currentValue(), k.to);
        Run(0.35f);
        const float halfway = Shown(coins);
        EXPECT_GT(halfway, std::min(k.from, k.to)) << k.from << " -> " << k.to;
        EXPECT_LT(halfway, std::max(k.from, k.to)) << k.from << " -> " << k.to;
        // 0.35 + 0.3 = 0.65 s is still inside the count; the next 0.06 s brings it to 0.71 s, just
        // past the 0.7 s end.
        Run(0.3f);
        EXPECT_TRUE(coins.bar->isCounting());
        Run(0.06f);
        EXPECT_FALSE(coins.bar->isCounting());
        EXPECT_EQ(coins.text(), std::to_string(int(k.to)));
        // Removed before the next case, so that only one counter listens to the coin balance at a
        // time.
        Engine::GameObject::DestroyImmediate(coins.object);
        Engine::Time::SetTimeScale(1.f);
    }
}

TEST_F(CurrencyBarTest, LargeBalancesShowInTheNumberFormat) {
    DataCurrency::coin().SetValue(9999.f);
    Counter coins = MakeCoinCounter();
    EXPECT_EQ(coins.text(), "9999");
    DataCurrency::coin().SetValue(12345.f);
    Run(0.8f);
    // 12.345 thousand appears as 12.34, so the last digit is dropped rather than rounded up.
    EXPECT_EQ(coins.text(), "12.34K");
}

TEST_F(CurrencyBarTest, ForceUpdateStopsTheCountAndTheNextCountStartsFromTheForcedValue) {
    DataCurrency::coin().SetValue(100.f);
    Counter coins = MakeCoinCounter();
    DataCurrency::coin().SetValue(1000.f);
    Run(0.2f);
    // Interrupts the count from 100 to 1000 after 0.2 s. Only the display is forced; the saved
    // balance is still 1000.
    coins.bar->ForceUpdateValue(300.f);
    EXPECT_FALSE(coins.bar->isCounting());
    EXPECT_EQ(coins.text(), "300");
    // Longer than a whole count, so one that had survived the forced value would show up here.
    Run(1.f);
    EXPECT_EQ(coins.text(), "300");

    coins.bar->UpdateValue();
    // One frame in, the label is still near its start. Counting from the old 100 would read below
    // 300, and jumping to the target would read 1000.
    Frame(kFrame);
    EXPECT_GE(Shown(coins), 300.f);
    EXPECT_LT(Shown(coins), 400.f);
    Run(0.7f);
    EXPECT_EQ(coins.text(), "1000");

    // Already showing the saved value: nothing to count.
    coins.bar->UpdateValue();
    EXPECT_FALSE(coins.bar->isCounting());
}

TEST_F(CurrencyBarTest, EachCounterFollowsItsOwnBalance) {
    DataCurrency::coin().SetValue(10.f);
    DataCurrency::gem().SetValue(20.f);
    Counter coins = MakeCoinCounter();
    Counter gems = MakeGemCounter();
    EXPECT_EQ(coins.text(), "10");
    EXPECT_EQ(gems.text(), "20");
    DataCurrency::gem().SetValue(25.f);
    Run(0.8f);
    EXPECT_EQ(coins.text(), "10");
    EXPECT_EQ(gems.text(), "25");
}

TEST_F(CurrencyBarTest, HiddenDuringBattleButStillFollowingTheBalance) {
    Counter coins = MakeCoinCounter();
    StaticBus<EventBattleStart>::Post({});
    EXPECT_FALSE(coins.object->activeSelf());
    // Changed while the object is inactive. No frame runs between the result event and the text
    // check, so the label must already have caught up.
    DataCurrency::coin().SetValue(70.f);
    Run(0.8f);
    StaticBus<EventBattleResult>::Post(EventBattleResult(false));
    EXPECT_TRUE(coins.object->activeSelf());
    EXPECT_EQ(coins.text(), "70");
}

TEST_F(CurrencyBarTest, DestroyedCounterLeavesTheBalanceAlone) {
    Counter coins = MakeCoinCounter();
    Engine::GameObject::Destroy(coins.object);
    // Destroy takes effect with the frame, so one has to pass before the balance changes.
    Frame(kFrame);
    DataCurrency::coin().SetValue(5.f);  // no listener left to touch the freed label
    Run(0.8f);
    EXPECT_FLOAT_EQ(DataCurrency::coin().value(), 5.f);
}

TEST_F(CurrencyBarTest, DumpCarriesTheSavedBalancesWhileTheCountersLive) {
    DataCurrency::coin().SetValue(123.5f);
    DataCurrency::gem().SetValue(7.f);
    Engine::GameObject* holder =
        Engine::GameObject::Create<Engine::RectTransform>("CurrencyBarCanvas", canvas);
    holder->AddComponent<CurrencyDump>();
    nlohmann::json dump = Engine::AutomationDump::Build();
    // 123.5 and 7 have exact binary forms, so they compare equal after the trip from float to
    // JSON.
    EXPECT_EQ(dump["coins"], 123.5);
    EXPECT_EQ(dump["gems"], 7.0);

    // The two keys belong to the CurrencyDump component and leave the dump with it.
    Engine::GameObject::DestroyImmediate(holder);
    dump = Engine::AutomationDump::Build();
    EXPECT_FALSE(dump.contains("coins"));
    EXPECT_FALSE(dump.contains("gems"));
}

}  // namespace
}  // namespace GameTests
