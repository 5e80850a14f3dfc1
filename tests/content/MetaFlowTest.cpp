/*
 * Checks the features around the battles (daily reward, encyclopedia, rating, gift box, special
 * gift) by running the real game headless on a prepared save. A save's battle index, which counts
 * from 0, decides which features the level shows, and the other blocks switch off popups that
 * would get in the way. After the run each test compares dumps taken at successive moments, and
 * some also read the save blocks the game left. Watched ads are checked through the count of one
 * mission, which shows both missed and doubled counting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "GameFiles.h"
#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

// Keeps the list's order and duplicates, so comparing the result with a one-element vector also
// proves that nothing else was in the list. An entry whose `key` is not a string makes get throw.
std::vector<std::string> Names(const nlohmann::json& list, const char* key) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry[key].get<std::string>());
    return names;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Ticks (100 ns since 0001-01-01) of now less `ago`.
std::int64_t TicksAgo(std::chrono::seconds ago) {
    // The days from 0001-01-01 to 1970-01-01 in ticks: 719,162 days x 864,000,000,000 ticks a day.
    constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch() - ago;
    // One tick is 100 ns, hence the division. An `ago` of 23 hours is 82,800 s and lowers the
    // result by 828,000,000,000 ticks.
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

// The count of a mission of the day in a dump; -1 when the mission is not drawn.
int MissionCount(const nlohmann::json& dump, int id) {
    for (const auto& mission : dump["missions"])
        if (mission["id"] == id) return mission["count"].get<int>();
    return -1;
}

// The id of the mission whose count rises with each watched ad. The count does not stop at two:
// the gift box test expects 4.
constexpr int kWatchTwoAds = 302;

// A player at level 3 who never claimed: the popup opens by itself, step 1 pays, the home button
// shows the wait, the ad skip makes step 2 ready.
TEST(DailyRewardFlowTest, TheFirstClaimPaysStartsTheWaitAndTheAdSkipEndsIt) {
    const fs::path dir = FreshFolder("daily-reward"), data = dir / "data";
    // Index 2 is level 3. No daily reward block is written, so the game starts with its own
    // default, which the first dump shows as step 0 and ready.
    WriteBlock(data, "Game.DataBattle", {{"_index", 2}, {"_loseStreak", 0}});
    const GameRun run = RunGame(dir, {"--headless", "--seed", "3", "--data-dir", data.string(), "--script",
                                      (fs::path(MV_SOURCE_DIR) / "tests/scripts/daily_reward.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json open = ReadJson(dir / "daily_01_auto_open.json");
    EXPECT_EQ(Names(open["popups"], "template"), std::vector<std::string>{"DailyReward"});
    // Compares the whole object, so an additional or missing key fails as well as a wrong value;
    // the order of the keys does not matter.
    EXPECT_EQ(open["dailyReward"], nlohmann::json({{"index", 0}, {"ready", true}, {"secondsLeft", 0}}));

    const nlohmann::json waiting = ReadJson(dir / "daily_03_home_wait.json");
    EXPECT_TRUE(waiting["popups"].empty()) << "the coins flew in and the popup closed";
    EXPECT_EQ(waiting["coins"], 500.0);
    EXPECT_EQ(waiting["dailyReward"]["index"], 1);
    EXPECT_EQ(waiting["dailyReward"]["ready"], false);
    // The wait is 23 hours, 82,800 s. It is already running when the dump is taken, so up to a
    // minute may be gone: anything above 82,740 passes.
    EXPECT_GT(waiting["dailyReward"]["secondsLeft"].get<int>(), 82800 - 60);
    EXPECT_TRUE(Has(Names(waiting["buttons"], "name"), "BtnDailyReward"));

    const nlohmann::json reopened = ReadJson(dir / "daily_04_waiting.json");
    EXPECT_FALSE(Has(Names(reopened["buttons"], "name"), "BtnClaim")) << "nothing to claim while waiting";

    const nlohmann::json skipped = ReadJson(dir / "daily_05_skipped.json");
    EXPECT_EQ(skipped["dailyReward"]["ready"], true);
    // The skip ends the wait but claims nothing, so the index stays at 1 until the player takes
    // step 2.
    EXPECT_EQ(skipped["dailyReward"]["index"], 1);
    EXPECT_TRUE(Has(Names(skipped["buttons"], "name"), "BtnClaim"));
    EXPECT_EQ(skipped["coins"], 500.0) << "the skip pays nothing by itself";
    EXPECT_EQ(MissionCount(skipped, kWatchTwoAds), 1) << "the skip ad counts once";

    const nlohmann::json saved = ReadBlock(data, "Game.DataDailyReward");
    EXPECT_EQ(saved["_index"], 1);
}

// Six claims behind, the last 23 hours ago: the seventh opens by itself, places its unit, and the
// feature is gone.
TEST(DailyRewardFlowTest, AfterTheSeventhClaimTheButtonIsGoneForGood) {
    const fs::path dir = FreshFolder("daily-reward-last"), data = dir / "data";
    WriteBlock(data, "Game.DataBattle", {{"_index", 4}, {"_loseStreak", 0}});
    // The last claim lies exactly one full wait back. The time is taken before the game starts, so
    // the 23 hours have passed by the time the game looks at it.
    WriteBlock(data, "Game.DataDailyReward", {{"_index", 6}, {"_time", TicksAgo(std::chrono::hours(23))}});
    const GameRun run = RunGame(dir, {"--headless", "--seed", "3", "--data-dir", data.string(), "--script",
                                      (fs::path(MV_SOURCE_DIR) / "tests/scripts/daily_reward_last.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json open = ReadJson(dir / "daily_last_01_open.json");
    EXPECT_EQ(Names(open["popups"], "template"), std::vector<std::string>{"DailyReward"});
    EXPECT_EQ(open["dailyReward"]["index"], 6);

    const nlohmann::json gone = ReadJson(dir / "daily_last_03_gone.json");
    EXPECT_TRUE(gone["popups"].empty());
    EXPECT_EQ(gone["dailyReward"]["index"], 7);
    EXPECT_EQ(gone["dailyReward"]["ready"], false);
    EXPECT_FALSE(Has(Names(gone["buttons"], "name"), "BtnDailyReward"));
    // Only melee units of level 3 are counted, so other units on the board do not affect the
    // result.
    int melee3 = 0;
    for (const auto& slot : gone["board"]["player"])
        melee3 += !slot["unit"].is_null() && slot["unit"]["type"] == "Melee" && slot["unit"]["level"] == 3;
    EXPECT_EQ(melee3, 1) << "the seventh step's unit stands on the board";
}

// Melee levels 0-3 unlocked at level 2: the melee tab lists those with stats and six silhouettes, the
// ranged tab only the Slinger; closed, the dump has no encyclopedia.
TEST(EncyclopediaFlowTest, UnlockedUnitsShowAndTheRestAreSilhouettesUnderEachTab) {
    const fs::path dir = FreshFolder("encyclopedia"), data = dir / "data";
    WriteBlock(data, "Game.DataBattle", {{"_index", 1}, {"_loseStreak", 0}});
    WriteBlock(data, "Game.DataMaster", {{"_tutorialSkip", true}});  // the level-2 lesson covers the buttons
    // The position in each list is the unit's level: four entries unlock melee 0 to 3, and one
    // entry unlocks ranged 0. The higher levels are not listed and are expected to be locked.
    WriteBlock(data, "Game.DataCharacter",
               {{"_meleeUnlockState", {true, true, true, true}}, {"_rangedUnlockState", {true}},
                {"_meleePurchaseCount", 0}, {"_rangedPurchaseCount", 0}});
    const GameRun run = RunGame(dir, {"--headless", "--seed", "3", "--data-dir", data.string(), "--script",
                                      (fs::path(MV_SOURCE_DIR) / "tests/scripts/encyclopedia.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // One row for each tab: the dump to read, the ids of its unlocked units in order, and the
    // number of silhouettes.
    struct Tab {
        const char* dump;
        std::vector<std::string> shownUnlocked;
        int shownLocked;
    };
    // Each tab has ten rungs, so 4 unlocked leave 6 silhouettes, and 1 leaves 9. Ranged ids start
    // at 10, so the first ranged unit is "10".
    for (const Tab& tab : {Tab{"encyclopedia_01_melee.json", {"0", "1", "2", "3"}, 6},
                           Tab{"encyclopedia_03_ranged.json", {"10"}, 9}}) {
        // Both rows fail on the same lines; the trace adds the dump's name to the message.
        SCOPED_TRACE(tab.dump);
        const nlohmann::json dump = ReadJson(dir / tab.dump);
        ASSERT_EQ(dump["encyclopedia"].size(), 20u) << "ten melee and ten ranged rungs";
        std::vector<std::string> unlocked;
        int locked = 0;
        for (const auto& entry : dump["encyclopedia"]) {
            // Each dump lists the rungs of both tabs, and `shown` picks out those of the open one.
            // Without this check the other tab's ten would be counted too.
            if (!entry["shown"].get<bool>()) continue;
            if (entry["unlocked"].get<bool>())
                unlocked.push_back(entry["id"].get<std::string>());
            else
                ++locked;
        }
        EXPECT_EQ(unlocked, tab.shownUnlocked);
        EXPECT_EQ(locked, tab.shownLocked);
    }
    const nlohmann::json closed = ReadJson(dir / "encyclopedia_04_closed.json");
    EXPECT_TRUE(closed["encyclopedia"].is_null());
    // Level 2 reveals the encyclopedia, the shop and the missions; the rest waits for later levels.
    const std::vector<std::string> buttons = Names(closed["buttons"], "name");
    for (const char* shown : {"BtnEncyclopedia", "BtnShop", "BtnMission"}) EXPECT_TRUE(Has(buttons, shown)) << shown;
    for (const char* hidden : {"BtnDailyReward", "BtnOpen", "BtnSpecialGift"}) EXPECT_FALSE(Has(buttons, hidden)) << hidden;
}

// Level 3 with the daily reward finished: the scene start asks for a rating; the rate button opens
// the store page and ends the question for good.
TEST(RatingFlowTest, TheRatingIsAskedAtAListedLevelAndRatingEndsItForGood) {
    const fs::path dir = FreshFolder("rating"), data = dir / "data";
    WriteBlock(data, "Game.DataBattle", {{"_index", 2}, {"_loseStreak", 0}});
    // Index 7 is the state after the last claim, so the daily reward popup does not open in place
    // of the rating.
    WriteBlock(data, "Game.DataDailyReward", {{"_index", 7}, {"_time", 0}});
    const GameRun run = RunGame(dir, {"--headless", "--seed", "3", "--data-dir", data.string(), "--script",
                                      (fs::path(MV_SOURCE_DIR) / "tests/scripts/rating.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Names(ReadJson(dir / "rating_01_asked.json")["popups"], "template"),
              std::vector<std::string>{"RatingPopup"});
    EXPECT_TRUE(ReadJson(dir / "rating_02_rated.json")["popups"].empty());
    // A headless run launches no browser, so the log line is the evidence that the store page was
    // asked for.
    EXPECT_NE(run.output.find("OpenURL (headless, not launched) https://play.google.com/store/apps/details?id="),
              std::string::npos);
    const nlohmann::json master = ReadBlock(data, "Game.DataMaster");
    EXPECT_EQ(master["_ratingDone"], true);
    // The same index the save started with, so the game has stored the level at which it asked.
    EXPECT_EQ(master["_ratingLevelIndex"], 2);
}

// A settled save at level 4: the meta buttons the level reveals, with nothing opening by itself.
fs::path SettledSaveAtLevel4(const std::string& name) {
    // Only the folder is returned. Callers must pass its "data" subfolder to the game, since that
    // is where the blocks are written.
    const fs::path dir = FreshFolder(name), data = dir / "data";
    WriteBlock(data, "Game.DataBattle", {{"_index", 3}, {"_loseStreak", 0}});
    WriteMetaSettled(data);
    return dir;
}

// Five minutes, a free opening, four for ads, then the box is gone; the next run has five again.
// Each of the four ads counts one watched ad, and only once.
TEST(GiftBoxFlowTest, FiveOpeningsARunEachPayingItsBundleAndEveryAdCountedOnce) {
    const fs::path dir = SettledSaveAtLevel4("gift-box"), data = dir / "data";
    const GameRun run = RunGame(dir, {"--headless", "--seed", "3", "--data-dir", data.string(), "--script",
                                      (fs::path(MV_SOURCE_DIR) / "tests/scripts/gift_box.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json counting = ReadJson(dir / "gift_01_counting.json");
    EXPECT_EQ(counting["giftBox"], nlohmann::json({{"opened", 0}, {"ready", false}, {"secondsLeft", 300}}));
    EXPECT_EQ(MissionCount(counting, kWatchTwoAds), 0);
    for (const char* shown : {"BtnEncyclopedia", "BtnOpen", "BtnSpecialGift", "BtnShop", "BtnMission"})
        EXPECT_TRUE(Has(Names(counting["buttons"], "name"), shown)) << "level 4 shows " << shown;
    EXPECT_EQ(ReadJson(dir / "gift_02_ready.json")["giftBox"]["ready"], true);

    const nlohmann::json received = ReadJson(dir / "gift_03_received.json");
    EXPECT_EQ(Names(received["popups"], "template"), std::vector<std::string>{"Receive"});
    EXPECT_EQ(received["giftBox"]["opened"], 1);
    EXPECT_EQ(received["coins"], 200.0) << "the first bundle: a healing booster and 200 coins";
    // Compared with the earlier dump, so the test does not depend on how many boosters a player
    // starts with.
    EXPECT_EQ(received["boosters"]["Healing"]["count"].get<int>(),
              counting["boosters"]["Healing"]["count"].get<int>() + 1);

    const nlohmann::json gone = ReadJson(dir / "gift_06_gone.json");
    EXPECT_EQ(gone["giftBox"], nlohmann::json({{"opened", 5}, {"ready", false}, {"secondsLeft", 0}}));
    EXPECT_FALSE(Has(Names(gone["buttons"], "name"), "BtnOpen")) << "no sixth opening";
    // A total over all five openings: the first paid 200, so the four opened for ads add 1,500
    // together.
    EXPECT_EQ(gone["coins"], 1700.0);
    EXPECT_EQ(gone["gems"], 35.0);
    EXPECT_EQ(MissionCount(gone, kWatchTwoAds), 4) << "four ads, each counted once";

    std::ofstream(dir / "look.txt") << "wait 3.5\ndump look.json\nquit\n";  // past the splash
    // This run uses the same data folder, so a saved count would still be 5. Falling back to 0
    // shows that it lasts for one run only.
    ASSERT_EQ(RunGame(dir, {"--headless", "--data-dir", data.string(), "--script", (dir / "look.txt").string()}).exitCode, 0);
    const nlohmann::json restarted = ReadJson(dir / "look.json");
    EXPECT_EQ(restarted["giftBox"]["opened"], 0) << "a new run of the game has five openings again";
    EXPECT_TRUE(Has(Names(restarted["buttons"], "name"), "BtnOpen"));
}

// Compares the offer with the popup that follows it: one watched ad pays the coins, the gems and
// six boosters of four kinds together. Coins and gems are checked as totals, boosters as increases
// over the offer dump.
TEST(SpecialGiftFlowTest, TakeAllGrantsTheSetForOneAdAndListsIt) {
    const fs::path dir = SettledSaveAtLevel4("special-gift"), data = dir / "data";
    const GameRun run = RunGame(dir, {"--headless", "--seed", "3", "--data-dir", data.string(), "--script",
                                      (fs::path(MV_SOURCE_DIR) / "tests/scripts/special_gift.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json offer = ReadJson(dir / "special_01_offer.json");
    EXPECT_EQ(Names(offer["popups"], "template"), std::vector<std::string>{"SpecialGift"});
    const nlohmann::json received = ReadJson(dir / "special_02_received.json");
    EXPECT_EQ(Names(received["popups"], "template"), std::vector<std::string>{"Receive"});
    EXPECT_EQ(received["coins"], 1500.0);
    EXPECT_EQ(received["gems"], 30.0);
    // The first entry spells out std::pair to fix the element type of the list; the plain braces
    // after it convert to that type.
    for (const auto& [kind, added] : {std::pair{"Rocket", 2}, {"Healing", 2}, {"Ice", 1}, {"KnockBack", 1}})
        EXPECT_EQ(received["boosters"][kind]["count"].get<int>(), offer["boosters"][kind]["count"].get<int>() + added)
            << kind;
    EXPECT_EQ(MissionCount(received, kWatchTwoAds), 1) << "one ad, counted once";
    // The balance is the same once the player is back home, so closing the popup does not pay a
    // second time.
    EXPECT_EQ(ReadJson(dir / "special_03_home.json")["coins"], 1500.0);
}

}  // namespace
