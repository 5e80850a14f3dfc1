#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ToolTest.h"
#include "engine/resources/Resources.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataField.h"
#include "game/core/data/DataMaster.h"
#include "game/field/character/CharacterPriceManager.h"
#include "tools/balancesim/CampaignPlayer.h"
#include "tools/balancesim/SimBytes.h"
#include "tools/balancesim/SimJobs.h"
#include "tools/balancesim/SimWorld.h"

namespace {

namespace fs = std::filesystem;
using namespace Game;

// Two levels a board cannot mistake: a lone level-0 melee enemy, then a wall of top melee enemies.
std::string Block(int level, const char* row) {
    return std::to_string(level) + ",1,,,,,\n,,,,,,\n,,,,,,\n,,,,,,\n" + row + "\n,,3,,,,\n";
}
const std::string kTable = "Level,Wave No,Wave,Col 2,Col 3,Col 4,Col 5\n" + Block(1, ",,,,0,,") +
                           Block(2, ",,9,9,9,9,9");
const std::string kStrong = R"({"units": [{"slot": 0, "type": "melee", "level": 6}, {"slot": 2, "type": "melee", "level": 6},
                                          {"slot": 12, "type": "ranged", "level": 6}]})";
const std::string kWeak = R"({"units": [{"slot": 14, "type": "ranged", "level": 0}]})";

// Runs the simulator as a designer would, in a folder of its own.
class BalanceSimTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        Write("levels.csv", kTable);
        Write("strong.json", kStrong);
        Write("weak.json", kWeak);
    }

    fs::path Path(const std::string& name) const { return _dir / name; }

    Run Sim(const std::string& arguments) const {
        return Execute(std::string(MV_BALANCE_SIM) + " " + arguments + " --assets " + MV_SOURCE_DIR + "/assets");
    }

    std::string Sweep(const std::string& board, const std::string& levels, const std::string& out) const {
        return "sweep --levels " + levels + " --runs 2 --seed 3 --level-table " + Path("levels.csv").string() +
               " --board " + Path(board).string() + " --json " + Path(out + ".json").string() + " --csv " +
               Path(out + ".csv").string();
    }
};

// Also when the work is spread over a different number of worker processes.
TEST_F(BalanceSimTest, TheSameTablesBoardAndSeedGiveTheSameReportByteForByte) {
    const Run first = Sim(Sweep("strong.json", "1-2", "a") + " --jobs 1 --chart " + Path("a.png").string());
    ASSERT_EQ(first.status, 0) << first.err;
    const Run second = Sim(Sweep("strong.json", "1-2", "b") + " --jobs 2");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(Read(Path("a.json")), Read(Path("b.json")));
    EXPECT_EQ(Read(Path("a.csv")), Read(Path("b.csv")));
    EXPECT_FALSE(Read(Path("a.csv")).empty());
    EXPECT_GT(fs::file_size(Path("a.png")), 1000u) << "the chart is written";
    EXPECT_NE(first.err.find("levels: 2 of 2"), std::string::npos) << "progress is shown: " << first.err;
}

// A board that must win the easy level and one that must lose the wall, with the figures that say so.
TEST_F(BalanceSimTest, ASweepShowsTheWalkOverAndTheWall) {
    struct Case {
        const char* name;
        const char* board;
        const char* level;
        int wins;
    };
    for (const Case& c : {Case{"strong board, lone enemy", "strong.json", "1-1", 2},
                          Case{"lone slinger, wall of top enemies", "weak.json", "2-2", 0}}) {
        const Run run = Sim(Sweep(c.board, c.level, "r"));
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        const nlohmann::json report = nlohmann::json::parse(Read(Path("r.json")), nullptr, false);
        ASSERT_TRUE(report.contains("sweep")) << c.name;
        const nlohmann::json& row = report["sweep"][0];
        EXPECT_EQ(row["runs"], 2) << c.name;
        EXPECT_EQ(row["wins"], c.wins) << c.name;
        EXPECT_EQ(row["waves"], 1) << c.name;
        EXPECT_GT(row["meanSeconds"].get<double>(), 0.) << c.name;
        if (c.wins) {
            EXPECT_GT(row["meanCoinsEarned"].get<double>(), 0.) << c.name << ": damage pays";
            EXPECT_NEAR(row["meanReward"].get<double>(), 5. * row["meanCoinsEarned"].get<double>(), 0.1)
                << c.name << ": a win pays five times the coins earned";
            EXPECT_GT(row["meanSurvivors"].get<double>(), 0.) << c.name;
        } else {
            EXPECT_EQ(row["meanSurvivors"], 0.) << c.name;
            EXPECT_EQ(row["meanWaveOnLoss"], 1.) << c.name;
        }
    }
}

TEST_F(BalanceSimTest, AMalformedTableIsReportedInTheCheckersWordsAndNothingIsFought) {
    const fs::path bad = Write("bad.csv", "h,h,wave,h,h,h,h\n1,1,0,zz,,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,1,,,,\n");
    const Run run = Sim("sweep --levels 1-1 --runs 1 --board " + Path("strong.json").string() + " --level-table " +
                        bad.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(bad.string() + ":2: unknown unit id 'zz'; the slot stays empty"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");

    const fs::path board = Write("board.json", R"({"units": [{"slot": 15, "type": "ranged", "level": 0}]})");
    const Run offBoard = Sim("sweep --board " + board.string());
    EXPECT_EQ(offBoard.status, 2);
    EXPECT_NE(offBoard.err.find(board.string() + ": units[0]: slot 15 is off the board (0-14)"), std::string::npos)
        << offBoard.err;
}

// Resident memory after the last battle stays within 5 % of that after the warm-up (a tenth of them).
// The sanitizer's quarantine keeps freed blocks on purpose and is turned off here, so only what the
// game itself holds on to counts; levels cycle through a one-level table to keep the run short.
TEST_F(BalanceSimTest, ManyBattlesInOneProcessKeepTheirMemory) {
    const fs::path table = Write("one.csv", "Level,Wave No,Wave,Col 2,Col 3,Col 4,Col 5\n" + Block(1, ",,,,0,,"));
    const char* asan = std::getenv("ASAN_OPTIONS");
    const Run run = Execute("ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":quarantine_size_mb=0 " +
                            MV_BALANCE_SIM + " soak --battles 10 --board " + Path("strong.json").string() +
                            " --level-table " + table.string() + " --assets " + MV_SOURCE_DIR + "/assets");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("soak: 10 battles, 10 won"), std::string::npos) << run.out;
}

// The typical board comes from one simulated player per run; each player is its own seed.
TEST_F(BalanceSimTest, TypicalBoardsComeFromOnePlayerPerRun) {
    const Run run = Sim("campaign --battles 3 --players 2 --jobs 2 --seed 5");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("player          seed"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n     0             5"), std::string::npos) << "player 0 plays the seed itself: " << run.out;
    EXPECT_NE(run.out.find("\n     1  "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("every player: level 10 not reached by all"), std::string::npos) << run.out;
}

// Leaving out what only a viewer sees (pictures, particles, damage numbers) must not change a battle:
// the same boards, levels and seeds end alike to the frame and the coin with and without it. Level 5
// has the pumpkin boss, who aims with the seeded generator the damage numbers also draw from.
TEST(SimWorldTest, BattlesEndTheSameWithAndWithoutTheViewersWork) {
    Engine::Resources::SetAssetsRoot(MV_SOURCE_DIR "/assets");
    DataField::Slots board(15);
    for (int i = 0; i < 6; ++i) board[std::size_t(5 + i)] = CharacterData(CharacterType::Ranged, 3 + i % 3);
    const std::vector<std::string> results = Tools::SimJobs::Run(2, 2, [&](int job) {
        Tools::SimWorld world({}, false, 1.f / 60.f, job == 1);
        Tools::SimBytes bytes;
        for (int level : {2, 5, 12}) {
            world.LoadHome(level - 1, board, 7);
            bytes.Put(world.Fight());
        }
        return bytes.bytes();
    });
    ASSERT_EQ(results.size(), 2u);
    Tools::SimBytes without(results[0]), with(results[1]);
    for (int level : {2, 5, 12}) {
        const auto a = without.Get<Tools::BattleOutcome>();
        const auto b = with.Get<Tools::BattleOutcome>();
        EXPECT_GT(a.seconds, 1.f) << "level " << level;
        EXPECT_EQ(a.win, b.win) << "level " << level;
        EXPECT_EQ(a.seconds, b.seconds) << "level " << level;
        EXPECT_EQ(a.coinsEarned, b.coinsEarned) << "level " << level;
        EXPECT_EQ(a.reward, b.reward) << "level " << level;
        EXPECT_EQ(a.survivors, b.survivors) << "level " << level;
        EXPECT_EQ(a.wave, b.wave) << "level " << level;
    }
}

// A player's own arrangement moves units about but never merges, loses or adds one, and a seed
// replays it.
TEST(BalanceSimPlayerTest, ArrangingMovesUnitsButKeepsThemAll) {
    Engine::Resources::SetAssetsRoot(MV_SOURCE_DIR "/assets");
    Tools::SimWorld world({}, false, 1.f / 60.f);
    DataField::Slots board(15);
    for (int i : {0, 3, 7, 12, 14}) board[std::size_t(i)] = CharacterData(CharacterType::Ranged, i % 4);
    board[9] = CharacterData(CharacterType::Ranged, 3);
    const auto units = [](DataField::Slots slots) {
        std::vector<std::pair<int, int>> kinds;
        for (const auto& unit : slots)
            if (unit) kinds.emplace_back(int(unit->type()), unit->level());
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    };
    std::vector<DataField::Slots> arranged;
    for (std::uint64_t seed : {11u, 11u, 12u}) {
        world.LoadHome(5, board, seed);
        Tools::CampaignPlayer::Arrange();
        DataField::Slots saved = DataField::data();
        saved.resize(15);
        EXPECT_EQ(units(saved), units(board)) << "seed " << seed;
        arranged.push_back(saved);
    }
    EXPECT_EQ(arranged[0], arranged[1]) << "the same seed arranges alike";
    EXPECT_NE(arranged[0], arranged[2]) << "another seed, another player";
    EXPECT_NE(arranged[0], board) << "the units were moved";
}

// The simulated player in the live home screen, from a known board and balance.
TEST(BalanceSimPlayerTest, BuysWhatTheCoinsAffordAndMergesTheLowestPairsFirst) {
    Engine::Resources::SetAssetsRoot(MV_SOURCE_DIR "/assets");
    Tools::SimWorld world({}, false, 1.f / 60.f);
    const auto R = [](int level) { return std::optional<CharacterData>(CharacterData(CharacterType::Ranged, level)); };
    const auto M = [](int level) { return std::optional<CharacterData>(CharacterData(CharacterType::Melee, level)); };
    const float first = CharacterPriceManager::GetPrice(CharacterType::Ranged);
    DataCharacter::AddPurchaseCount(CharacterType::Ranged);
    const float second = CharacterPriceManager::GetPrice(CharacterType::Ranged);
    DataCharacter::SetRangedPurchaseCount(0);

    struct Case {
        const char* name;
        std::vector<std::pair<int, std::optional<CharacterData>>> board;
        float coins;
        int bought;
        std::vector<std::pair<int, std::optional<CharacterData>>> after;
        float coinsAfter;
    };
    DataField::Slots full(15);
    for (int i = 0; i < 15; ++i) full[std::size_t(i)] = i % 2 ? M(i / 2) : R(i / 2);
    std::vector<std::pair<int, std::optional<CharacterData>>> fullBoard;
    for (int i = 0; i < 15; ++i) fullBoard.emplace_back(i, full[std::size_t(i)]);
    const std::vector<Case> cases = {
        {"two slingers and an archer merge up, then one purchase", {{2, R(0)}, {12, R(0)}, {5, R(1)}}, first, 1,
         {{12, R(2)}, {14, R(0)}}, 0.f},
        {"two purchases on an empty board merge into one", {}, first + second, 2, {{14, R(1)}}, 0.f},
        {"short of the price: nothing bought, the melee pair merges to the front", {{3, M(2)}, {1, M(2)}},
         first - 1.f, 0, {{1, M(3)}}, first - 1.f},
        {"a full board of unmergeable units buys nothing", fullBoard, 1e6f, 0, fullBoard, 1e6f},
    };
    for (const Case& c : cases) {
        DataField::Slots slots(15);
        for (const auto& [slot, unit] : c.board) slots[std::size_t(slot)] = unit;
        DataCharacter::SetRangedPurchaseCount(0);
        DataCurrency::coin().SetValue(c.coins);
        world.LoadHome(5, slots, 1);
        EXPECT_EQ(Tools::CampaignPlayer::BuyAndMerge(), c.bought) << c.name;
        DataField::Slots expected(15);
        for (const auto& [slot, unit] : c.after) expected[std::size_t(slot)] = unit;
        DataField::Slots saved = DataField::data();
        saved.resize(15);
        EXPECT_EQ(saved, expected) << c.name;
        EXPECT_FLOAT_EQ(DataCurrency::coin().value(), c.coinsAfter) << c.name;
    }
}

// The guided second level sells nothing for coins: the simulated player takes the lesson's two free
// archers and merges them up with the one the first level left.
TEST(BalanceSimPlayerTest, TheGuidedSecondLevelTakesTheLessonsFreeArchers) {
    Engine::Resources::SetAssetsRoot(MV_SOURCE_DIR "/assets");
    Tools::SimWorld world({}, false, 1.f / 60.f);
    DataMaster::tutorialSkip().SetValue(false);
    DataBattle::index().SetValue(1);
    DataCharacter::rangedUnlockState().assign(8, false);
    DataCharacter::rangedUnlockState()[0] = DataCharacter::rangedUnlockState()[1] = true;
    DataCurrency::coin().SetValue(5000.f);
    world.LoadHome(1);
    EXPECT_EQ(Tools::CampaignPlayer::BuyAndMerge(), 2);
    DataField::Slots saved = DataField::data();
    saved.resize(15);
    int archers = 0;
    for (const auto& unit : saved) archers += unit.has_value();
    EXPECT_EQ(archers, 1) << "three archers merge into one";
    EXPECT_FLOAT_EQ(DataCurrency::coin().value(), 5000.f) << "the lesson's archers are free";
}

}  // namespace
