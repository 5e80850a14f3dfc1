/*
 * Plays whole headless runs of the game and checks the dumps, screenshots, save blocks and log
 * they leave behind. A test writes any save blocks it needs under `data`, calls Play with a
 * script, and asserts a zero exit code before it reads the results. Runs within one test share
 * `dir` and `data`, so a second Play acts as a restart that loads what the first one saved. Dumps
 * keep their file names between runs, so JSON from the first run has to be read before Play is
 * called again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameFiles.h"
#include "GameProcess.h"
#include "engine/core/Math.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(MV_SOURCE_DIR) / "tests" / "scripts";

// "2:Ranged0" for each occupied player slot.
std::vector<std::string> Units(const nlohmann::json& dump) {
    // Empty slots are skipped and the dump's order is kept, so comparing the list checks place,
    // kind and level of the units together.
    std::vector<std::string> units;
    for (const auto& slot : dump["board"]["player"])
        if (!slot["unit"].is_null())
            units.push_back(std::to_string(slot["slot"].get<int>()) + ":" +
                            slot["unit"]["type"].get<std::string>() +
                            std::to_string(slot["unit"]["level"].get<int>()));
    return units;
}


class GameSceneTest : public ::testing::Test {
protected:
    // The test's name keeps the folders of tests in one process apart, since those share a process
    // id. `data` is built from `dir`, so it must stay declared after it.
    fs::path dir = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = dir / "data";

    // Dumps and shots that a script names by relative path land in `dir`, the working folder,
    // while saves go to `data`. Neither is cleared between calls.
    GameRun Play(const fs::path& script) {
        return RunGame(
            dir, {"--headless", "--seed", "3", "--data-dir", data.string(), "--script", script.string()});
    }
};

TEST_F(GameSceneTest, TheGuidedFirstLevelMergesByDragAndKeepsTheBoardSaved) {
    GameRun run = Play(kScripts / "board_merge.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json before = ReadJson(dir / "board_before.json");
    ASSERT_FALSE(before.is_discarded());
    EXPECT_EQ(before["scene"], "Game") << "the game starts in the game scene";
    EXPECT_EQ(before["board"]["levelIndex"], 0);
    EXPECT_EQ(before["board"]["loseStreak"], 0);
    // The sizes are asserted, not just expected, because slots 2 and 12 are indexed below and
    // indexing a const JSON array past its end is undefined.
    ASSERT_EQ(before["board"]["player"].size(), 15u);
    ASSERT_EQ(before["board"]["enemy"].size(), 25u);
    EXPECT_EQ(Units(before), (std::vector<std::string>{"2:Ranged0", "12:Ranged0"}));
    // The script drags between the slot centres the dump reports.
    EXPECT_NEAR(before["board"]["player"][2]["center"]["x"].get<float>(), 540.f, 1.f);
    EXPECT_NEAR(before["board"]["player"][2]["center"]["y"].get<float>(), 1190.8f, 1.f);
    EXPECT_NEAR(before["board"]["player"][12]["center"]["y"].get<float>(), 1504.6f, 1.f);
    EXPECT_EQ(before["board"]["player"][2]["unit"]["id"], "10");

    const nlohmann::json after = ReadJson(dir / "board_after.json");
    ASSERT_FALSE(after.is_discarded());
    // Two units of level 0 become one of level 1: 2:Ranged0 and 12:Ranged0 leave 12:Ranged1, whose
    // id is 11 where the level 0 unit in slot 2 had 10.
    EXPECT_EQ(Units(after), (std::vector<std::string>{"12:Ranged1"}));
    EXPECT_EQ(after["board"]["player"][12]["unit"]["id"], "11");
    for (const char* shot : {"board_before.png", "board_merge.png", "board_after.png"})
        EXPECT_GT(fs::file_size(dir / shot), 10000u) << shot;
    for (const char* block : {"Game.DataField", "Game.DataBattle", "Game.DataMaster"})
        EXPECT_TRUE(fs::exists(data / "Quorix.Framework" / block)) << block;

    // The first level always starts from its guided board again.
    ASSERT_EQ(Play(kScripts / "board_merge.txt").exitCode, 0);
    // The second run started from the data folder the first one left and has overwritten
    // board_before.json; `before` still holds the first run's values in memory.
    EXPECT_EQ(Units(ReadJson(dir / "board_before.json")), Units(before));
}

TEST_F(GameSceneTest, ALaterLevelRestoresTheBoardItSavedAndSkipsWhatItCannot) {
    // The game scene comes after the splash's 3 seconds.
    std::ofstream(dir / "look.txt") << "wait 3.3\ndump look.json\nquit\n";
    WriteBlock(data, "Game.DataBattle", {{"_index", 6}, {"_loseStreak", 2}});
    WriteMetaSettled(data);
    // The array position is the slot: 0 gets a level 9 melee unit, 1 is empty, 2 has kind 5, which
    // no player unit has, and 3 gets a level 4 ranged unit. Slots 0 and 3 are therefore the ones
    // expected back.
    WriteBlock(data, "Game.DataField",
               {{"_data",
                 {{{"_type", 0}, {"_level", 9}},
                  nullptr,
                  {{"_type", 5}, {"_level", 0}},
                  {{"_type", 1}, {"_level", 4}}}}});
    GameRun run = Play(dir / "look.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json first = ReadJson(dir / "look.json");
    EXPECT_EQ(first["board"]["levelIndex"], 6);
    EXPECT_EQ(first["board"]["loseStreak"], 2);
    EXPECT_EQ(Units(first), (std::vector<std::string>{"0:Melee9", "3:Ranged4"}));
    // A kind no player unit has is dropped as the block loads.
    EXPECT_NE(run.output.find("Game.DataField: 1 board entries were no player unit"), std::string::npos)
        << run.output;

    // Quitting and starting again shows the same board, and the bad entry is gone from the file.
    run = Play(dir / "look.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Units(ReadJson(dir / "look.json")), Units(first));
    // The message would be printed again here if the first run had not saved the board without the
    // bad entry.
    EXPECT_EQ(run.output.find("no player unit"), std::string::npos) << run.output;
}

// Canvas centres of the active buttons of a dump, by path, the banner's own left out.
std::vector<std::pair<std::string, Engine::Vector2>> GameButtons(const nlohmann::json& dump) {
    std::vector<std::pair<std::string, Engine::Vector2>> buttons;
    for (const auto& button : dump["buttons"]) {
        const std::string path = button["path"].get<std::string>();
        if (path.starts_with("TestAdBanner/")) continue;
        buttons.emplace_back(path, Engine::Vector2{button["center"]["x"].get<float>(), button["center"]["y"].get<float>()});
    }
    return buttons;
}

TEST_F(GameSceneTest, TheBannerShowsFromTheSceneStartOverNothingThePlayerTaps) {
    WriteBlock(data, "Game.DataMaster", {{"_tutorialSkip", true}, {"_ratingDone", true}});
    // Index 7 means all seven daily rewards are claimed, so that popup does not open over the home
    // screen.
    WriteBlock(data, "Game.DataDailyReward", {{"_index", 7}, {"_time", 0}});
    WriteBlock(data, "Game.DataBattle", {{"_index", 3}, {"_loseStreak", 0}});
    WriteBlock(data, "Game.DataField", RangedAndMeleeBoard(3, 2));
    const GameRun run = Play(kScripts / "banner_layout.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The strip is 150 canvas units tall; the lowest controls are at least 150 tall.
    constexpr float kStripTop = 1920.f - 150.f, kLowestCentre = kStripTop - 75.f;
    // The strip starts at y = 1920 - 150 = 1770, and y grows downwards, so a control 150 tall
    // clears it when its centre is at 1770 - 75 = 1695 or less.
    for (const char* name : {"banner_01_home.json", "banner_02_tapped.json", "banner_03_battle.json",
                             "banner_04_result.json"}) {
        const nlohmann::json dump = ReadJson(dir / name);
        ASSERT_FALSE(dump.is_discarded()) << name;
        bool shown = false;
        for (const auto& banner : dump["adNetwork"]["banners"])
            shown |= banner["adUnitId"] == "test-banner-bottom" && banner["shown"] == true;
        EXPECT_TRUE(shown) << name << ": the bottom banner shows from the scene's start";
        for (const auto& [path, centre] : GameButtons(dump))
            EXPECT_LE(centre.y, kLowestCentre) << name << ": " << path << " lies under the banner";
        for (const auto& slot : dump["board"]["player"])
            EXPECT_LE(slot["center"]["y"].get<float>(), kLowestCentre) << name << ": player slot " << slot["slot"];
    }

    EXPECT_NE(run.output.find("Banner ad clicked"), std::string::npos) << "the creative took its tap";
    const nlohmann::json tapped = ReadJson(dir / "banner_02_tapped.json");
    EXPECT_TRUE(tapped["popups"].empty()) << "taps on the banner open nothing of the game";
    const auto paths = [](const nlohmann::json& dump) {
        std::vector<std::string> list;
        for (const auto& [path, centre] : GameButtons(dump)) list.push_back(path);
        return list;
    };
    EXPECT_EQ(paths(tapped), paths(ReadJson(dir / "banner_01_home.json"))) << "still the home screen";

    // The free booster stands clear of every player slot the battle view shows (a tile is 1.56
    // units, 156 canvas units at the battle's zoom; the button 180).
    const nlohmann::json battle = ReadJson(dir / "banner_03_battle.json");
    std::optional<Engine::Vector2> free;
    for (const auto& [path, centre] : GameButtons(battle))
        if (path.ends_with("/BoosterAttack")) free = centre;
    ASSERT_TRUE(free.has_value()) << battle["buttons"].dump();
    for (const auto& slot : battle["board"]["player"]) {
        const Engine::Vector2 at{slot["center"]["x"].get<float>(), slot["center"]["y"].get<float>()};
        // 168 is half a tile plus half the button, 78 + 90. Clearing it on one axis is enough for
        // the two squares not to overlap: 20 apart in x and 170 in y passes.
        EXPECT_TRUE(std::fabs(at.x - free->x) >= 168.f || std::fabs(at.y - free->y) >= 168.f)
            << "the free booster covers player slot " << slot["slot"];
    }
    EXPECT_EQ(ReadJson(dir / "banner_04_result.json")["popups"][0]["object"], "BattleResultPopup");
}

}  // namespace
