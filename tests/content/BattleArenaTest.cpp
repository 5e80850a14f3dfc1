/*
 * Plays battles in a headless game process and judges them by the JSON dumps and the printed
 * output. RunArena starts the BattleArena scene with a script and, for two of the tests, an arena
 * file written beforehand. The script's dump commands leave files that the test reads back once
 * the exit code has been asserted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFiles.h"
#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

// Order and duplicates are kept, so one comparison checks how many units there are as well as
// which.
std::vector<std::string> Ids(const nlohmann::json& units) {
    std::vector<std::string> ids;
    for (const auto& unit : units) ids.push_back(unit["id"].get<std::string>());
    return ids;
}

GameRun RunArena(const fs::path& dir, const fs::path& script, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args{"--headless", "--seed", "11", "--scene", "BattleArena", "--data-dir",
                                  (dir / "data").string(), "--script", script.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunGame(dir, args);
}

// The QA script's default match-up, read from its dumps.
TEST(BattleArenaTest, ALevelFiveRangedUnitShootsDownThreeWalkingMeleeEnemiesForTheirHealthInCoins) {
    const fs::path dir = FreshFolder("battle-arena");
    const GameRun run = RunArena(dir, fs::path(MV_SOURCE_DIR) / "tests/scripts/battle_arena.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json start = ReadJson(dir / "battle_01_start.json")["battle"];
    // Looking up a key in a non-object would throw, so the test stops here if the dump holds no
    // battle.
    ASSERT_TRUE(start.is_object());
    EXPECT_EQ(start["state"], "Started");
    EXPECT_EQ(Ids(start["players"]), std::vector<std::string>{"15"});
    EXPECT_EQ(start["players"][0]["level"], 5);
    EXPECT_EQ(Ids(start["enemies"]), (std::vector<std::string>{"0", "0", "0"}));
    for (const auto& enemy : start["enemies"]) {
        EXPECT_EQ(enemy["state"], "Chase");
        EXPECT_EQ(enemy["level"], 0);
        EXPECT_EQ(enemy["health"], enemy["maxHealth"]);
    }
    EXPECT_EQ(start["coinEarnTotal"], 0.0);

    const nlohmann::json fight = ReadJson(dir / "battle_03_fight.json")["battle"];
    EXPECT_EQ(fight["players"][0]["state"], "Attack");
    EXPECT_GE(fight["projectiles"].get<int>(), 1) << "a shot in the air";
    // Enemies are paired by index across the two dumps; y grows downward here, so a larger y means
    // a step toward the player.
    for (std::size_t i = 0; i < fight["enemies"].size(); ++i)
        EXPECT_GT(fight["enemies"][i]["center"]["y"].get<double>(), start["enemies"][i]["center"]["y"].get<double>())
            << "enemy " << i << " walked down toward the player";

    const nlohmann::json cleared = ReadJson(dir / "battle_05_cleared.json")["battle"];
    EXPECT_TRUE(cleared["enemies"].empty());
    EXPECT_EQ(cleared["projectiles"], 0);
    // 3 x 60 health removed, 5 coins each at the arena's factor of 1.
    EXPECT_EQ(cleared["coinEarnTotal"], 900.0);
    EXPECT_EQ(cleared["players"][0]["health"], cleared["players"][0]["maxHealth"]) << "nobody reached it";
}

TEST(BattleArenaTest, TheSplittingEnemyLeavesExactlyOneSmallerEnemyHalfASecondAfterItsDeath) {
    const fs::path dir = FreshFolder("battle-split");
    // The unnamed stream is destroyed at the end of the statement, which writes and closes the
    // file before the game runs.
    std::ofstream(dir / "split.json") << R"({"players": [{"slot": 2, "id": "19"}], "enemies": [{"slot": 12, "id": "6"}]})";
    std::ofstream script(dir / "split.txt");
    constexpr int kDumps = 90;
    // Ninety steps of 0.1 s cover 9 s, each leaving its own numbered dump.
    for (int i = 0; i < kDumps; ++i) script << "wait 0.1\ndump split_" << i << ".json\n";
    script << "quit\n";
    // A named stream stays open until its scope ends, so it is closed by hand to get the script
    // onto disk before the game reads it.
    script.close();
    const GameRun run = RunArena(dir, dir / "split.txt", {"--arena", (dir / "split.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // `died` becomes the first dump without enemy "6" and `born` the first with an enemy "4", with
    // -1 for not seen yet; `most` is the largest number of "4"s in a single dump.
    int died = -1, born = -1, most = 0;
    for (int i = 0; i < kDumps; ++i) {
        const std::vector<std::string> ids = Ids(ReadJson(dir / ("split_" + std::to_string(i) + ".json"))["battle"]["enemies"]);
        const int splits = int(std::count(ids.begin(), ids.end(), "4"));
        most = std::max(most, splits);
        if (died < 0 && std::count(ids.begin(), ids.end(), "6") == 0) died = i;
        if (born < 0 && splits > 0) born = i;
    }
    // Both moments must have been found, or a -1 would enter the time difference below.
    ASSERT_GE(died, 0) << "the splitting enemy fell";
    ASSERT_GE(born, 0) << "and left an enemy behind";
    // Dumps sample every 0.1 s, so the measured gap can be off by a step: 4, 5 or 6 dumps pass,
    // while 3 or 7 are 0.2 s away and fail.
    EXPECT_NEAR((born - died) * 0.1, 0.5, 0.15);
    EXPECT_EQ(most, 1) << "exactly one";
}

TEST(BattleArenaTest, UnknownIdsAndSlotsOffTheGridAreOneErrorEachAndTheRestIsPlaced) {
    const fs::path dir = FreshFolder("battle-bad");
    // Each list pairs a good entry with a bad one, which shows that a rejected entry does not take
    // its neighbour along.
    std::ofstream(dir / "bad.json") << R"({"players": [{"slot": 7, "id": "12"}, {"slot": 15, "id": "3"}],
                                          "enemies": [{"slot": 2, "id": "nobody"}, {"slot": 4, "id": "1"}]})";
    std::ofstream(dir / "look.txt") << "wait 0.2\ndump look.json\nquit\n";
    const GameRun run = RunArena(dir, dir / "look.txt", {"--arena", (dir / "bad.json").string()});
    // Bad entries are reported in the output but must not turn the exit code into a failure.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json battle = ReadJson(dir / "look.json")["battle"];
    EXPECT_EQ(Ids(battle["players"]), std::vector<std::string>{"12"});
    EXPECT_EQ(Ids(battle["enemies"]), std::vector<std::string>{"1"});
    const std::string file = (dir / "bad.json").string();
    // Entries count from zero in the message, so the second player is entry 1.
    EXPECT_NE(run.output.find("Arena " + file + ": players entry 1 (id '3', slot 15) is off the grid"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Arena " + file + ": enemies entry 0 (id 'nobody', slot 2) names no known unit"),
              std::string::npos)
        << run.output;
}

}  // namespace
