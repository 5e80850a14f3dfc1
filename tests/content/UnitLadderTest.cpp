/*
 * Loads small hand-written unit files through UnitLadder::Load and checks which values survive,
 * which fall back to defaults and what is logged. The fixture points the global assets root at a
 * fresh folder, Write puts Units/Test.json there, and a LogCapture made before the load counts its
 * errors. The rule behind the cases is that a bad entry keeps its place in the ladder, while a
 * file without a usable unit list gives an empty one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "game/field/character/UnitLadder.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

using Engine::LogCapture;
using Engine::LogLevel;

class UnitLadderTest : public ::testing::Test {
protected:
    std::filesystem::path assets = FreshFolder("ladder");

    void SetUp() override { Engine::Resources::SetAssetsRoot(assets); }
    // The assets root is shared by the whole process, so it is cleared for the tests that follow.
    void TearDown() override { Engine::Resources::SetAssetsRoot(""); }

    void Write(const std::string& text) {
        std::filesystem::create_directories(assets / "Units");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it; a later call replaces the whole file.
        std::ofstream(assets / "Units" / "Test.json") << text;
    }
};

TEST_F(UnitLadderTest, FieldsAnEntryLeavesOutKeepTheirDefaults) {
    Write(R"({"units": [{"rig": "melee_0", "config": {"_id": "0", "_name": "Squire", "_health": 60}},
                       {"config": {"_id": "1"}}]})");
    LogCapture log;
    const auto ladder = Game::UnitLadder::Load("Units/Test");
    ASSERT_EQ(ladder.size(), 2u);
    EXPECT_EQ(ladder[0].rig, "melee_0");
    EXPECT_EQ(ladder[0].config.nickname(), "Squire");
    EXPECT_FLOAT_EQ(ladder[0].config.health(), 60.f);
    EXPECT_FLOAT_EQ(ladder[0].config.attackRate(), 0.5f);
    EXPECT_EQ(ladder[1].rig, "");
    EXPECT_FLOAT_EQ(ladder[1].config.health(), 10.f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(UnitLadderTest, AMalformedEntryKeepsItsRungAndIsOneErrorNamingTheFileAndField) {
    Write(
        R"({"units": [{"config": {"_id": "0"}}, {"config": {"_id": "1", "_health": "lots"}}, {"config": {"_id": "2"}}]})");
    LogCapture log;
    const auto ladder = Game::UnitLadder::Load("Units/Test");
    ASSERT_EQ(ladder.size(), 3u) << "later rungs stay where saves expect them";
    EXPECT_EQ(ladder[1].config.id(), "1");
    EXPECT_FLOAT_EQ(ladder[1].config.health(), 10.f);
    EXPECT_EQ(ladder[2].config.id(), "2");
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Units/Test"));
    EXPECT_TRUE(log.Contains("config._health"));
}

TEST_F(UnitLadderTest, ANegativeHealthRangeOrRateIsRejectedWithOneErrorNamingTheUnitAndTheRungsStay) {
    Write(R"({"units": [{"config": {"_id": "0", "_health": 50}},
                       {"config": {"_id": "1", "_health": -5, "_attackRange": -1, "_attackRate": 0.7}},
                       {"config": {"_id": "2", "_attackRate": -0.5}}]})");
    LogCapture log;
    const auto ladder = Game::UnitLadder::Load("Units/Test");
    ASSERT_EQ(ladder.size(), 3u) << "later rungs stay where saves expect them";
    EXPECT_FLOAT_EQ(ladder[0].config.health(), 50.f);
    EXPECT_FLOAT_EQ(ladder[1].config.health(), 10.f) << "the default stands in";
    EXPECT_FLOAT_EQ(ladder[1].config.attackRange(), 1.f);
    EXPECT_FLOAT_EQ(ladder[1].config.attackRate(), 0.7f) << "what was right is kept";
    EXPECT_FLOAT_EQ(ladder[2].config.attackRate(), 0.5f);
    // Unit 1 has two bad fields and unit 2 has one, yet the count is 2 and not 3, because the bad
    // fields of a unit share one message.
    ASSERT_EQ(log.Count(LogLevel::Error), 2) << "one per unit";
    EXPECT_TRUE(log.Contains("id '1'"));
    EXPECT_TRUE(log.Contains("_health, _attackRange"));
    EXPECT_TRUE(log.Contains("id '2'"));
}

TEST_F(UnitLadderTest, AnUnreadableFileIsOneErrorAndAnEmptyLadder) {
    // Cut-off JSON, a root that is no object, and a units value that is no array.
    for (const char* text : {"{\"units\": [", "[1, 2]", "{\"units\": 3}"}) {
        Write(text);
        LogCapture log;
        EXPECT_TRUE(Game::UnitLadder::Load("Units/Test").empty()) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
        EXPECT_TRUE(log.Contains("Units/Test")) << text;
    }
    LogCapture log;
    EXPECT_TRUE(Game::UnitLadder::Load("Units/Missing").empty());
    // A missing file may be reported as a warning or as an error; at least one of them is needed.
    EXPECT_GE(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Units/Missing"));
}

}  // namespace
