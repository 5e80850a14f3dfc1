/*
 * Runs the game headless on input scripts and checks the JSON state it dumps along the way. Two of
 * the tests write save blocks before the start, since the game has to find them there. The script
 * decides when each dump is taken, so expected balances carry over from one dump to the next.
 * Amounts that depend on the starting state are read from the first dump.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameFiles.h"
#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

// Returns a pointer into the dump, so the dump must outlive it; null when no mission has the id.
// The dump must hold a "missions" list, as indexing a const json by a missing key is not allowed.
const nlohmann::json* Mission(const nlohmann::json& dump, int id) {
    for (const auto& mission : dump["missions"])
        if (mission["id"] == id) return &mission;
    return nullptr;
}

// The null check has to come first: an empty slot has no "type" to index.
int RangedCount(const nlohmann::json& dump) {
    int n = 0;
    for (const auto& slot : dump["board"]["player"])
        n += !slot["unit"].is_null() && slot["unit"]["type"] == "Ranged";
    return n;
}

// A player past the tutorial with 3000 coins and 500 gems buys a rocket and the first unit row,
// takes a coin and a gem refill for test ads, and claims the ad mission those two ads complete.
TEST(ShopMissionsFlowTest, ShopRefillsAndTheAdMissionThroughTheRealInputPath) {
    const fs::path dir = FreshFolder("shop-missions"), data = dir / "data";
    WriteBlock(data, "Game.DataCurrency", {{"_coin", 3000.0}, {"_gem", 500.0}});
    WriteBlock(data, "Game.DataMaster", {{"_tutorialSkip", true}});
    const GameRun run =
        RunGame(dir, {"--headless", "--seed", "5", "--data-dir", data.string(), "--script",
                      (fs::path(MV_SOURCE_DIR) / "tests/scripts/shop_missions.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json home = ReadJson(dir / "shop_missions_01_home.json");
    // A discarded value marks text that did not parse; stopping here keeps the indexing below off
    // it.
    ASSERT_FALSE(home.is_discarded());
    ASSERT_EQ(home["missions"].size(), 8u) << "the day's eight missions are drawn at start";
    const int rocketsBefore = home["boosters"]["Rocket"]["count"];
    // Read from the dump so that the coin sums below hold whatever the price is.
    const double price = home["prices"]["ranged"];

    const nlohmann::json bought = ReadJson(dir / "shop_missions_04_bought.json");
    EXPECT_EQ(bought["gems"], 350.0) << "a rocket costs 150 gems";
    EXPECT_EQ(bought["boosters"]["Rocket"]["count"], rocketsBefore + 1);
    EXPECT_EQ(bought["coins"], 3000.0 - price) << "the first unit row costs the ranged price";
    EXPECT_EQ(RangedCount(bought), RangedCount(home) + 1) << "the bought unit stands on the board at once";

    const nlohmann::json listed = ReadJson(dir / "shop_missions_07_missions.json");
    // With a price of 100 the balance goes 3000, 2900, 3100: the refill is measured by the price
    // before the purchase.
    EXPECT_EQ(listed["coins"], 3000.0 - price + 2.0 * price) << "the coin refill pays two ranged units";
    // 350 left after the rocket, plus 1000.
    EXPECT_EQ(listed["gems"], 1350.0) << "the gem refill pays 1000";
    const nlohmann::json* ads = Mission(listed, 302);
    // Fatal because the pointer is dereferenced next.
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ((*ads)["count"], 2) << "each paid ad counts once";
    EXPECT_EQ((*ads)["claimable"], true);
    ASSERT_NE(Mission(listed, 10001), nullptr);
    // Mission 302 is not claimed yet at this point, so being claimable is enough to count.
    EXPECT_EQ((*Mission(listed, 10001))["count"], 1) << "Complete_All counts the claimable mission once";

    const nlohmann::json claimed = ReadJson(dir / "shop_missions_09_claimed.json");
    EXPECT_EQ((*Mission(claimed, 302))["claimed"], true);
    EXPECT_EQ((*Mission(claimed, 302))["claimable"], false);
    EXPECT_EQ(claimed["gems"], 1360.0) << "the claim pays its ten gems";
    // The counter is text on display, checked apart from the balance because the two can change at
    // different times.
    EXPECT_EQ(claimed["counters"]["gem"], "1360") << "and they have flown in";
}

// The reward popups: closed without the ad the coin one pays its 50 on close; doubled for an ad the
// gem one pays 100 at once, closes once they have flown in, and pays no base amount besides.
TEST(ShopMissionsFlowTest, ARewardPopupPaysOnCloseOrDoubledForAnAdOnce) {
    const fs::path dir = FreshFolder("reward-popups"), data = dir / "data";
    // No save block is written first, so the balances below are the payouts alone.
    const GameRun run =
        RunGame(dir, {"--headless", "--seed", "5", "--scene", "RewardPopupDemo", "--data-dir", data.string(),
                      "--script", (fs::path(MV_SOURCE_DIR) / "tests/scripts/reward_popups.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json coin = ReadJson(dir / "reward_02_coin_paid.json");
    ASSERT_FALSE(coin.is_discarded());
    EXPECT_EQ(coin["coins"], 50.0);
    EXPECT_TRUE(coin["popups"].empty());
    const nlohmann::json doubled = ReadJson(dir / "reward_04_gem_doubled.json");
    EXPECT_EQ(doubled["gems"], 100.0) << "paid at once";
    EXPECT_EQ(doubled["popups"].size(), 1u) << "open until the gems arrive";
    const nlohmann::json closed = ReadJson(dir / "reward_05_gem_closed.json");
    // Still 100 and not 150 after the popup has closed.
    EXPECT_EQ(closed["gems"], 100.0) << "the base 50 is not paid besides";
    EXPECT_EQ(closed["counters"]["gem"], "100");
    EXPECT_TRUE(closed["popups"].empty());
    EXPECT_EQ(closed["coins"], 50.0);
}

// The saved day's list with progress on every mission: drawn on an earlier UTC date, the next start
// draws the day's set afresh and drops the progress; drawn today, it is kept.
TEST(ShopMissionsFlowTest, AStartOnALaterUtcDateDrawsANewSetAndClearsTheProgress) {
    using namespace std::chrono;
    // Ticks are 100 ns long and count from year 1, so this is the tick count at 1970-01-01.
    // 2020-01-01 is 1,577,836,800 seconds later, which gives the 637'134'336'000'000'000 used
    // below.
    constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    const std::int64_t now =
        kUnixEpochTicks + duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                              system_clock::now().time_since_epoch())
                              .count();
    struct Case {
        const char* name;
        std::int64_t drawn;
        int count;  // every mission's count after the start
    } cases[] = {
        {"drawn on 2020-01-01", 637'134'336'000'000'000, 0},
        {"drawn a minute ago", now - 600'000'000, 1},
    };
    for (const Case& c : cases) {
        const fs::path dir = FreshFolder("missions-new-day"), data = dir / "data";
        WriteBlock(data, "Game.DataMaster", {{"_tutorialSkip", true}});
        // Each entry becomes a two-element array such as [101, {...}], because its first element
        // is a number and not a string key. All start with a count of 1, so 0 afterwards means
        // cleared and 1 means kept.
        nlohmann::json datas = nlohmann::json::array();
        for (int id : {101, 102, 103, 201, 302, 401, 402, 10001})
            datas.push_back({id, {{"_conditionCount", 1}, {"_isClaimed", false}, {"_isNotified", false}}});
        WriteBlock(data, "Game.DataMission", {{"_datas", datas}, {"_time", c.drawn}, {"_claimableCount", 0}});
        const fs::path script = dir / "dump.txt";
        std::ofstream(script) << "wait 1\ndump day.json\nquit\n";
        const GameRun run = RunGame(
            dir, {"--headless", "--seed", "5", "--data-dir", data.string(), "--script", script.string()});
        ASSERT_EQ(run.exitCode, 0) << c.name << run.output;
        const nlohmann::json dump = ReadJson(dir / "day.json");
        // Without this an empty list would pass the loop below unchecked.
        ASSERT_EQ(dump["missions"].size(), 8u) << c.name;
        for (const auto& mission : dump["missions"])
            EXPECT_EQ(mission["count"], c.count) << c.name << mission["id"];
    }
}

}  // namespace
