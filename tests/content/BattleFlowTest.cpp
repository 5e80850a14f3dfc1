/*
 * Plays whole battles by running the game as a child process on scripted input, then judges them
 * by what the run leaves in its folder: JSON dumps of the state at chosen moments, screenshots and
 * the saved blocks. A prepared save has to be written before the run, and the dumps are read after
 * it, since the run call blocks until the game has ended. The small helpers turn a dump into
 * strings, counts or flags that fit in one expectation. The fixture gives each of its tests a
 * folder of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFiles.h"
#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(MV_SOURCE_DIR) / "tests" / "scripts";

std::vector<std::string> Popups(const nlohmann::json& dump) {
    std::vector<std::string> popups;
    for (const auto& popup : dump["popups"])
        popups.push_back(popup["object"].get<std::string>() + ":" + popup["phase"].get<std::string>());
    return popups;
}

// The count of the day's mission of that id; -1 when it is not among them.
int MissionCount(const nlohmann::json& dump, int id) {
    for (const auto& mission : dump["missions"])
        if (mission["id"] == id) return mission["count"].get<int>();
    return -1;
}

bool HasButton(const nlohmann::json& dump, const std::string& name) {
    const auto& buttons = dump["buttons"];
    return std::any_of(buttons.begin(), buttons.end(), [&](const nlohmann::json& b) { return b["name"] == name; });
}

// "2:Ranged1" for each occupied slot of a grid.
std::vector<std::string> Units(const nlohmann::json& dump, const char* grid = "player") {
    std::vector<std::string> units;
    // An empty slot has a null unit and is left out, so a list with one entry also states that the
    // rest of the grid is empty.
    for (const auto& slot : dump["board"][grid])
        if (!slot["unit"].is_null())
            units.push_back(std::to_string(slot["slot"].get<int>()) + ":" +
                            slot["unit"]["type"].get<std::string>() + std::to_string(slot["unit"]["level"].get<int>()));
    return units;
}

class BattleFlowTest : public ::testing::Test {
protected:
    // The fixture is built anew for each test, when the test's info is already set, so the folder
    // can take the test's name. The data path is declared after this one because it is initialised
    // from it.
    fs::path dir = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = dir / "data";

    GameRun Play(const char* script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--headless", "--seed", "5", "--data-dir", data.string(),
                                      "--script", (kScripts / script).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunGame(dir, args);
    }
    // A dump the script did not write comes back as a discarded value. Tests check the first dump
    // for that, because looking up a key in such a const value throws.
    nlohmann::json Dump(const char* name) const { return ReadJson(dir / name); }
};

// A new player merges the two starting archers and wins level 1 with the merged one, through the real
// input path from the battle button to the reloaded home screen.
TEST_F(BattleFlowTest, ANewPlayerWinsTheFirstLevelIsPaidAndComesHomeToLevelTwo) {
    const GameRun run = Play("first_battle.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json home = Dump("battle_01_home.json");
    ASSERT_FALSE(home.is_discarded());
    EXPECT_EQ(home["battle"]["levelNumber"], 1);
    EXPECT_EQ(home["battle"]["wave"], 0);
    EXPECT_TRUE(home["battle"]["result"].is_null());
    EXPECT_EQ(Units(home), std::vector<std::string>{"2:Ranged1"});

    const nlohmann::json start = Dump("battle_02_start.json");
    EXPECT_EQ(start["battle"]["state"], "Started");
    EXPECT_EQ(start["battle"]["wave"], 1);
    EXPECT_EQ(start["battle"]["waveCount"], 2);
    EXPECT_FALSE(HasButton(start, "BtnBattle")) << "the home panel goes with the battle button";

    const nlohmann::json mid = Dump("battle_03_mid.json");
    EXPECT_GT(mid["battle"]["coinEarnTotal"].get<float>(), 0.f) << "hits on enemies pay as they land";
    EXPECT_TRUE(mid["battle"]["result"].is_null());

    const nlohmann::json result = Dump("battle_04_result.json");
    // The start dump is taken as 2.5 seconds after the button press, so the minute is measured
    // from the press: with a start dump at 10 seconds the press was at 7.5, and the result must
    // come before 67.5.
    const float pressed = start["time"].get<float>() - 2.5f;
    EXPECT_EQ(result["battle"]["result"], "win");
    EXPECT_EQ(result["battle"]["wave"], 2) << "both waves were fought";
    EXPECT_LT(result["time"].get<float>() - pressed, 60.f) << "level 1 falls within a minute";
    EXPECT_EQ(Popups(result), std::vector<std::string>{"BattleResultPopup:shown"});
    ASSERT_TRUE(result["wheel"].is_object());
    // The level index counts from 0 and the level number from 1, so index 1 here is the level 2
    // seen after the reload.
    EXPECT_EQ(result["board"]["levelIndex"], 1) << "the win is saved before the popup opens";
    EXPECT_EQ(result["board"]["loseStreak"], 0);

    // The plain claim pays the earned coins times the win factor, on top of what the hits paid.
    const float earned = result["battle"]["coinEarnTotal"].get<float>();
    const nlohmann::json flying = Dump("battle_05_fly_in.json");
    // With 12 coins earned from hits, the claim adds 5 times 12, and the balance is already 72
    // while the coins are still flying.
    EXPECT_FLOAT_EQ(flying["coins"].get<float>(), earned + 5.f * earned);
    EXPECT_EQ(flying["counters"]["coin"], result["counters"]["coin"]) << "the counter waits for the coins";

    const nlohmann::json back = Dump("battle_06_home.json");
    EXPECT_EQ(back["scene"], "Game");
    EXPECT_EQ(back["battle"]["levelNumber"], 2);
    EXPECT_EQ(back["battle"]["state"], "None");
    EXPECT_TRUE(back["battle"]["result"].is_null());
    EXPECT_TRUE(Popups(back).empty());
    EXPECT_TRUE(HasButton(back, "BtnBattle"));
    EXPECT_EQ(Units(back), std::vector<std::string>{"2:Ranged1"}) << "the archer is back in its slot";
    // The label shows whole coins, cut and not rounded: 12.3 earned makes 73.8 and reads "73".
    EXPECT_EQ(back["counters"]["coin"], std::to_string(int(earned * 6.f)));
    // The finished battle counts for the level missions, each fallen enemy for the kill missions.
    EXPECT_EQ(MissionCount(back, 101), 1);
    EXPECT_EQ(MissionCount(back, 401), 2) << "level 1's two enemies";

    const nlohmann::json battle = ReadBlock(data, "Game.DataBattle");
    ASSERT_FALSE(battle.is_discarded());
    EXPECT_EQ(battle["_index"], 1);
    EXPECT_EQ(battle["_loseStreak"], 0);
    EXPECT_FLOAT_EQ(ReadBlock(data, "Game.DataCurrency")["_coin"].get<float>(), earned * 6.f);
    // The size call throws when a screenshot is absent, and the floor of 10000 bytes rejects a
    // nearly empty file.
    for (const char* shot : {"battle_02_start.png", "battle_03_mid.png", "battle_04_result.png", "battle_06_home.png"})
        EXPECT_GT(fs::file_size(dir / shot), 10000u) << shot;
}

// One level-0 squire against level 21 after a loss: the second loss in a row keeps the level and
// brings the extra ad offer to the home screen.
TEST_F(BattleFlowTest, ALostBattleKeepsTheLevelAndTheSecondLossInARowOffersTheExtraAd) {
    // Index 20 is level 21, and the stored streak of 1 makes the coming loss the second in a row.
    WriteBlock(data, "Game.DataBattle", {{"_index", 20}, {"_loseStreak", 1}});
    WriteMetaSettled(data);
    nlohmann::json slots = nlohmann::json::array();
    // The saved board has 15 entries, with null for an empty slot. The position in the array is
    // the slot number, so entry 7 reads back as "7:Melee0".
    for (int i = 0; i < 15; ++i) slots.push_back(i == 7 ? nlohmann::json{{"_type", 0}, {"_level", 0}} : nullptr);
    WriteBlock(data, "Game.DataField", {{"_data", slots}});
    const GameRun run = Play("lost_battle.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json home = Dump("lost_01_home.json");
    ASSERT_FALSE(home.is_discarded());
    EXPECT_EQ(home["battle"]["levelNumber"], 21);
    // One loss is not enough for the extra offer; after the second one the two buttons have
    // changed places.
    EXPECT_TRUE(HasButton(home, "BtnRangedAds"));
    EXPECT_FALSE(HasButton(home, "BtnRangedAdsExtra"));

    const nlohmann::json result = Dump("lost_02_result.json");
    EXPECT_EQ(result["battle"]["result"], "lose");
    EXPECT_EQ(Popups(result), std::vector<std::string>{"BattleResultPopup:shown"});
    EXPECT_EQ(result["board"]["levelIndex"], 20);
    EXPECT_EQ(result["board"]["loseStreak"], 2);

    const nlohmann::json back = Dump("lost_03_home.json");
    EXPECT_EQ(back["battle"]["levelNumber"], 21) << "a loss replays the level";
    EXPECT_EQ(Units(back), std::vector<std::string>{"7:Melee0"}) << "the fallen squire is back";
    EXPECT_TRUE(HasButton(back, "BtnRangedAdsExtra"));
    EXPECT_FALSE(HasButton(back, "BtnRangedAds"));
    EXPECT_EQ(MissionCount(back, 101), 1) << "a lost battle counts as played too";
    // A lower bound, because enemies felled before the squire died would be counted too.
    EXPECT_GE(MissionCount(back, 401), 1) << "the fallen squire counts as a kill";

    const nlohmann::json battle = ReadBlock(data, "Game.DataBattle");
    EXPECT_EQ(battle["_index"], 20);
    EXPECT_EQ(battle["_loseStreak"], 2);
}

// The wave table brings level 1's enemies into the back row, and the ad claim pays the multiplier the
// press stopped on, once.
TEST_F(BattleFlowTest, TheWaveTableBringsEnemiesIntoTheBackRowAndTheAdClaimPaysTheStoppedMultiplierOnce) {
    const GameRun run = Play("wave_battle.txt", {"--scene", "GameWaveConfig"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json arrival = Dump("wave_01_arrival.json");
    ASSERT_FALSE(arrival.is_discarded());
    EXPECT_EQ(arrival["scene"], "GameWaveConfig");
    EXPECT_EQ(arrival["battle"]["wave"], 1);
    EXPECT_EQ(Units(arrival, "enemy"), std::vector<std::string>{"22:Melee0"}) << "column 3 of the back row";

    const nlohmann::json result = Dump("wave_02_result.json");
    EXPECT_EQ(result["battle"]["result"], "win");
    const nlohmann::json pressed = Dump("wave_03_pressed.json");
    const float reward = pressed["wheel"]["reward"].get<float>();
    const float earned = result["battle"]["coinEarnTotal"].get<float>();
    // The multiplier comes on top of the win factor 5: 10 earned at a multiplier of 3 gives a
    // reward of 150, and the balance becomes 160 with the coins the hits paid.
    EXPECT_FLOAT_EQ(reward, earned * 5.f * pressed["wheel"]["multiplier"].get<float>());

    const nlohmann::json back = Dump("wave_04_home.json");
    EXPECT_EQ(back["scene"], "GameWaveConfig") << "the reload keeps the table";
    EXPECT_EQ(back["battle"]["levelNumber"], 2);
    EXPECT_FLOAT_EQ(back["coins"].get<float>(), earned + reward);
    EXPECT_FLOAT_EQ(Dump("wave_05_later.json")["coins"].get<float>(), earned + reward) << "paid once";
}

// Enemy flame units out of the melee units' reach: the battle still comes to its end.
TEST(FlameEnemyLevelTest, EnemyPyromancersBurnThePlayersUnitsSoTheirWaveEnds) {
    const fs::path dir = FreshFolder("BattleFlowFlame");
    const fs::path data = dir / "data";
    WriteBlock(data, "Game.DataBattle", {{"_index", 17}, {"_loseStreak", 0}});
    WriteMetaSettled(data);
    WriteBlock(data, "Game.DataField", RangedAndMeleeBoard(3, 4));
    const GameRun run = RunGame(dir, {"--headless", "--data-dir", data.string(), "--script",
                                      (kScripts / "flame_enemy_level.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json result = ReadJson(dir / "flame_02_result.json");
    ASSERT_FALSE(result.is_discarded());
    EXPECT_EQ(result["battle"]["levelNumber"], 18);
    // No seed is passed, so a win and a loss are both accepted; a battle still running would leave
    // the result null.
    EXPECT_FALSE(result["battle"]["result"].is_null()) << "the battle came to its end";
    EXPECT_GT(fs::file_size(dir / "flame_01_burning.png"), 10000u);
}

}  // namespace
