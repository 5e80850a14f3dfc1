/*
 * Runs one prepared save through a boss level in the real game and reads the dumps in the order of
 * the fight: warning, boss, frozen, result. The save must be complete before the run starts.
 * Booster counts are compared between dumps, so the moments at which the script takes them matter
 * as much as the values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFiles.h"
#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(MV_SOURCE_DIR) / "tests" / "scripts";

// Level 5 from a save at battle index 4 with a strong board: the boss wave's warning, the pumpkin
// boss, the ice and the rocket fired from their buttons, and the win, through the real input path.
TEST(BossLevelTest, LevelFiveWarnsOfItsBossWhichTheBoostersFreezeAndBlastUntilTheWin) {
    const fs::path dir = FreshFolder("BossLevelTest");
    const fs::path data = dir / "data";
    WriteBlock(data, "Game.DataBattle", {{"_index", 4}, {"_loseStreak", 0}});
    WriteMetaSettled(data);
    // Three ranged units of level 6 and two melee units of level 7. No seed is passed, so the
    // board has to be strong enough to win without one.
    WriteBlock(data, "Game.DataField", RangedAndMeleeBoard(6, 7));
    const GameRun run = RunGame(dir, {"--headless", "--data-dir", data.string(), "--script",
                                      (kScripts / "boss_level.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json warning = ReadJson(dir / "boss_01_warning.json");
    ASSERT_FALSE(warning.is_discarded());
    EXPECT_EQ(warning["battle"]["levelNumber"], 5);
    EXPECT_EQ(warning["battle"]["wave"], 3) << "the level table's boss wave";
    EXPECT_TRUE(warning["battle"]["bossWarning"]) << "the banner is up as the boss wave comes in";

    const nlohmann::json boss = ReadJson(dir / "boss_02_boss.json");
    // The boss must stand alone on the enemy side; stopping here also keeps the index below from
    // reading an empty array.
    ASSERT_EQ(boss["battle"]["enemies"].size(), 1u);
    const nlohmann::json& b1 = boss["battle"]["enemies"][0];
    EXPECT_EQ(b1["id"], "B_1");
    EXPECT_TRUE(b1["isBoss"]);
    EXPECT_FALSE(boss["battle"]["bossWarning"]) << "gone a second later";
    EXPECT_EQ(boss["battle"]["boosters"]["Ice"]["count"], 10);

    const nlohmann::json frozen = ReadJson(dir / "boss_05_frozen.json");
    EXPECT_EQ(frozen["battle"]["boosters"]["Ice"]["count"], 9) << "one ice spent";
    EXPECT_EQ(frozen["battle"]["boosters"]["Rocket"]["count"], 9) << "one rocket spent";
    // With nine rockets left, the ads flag is still off.
    EXPECT_FALSE(frozen["battle"]["boosters"]["Rocket"]["ads"]);

    const nlohmann::json result = ReadJson(dir / "boss_06_result.json");
    EXPECT_EQ(result["battle"]["result"], "win");
    for (const char* shot : {"boss_01_warning.png", "boss_05_frozen.png"})
        EXPECT_GT(fs::file_size(dir / shot), 10000u) << shot;
}

}  // namespace
