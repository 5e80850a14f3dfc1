#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameFiles.h"
#include "GameProcess.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataField.h"
#include "game/field/character/CharacterPriceManager.h"

namespace {

namespace fs = std::filesystem;
using namespace Game;

// Below 2^24, so every whole balance the purchases leave is exact in a float.
constexpr float kStartCoins = 10'000'000.f;

// Canvas points of the home screen: the ranged purchase button, the new-unit popup's close button,
// and the two lower rows of the board. Drags start on the bottom row: the ones above lie under that
// popup's coin button, and a press there would pay coins for an ad.
constexpr int kBuyX = 290, kBuyY = 1675;
constexpr int kCloseX = 910, kCloseY = 490;
constexpr int kColumns[] = {226, 383, 540, 697, 854};
constexpr int kRows[] = {1348, 1505};
constexpr int kFromRow = 1505;

// A player past the tutorial with a full purse and an empty board.
void SeedPlayer(const fs::path& dataDir) {
    fs::remove_all(dataDir);
    WriteBlock(dataDir, "Game.DataCurrency", {{"_coin", kStartCoins}, {"_gem", 0.0}});
    WriteBlock(dataDir, "Game.DataMaster", {{"_tutorialSkip", true}});
}

// Buys ranged units and drags units about the board (moves, swaps and merges), closing each new-unit
// popup, through the real input path.
std::string ShoppingScript(std::mt19937& rng, int rounds) {
    std::uniform_int_distribution<int> column(0, 4), row(0, 1);
    std::ostringstream script;
    script << "wait 1\n";
    for (int i = 0; i < rounds; ++i) {
        script << "tap " << kBuyX << ' ' << kBuyY << "\nwait 0.05\n";
        if (i % 2 == 1) {
            script << "drag " << kColumns[column(rng)] << ' ' << kFromRow << ' ' << kColumns[column(rng)] << ' '
                   << kRows[row(rng)] << " 0.12\nwait 0.05\n";
        }
        script << "tap " << kCloseX << ' ' << kCloseY << "\nwait 0.05\n";
    }
    script << "quit\n";
    return script.str();
}

struct Saved {
    float coins = 0.f;
    float expectedCoins = 0.f;  // the start balance less the price of every purchase counted
    int rangedBought = 0, meleeBought = 0;
    long rangedOnBoard = 0, meleeOnBoard = 0;  // in level-0 units: a level-L unit is 2^L of them
    int highestLevel = 0;
    int errors = 0;
};

// The saves as the next start reads them (an interrupted commit is finished first).
Saved ReadSaved(const fs::path& dataDir) {
    Engine::Storage::SetPersistentDataPath(dataDir.string());
    Engine::Resources::SetAssetsRoot(fs::path(MV_SOURCE_DIR) / "assets");
    Engine::LogCapture log;
    Saved s;
    s.coins = DataCurrency::coin().value();
    s.rangedBought = DataCharacter::rangedPurchaseCount();
    s.meleeBought = DataCharacter::meleePurchaseCount();
    for (const auto& entry : DataField::data()) {
        if (!entry) continue;
        (entry->type() == CharacterType::Ranged ? s.rangedOnBoard : s.meleeOnBoard) += 1L << entry->level();
        s.highestLevel = std::max(s.highestLevel, entry->level());
    }
    s.errors = log.Count(Engine::LogLevel::Error);
    // The game's own price rule, asked count by count as the purchases asked it.
    s.expectedCoins = kStartCoins;
    for (int k = 0; k < s.rangedBought; ++k) {
        DataCharacter::SetRangedPurchaseCount(k);
        s.expectedCoins -= CharacterPriceManager::GetPrice(CharacterType::Ranged);
    }
    Engine::Engine::Shutdown();  // forgets the blocks, writing nothing
    return s;
}

// "" when the saved blocks are a state the game had: coins spent <=> units placed <=> price raised.
std::string Violation(const Saved& s) {
    std::ostringstream why;
    if (s.errors > 0) why << s.errors << " errors reading the saves; ";
    if (s.coins != s.expectedCoins)
        why << "coins " << s.coins << " but " << s.rangedBought << " purchases leave " << s.expectedCoins << "; ";
    if (s.rangedOnBoard != s.rangedBought)
        why << s.rangedOnBoard << " ranged units' worth on the board for " << s.rangedBought << " purchases; ";
    if (s.meleeOnBoard != s.meleeBought) why << "melee " << s.meleeOnBoard << " vs " << s.meleeBought << "; ";
    return why.str();
}

int EnvCount(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

// SIGKILL at random moments while a player shops and merges; after each kill the saves must be a
// state the game really had at the end of some frame. Runs continue on the killed saves, so
// recovery from each kill is part of the next run. MV_KILL_TEST_KILLS sets the number of kills.
TEST(SaveKillTest, AKillAtAnyMomentLeavesTheSavedEconomyConsistent) {
    const int kills = EnvCount("MV_KILL_TEST_KILLS", 12);
    const unsigned seed = unsigned(EnvCount("MV_KILL_TEST_SEED", 2026));
    constexpr int kKillsPerPlayer = 6;
    std::mt19937 rng(seed);
    const fs::path dir = FreshFolder("save-kill"), data = dir / "data";
    std::ofstream(dir / "shopping.txt") << ShoppingScript(rng, 40);
    const std::vector<std::string> args{"--headless", "--seed", "7", "--data-dir", data.string(), "--script",
                                        (dir / "shopping.txt").string()};

    // One run to the end: how long a run lasts, and that the script really buys and merges.
    SeedPlayer(data);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(WaitGame(StartGame(dir, args), 300), 0);
    const double runSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const Saved whole = ReadSaved(data);
    ASSERT_EQ(Violation(whole), "");
    ASSERT_GE(whole.rangedBought, 10) << "the script must shop";
    ASSERT_GE(whole.highestLevel, 2) << "and merge";

    std::uniform_real_distribution<double> moment(0.0, runSeconds);
    int violations = 0, interrupted = 0;
    std::vector<std::string> first;
    for (int kill = 0; kill < kills; ++kill) {
        if (kill % kKillsPerPlayer == 0) SeedPlayer(data);
        const pid_t pid = StartGame(dir, args);
        std::this_thread::sleep_for(std::chrono::duration<double>(moment(rng)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // Caught between a commit's record and its last rename, or while staging: left for the next start.
        for (const auto& entry : fs::directory_iterator(data / "Quorix.Framework")) {
            const std::string name = entry.path().filename().string();
            if (name == ".commit" || name.ends_with(".next")) {
                ++interrupted;
                break;
            }
        }
        const std::string why = Violation(ReadSaved(data));
        if (why.empty()) continue;
        ++violations;
        if (first.size() < 5) first.push_back("kill " + std::to_string(kill) + ": " + why);
    }
    std::printf("SaveKillTest: %d kills (seed %u, runs of %.2f s), %d in the middle of a commit, %d invariant "
                "violations\n",
                kills, seed, runSeconds, interrupted, violations);
    RecordProperty("kills", kills);
    RecordProperty("violations", violations);
    EXPECT_EQ(violations, 0) << ::testing::PrintToString(first);
}

// A FIFO where a save, the preferences or the log should be: the game starts and plays anyway, and
// the save's FIFO is left as it is.
TEST(SaveHostileFileTest, SpecialFilesInPlaceOfTheGamesFilesDoNotHangTheStart) {
    const fs::path dir = FreshFolder("save-fifo"), data = dir / "data";
    fs::create_directories(data / "Quorix.Framework");
    for (const fs::path& file : {data / "Quorix.Framework" / "Game.DataCurrency", data / "prefs.json",
                                 data / "merge-vanguard.log"})
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0) << file;
    std::ofstream(dir / "short.txt") << "wait 1\nquit\n";
    const int exitCode = WaitGame(
        StartGame(dir, {"--headless", "--data-dir", data.string(), "--script", (dir / "short.txt").string()}), 120);
    EXPECT_EQ(exitCode, 0) << "-1: it hung and was killed";
    EXPECT_EQ(fs::status(data / "Quorix.Framework" / "Game.DataCurrency").type(), fs::file_type::fifo);
}

TEST(SaveHostileFileTest, ASecondCopyOnTheSameDataFolderSaysItIsInUseAndStops) {
    const fs::path dir = FreshFolder("save-lock"), data = dir / "data";
    std::ofstream(dir / "long.txt") << "wait 3600\nquit\n";
    const pid_t first =
        StartGame(dir, {"--headless", "--data-dir", data.string(), "--script", (dir / "long.txt").string()});
    // The log opens right after the lock is taken.
    for (int i = 0; i < 3000 && !fs::exists(data / "merge-vanguard.log"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const GameRun second = RunGame(dir, {"--headless", "--data-dir", data.string(), "--script",
                                         (fs::path(MV_SOURCE_DIR) / "tests/scripts/home_flow.txt").string()});
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.output.find("is in use by another running copy of the game"), std::string::npos)
        << second.output;
}

}  // namespace
