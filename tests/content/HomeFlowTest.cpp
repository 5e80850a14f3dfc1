/*
 * Drives the home screen through scripted headless runs and checks the dumps taken along the way:
 * spawn ads, merging, the new unit bonus, and ads that fail to display. Each test prepares a save
 * in its own fresh folder, runs one script to its end, and then reads the numbered dumps as a
 * timeline. The helpers at the top reduce a dump to button names, popup phases or unit counts, so
 * that the assertions can compare plain values. The last two tests start from the same nearly full
 * board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFiles.h"
#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Buttons(const nlohmann::json& dump) {
    std::vector<std::string> names;
    for (const auto& button : dump["buttons"]) names.push_back(button["name"].get<std::string>());
    return names;
}

// Each entry joins object and phase, as in "NewCharacterPopup:shown", so a popup in some other
// phase does not match.
std::vector<std::string> Popups(const nlohmann::json& dump) {
    std::vector<std::string> popups;
    for (const auto& popup : dump["popups"])
        popups.push_back(popup["object"].get<std::string>() + ":" + popup["phase"].get<std::string>());
    return popups;
}

// Counts ranged units only; melee units of the same level are left out. The null check has to come
// first, as an empty slot has no type to read.
int CountUnits(const nlohmann::json& dump, int level) {
    int n = 0;
    for (const auto& slot : dump["board"]["player"])
        n += !slot["unit"].is_null() && slot["unit"]["type"] == "Ranged" && slot["unit"]["level"] == level;
    return n;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// A new player's first minute on the home screen, driven through the real input path.
TEST(HomeFlowTest, AFreshPlayerWatchesTheSpawnAdMergesAndCollectsTheNewUnitBonus) {
    const fs::path dir = FreshFolder("home-flow"), data = dir / "data";
    WriteTutorialSkipped(data);  // the level tutorial would hide the spawn ads
    const GameRun run = RunGame(dir, {"--headless", "--seed", "5", "--data-dir", data.string(), "--script",
                                      (fs::path(MV_SOURCE_DIR) / "tests/scripts/home_flow.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json fresh = ReadJson(dir / "home_01_fresh.json");
    ASSERT_FALSE(fresh.is_discarded());
    EXPECT_EQ(fresh["coins"], 0.0);
    EXPECT_EQ(fresh["prices"]["ranged"], 150.0);
    // Too poor for the coin offer: the single ad offer stands in for it.
    EXPECT_TRUE(Has(Buttons(fresh), "BtnRangedAds"));
    EXPECT_FALSE(Has(Buttons(fresh), "BtnRanged"));
    EXPECT_FALSE(Has(Buttons(fresh), "BtnRangedAdsExtra"));
    EXPECT_TRUE(Has(Buttons(fresh), "BtnBattle"));
    EXPECT_EQ(CountUnits(fresh, 0), 2);

    const nlohmann::json granted = ReadJson(dir / "home_03_granted.json");
    // The two units of the fresh board plus the two granted ones make four, all still at level 0
    // because nothing has been merged yet.
    EXPECT_EQ(CountUnits(granted, 0), 4) << "the ad grants two ranged units";
    EXPECT_EQ(granted["prices"]["ranged"], 150.0) << "ad grants leave the price alone";
    EXPECT_EQ(granted["coins"], 0.0);

    const nlohmann::json merged = ReadJson(dir / "home_04_new_unit.json");
    EXPECT_EQ(CountUnits(merged, 1), 1);
    EXPECT_EQ(Popups(merged), std::vector<std::string>{"NewCharacterPopup:shown"});
    EXPECT_FALSE(Has(Buttons(merged), "BtnBattle")) << "an open popup hides the home panel";

    // Melee price + ranged price x 2: the saved balance moves first, the counter shows the old one
    // until the icons arrive.
    const nlohmann::json flying = ReadJson(dir / "home_05_fly_in.json");
    // `coins` is the balance as a number, while the counter is the text on screen, so the two can
    // differ while the icons are in flight: 450 against "0".
    EXPECT_EQ(flying["coins"], 450.0);
    EXPECT_EQ(flying["counters"]["coin"], "0");

    const nlohmann::json counted = ReadJson(dir / "home_06_counted.json");
    EXPECT_EQ(counted["coins"], 450.0);
    EXPECT_EQ(counted["counters"]["coin"], "450");
    EXPECT_TRUE(Popups(counted).empty()) << "the popup closes once the coins are in";
    EXPECT_TRUE(Has(Buttons(counted), "BtnRanged")) << "450 coins buy a unit";
    EXPECT_TRUE(Has(Buttons(counted), "BtnBattle"));

    // Read from the save folder after the game has exited, so this checks what reached the disk
    // and not just the running game's state.
    const nlohmann::json saved = ReadBlock(data, "Game.DataCurrency");
    ASSERT_FALSE(saved.is_discarded());
    EXPECT_EQ(saved["_coin"], 450.0) << "the counter matches the saved balance";
}

// A saved level 7 after two lost battles (the four-unit extra ad), with slot 13 the one free slot.
void WriteLevelSevenWithOneFreeSlot(const fs::path& data) {
    WriteBlock(data, "Game.DataBattle", {{"_index", 6}, {"_loseStreak", 2}});
    WriteMetaSettled(data);
    nlohmann::json units = nlohmann::json::array();
    // Slots 0 to 12 get melee units whose levels cycle 1, 2, 3, 4, so slot 5 has 5 % 4 + 1 = 2.
    // With slot 13 null and a ranged unit in slot 14, 14 of 15 slots are taken. No ranged unit has
    // level 0, which lets a test recognise a newly granted one.
    for (int i = 0; i < 13; ++i) units.push_back({{"_type", 0}, {"_level", i % 4 + 1}});
    units.push_back(nullptr);
    units.push_back({{"_type", 1}, {"_level", 2}});
    WriteBlock(data, "Game.DataField", {{"_data", units}});
}

// Counts units of both kinds and any level, unlike CountUnits.
long Occupied(const nlohmann::json& dump) {
    return std::count_if(dump["board"]["player"].begin(), dump["board"]["player"].end(),
                         [](const nlohmann::json& slot) { return !slot["unit"].is_null(); });
}

// One free slot: the extra ad's button offers one unit, the ad places it, and the full board hides
// the panel. No unit watched for is lost.
TEST(HomeFlowTest, TheSpawnAdOffersAndPlacesOnlyWhatTheBoardHolds) {
    const fs::path dir = FreshFolder("ad-grant"), data = dir / "data";
    WriteLevelSevenWithOneFreeSlot(data);
    const GameRun run = RunGame(dir, {"--headless", "--seed", "5", "--data-dir", data.string(), "--script",
                                      (fs::path(MV_SOURCE_DIR) / "tests/scripts/ad_grant_fits.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto occupied = Occupied;
    const nlohmann::json before = ReadJson(dir / "grant_01_one_free.json");
    EXPECT_EQ(occupied(before), 14);
    EXPECT_TRUE(Has(Buttons(before), "BtnRangedAdsExtra"));
    const nlohmann::json after = ReadJson(dir / "grant_02_placed.json");
    EXPECT_EQ(occupied(after), 15);
    // The dump counts levels from 0, so level 0 here is the "level-1" archer. The saved board has
    // no ranged unit of level 0, so this one can only be new.
    EXPECT_EQ(CountUnits(after, 0), 1) << "the one level-1 archer of the ad";
    EXPECT_FALSE(Has(Buttons(after), "BtnRangedAdsExtra")) << "a full board hides the panel";
    // Reached only when no ASSERT has failed, since a failed ASSERT returns early and leaves the
    // folder behind. A failed EXPECT does not stop the removal.
    fs::remove_all(dir);
}

// Every rewarded-ad caller of the home screen unsticks when the ad fails to display: nothing is
// granted, the spawn offer stays, the coin bubble drifts on and the unit bubble stays on its slot.
TEST(HomeFlowTest, AdsThatFailToDisplayGrantNothingAndLeaveEveryOfferLive) {
    const fs::path dir = FreshFolder("ad-fail"), data = dir / "data";
    // The test changes a setting, so it works on its own copy of the assets, handed to the game
    // with --assets, and the source tree stays untouched.
    fs::copy(fs::path(MV_SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
    const fs::path service = dir / "assets" / "QuorixSdk" / "quorix-service.txt";
    // The temporary stream is gone at the end of this statement, so the file is read in full and
    // closed before it is opened again for writing, which empties it.
    std::string config{std::istreambuf_iterator<char>(std::ifstream(service).rdbuf()), {}};
    const std::size_t rate = config.find("adTestDisplayFailRate=0");
    // Must be an ASSERT: replace() throws when it is given npos as its position.
    ASSERT_NE(rate, std::string::npos);
    // 23 is the length of "adTestDisplayFailRate=0", so the whole setting is swapped and the text
    // around it stays as it was.
    config.replace(rate, 23, "adTestDisplayFailRate=1");
    std::ofstream(service) << config;
    WriteLevelSevenWithOneFreeSlot(data);
    const GameRun run = RunGame(dir, {"--headless", "--seed", "5", "--data-dir", data.string(), "--assets",
                                      (dir / "assets").string(), "--script",
                                      (fs::path(MV_SOURCE_DIR) / "tests/scripts/ad_display_fail.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Gives the x of the first coin bubble button, or -1 when the dump has none.
    const auto dropAt = [](const nlohmann::json& dump) {
        for (const auto& button : dump["buttons"])
            if (button["name"] == "BtnAdsReward") return button["center"]["x"].get<float>();
        return -1.f;
    };
    const nlohmann::json spawn = ReadJson(dir / "ad_fail_01_spawn.json");
    const nlohmann::json drop = ReadJson(dir / "ad_fail_02_drop.json");
    const nlohmann::json drifting = ReadJson(dir / "ad_fail_03_drifting.json");
    const nlohmann::json bubble = ReadJson(dir / "ad_fail_04_bubble.json");
    // Pointers avoid copying the four dumps into the list. The same checks hold for all of them
    // because no failed ad may change the board, the coins or the offer.
    for (const nlohmann::json* dump : {&spawn, &drop, &drifting, &bubble}) {
        EXPECT_EQ(Occupied(*dump), 14);
        EXPECT_EQ((*dump)["coins"], 0);
        EXPECT_TRUE(Has(Buttons(*dump), "BtnRangedAdsExtra")) << "the spawn offer stays";
        EXPECT_TRUE(Popups(*dump).empty());
    }
    EXPECT_NE(dropAt(drop), dropAt(drifting)) << "the coin bubble drifts on";
    // 13 is the one slot that WriteLevelSevenWithOneFreeSlot leaves empty.
    EXPECT_EQ(bubble["bubble"]["slot"], 13) << "the unit bubble stays to be tapped again";
    std::size_t failures = 0;
    // Each search starts one character after the last match began, so no match is counted twice.
    // Three are expected: the spawn offer, the coin bubble and the unit bubble.
    for (std::size_t at = 0; (at = run.output.find("Rewarded Video failed to display", at)) != std::string::npos; ++at)
        ++failures;
    EXPECT_EQ(failures, 3u) << run.output;
    fs::remove_all(dir);
}

}  // namespace
