/*
 * Runs the game headless on two demo scenes, each driven by a script, and checks the files it
 * leaves behind. Each test takes a folder from FreshFolder and gives the game a data directory
 * inside it. The exit code is asserted first, because the dumps are worth reading only after a run
 * that ended well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "GameProcess.h"

// A rewarded ad watched to its end pays; a press with no ad loaded pays nothing (toast); an ad closed
// early pays nothing.
TEST(AdsDemoSceneTest, OnlyAFullyWatchedRewardedAdPays) {
    auto dir = FreshFolder("ads");
    GameRun run = RunGame(dir, {"--headless", "--scene", "AdsDemo", "--seed", "7", "--data-dir", (dir / "data").string(),
                                "--script", (std::filesystem::path(MV_SOURCE_DIR) / "tests/scripts/ads_demo.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dir / "ads_demo.json");
    auto dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["adsDemo"]["coins"], 100);
    EXPECT_EQ(dump["adsDemo"]["watched"], 1);
    EXPECT_EQ(dump["adsDemo"]["refused"], 2);
    EXPECT_TRUE(dump["adNetwork"]["showing"].is_null());
    EXPECT_TRUE(std::filesystem::exists(dir / "ads_demo_rewarded.png"));
}

// Follows the popup list through three dumps: two popups shown at once, then one left, then none
// after the reload.
TEST(PopupDemoSceneTest, PopupsStackCloseWithTheBackKeyAndTheSceneReloads) {
    auto dir = FreshFolder("popups");
    GameRun run = RunGame(dir, {"--headless", "--scene", "PopupDemo", "--data-dir", (dir / "data").string(), "--script",
                                (std::filesystem::path(MV_SOURCE_DIR) / "tests/scripts/popup_demo.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto read = [&](const char* name) {
        std::ifstream in(dir / name);
        return nlohmann::json::parse(in);
    };
    auto both = read("popup_demo_4_both_popups.json");
    ASSERT_EQ(both["popups"].size(), 2u);
    EXPECT_EQ(both["popups"][0]["phase"], "shown");
    EXPECT_EQ(both["popups"][1]["phase"], "shown");
    EXPECT_EQ(read("popup_demo_5_first_popup_again.json")["popups"].size(), 1u);
    auto reloaded = read("popup_demo_9_reloaded.json");
    EXPECT_TRUE(reloaded["popups"].empty());
    EXPECT_EQ(reloaded["scene"], "PopupDemo");
    // The later dump must carry the higher frame number, so the frame count has to run on across
    // the scene reload.
    EXPECT_GT(reloaded["frame"].get<int>(), both["frame"].get<int>());
}
