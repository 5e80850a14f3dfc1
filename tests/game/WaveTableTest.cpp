/*
 * Checks how wave table text becomes levels, how a wave hands out its enemies step by step, and
 * how levels are looked up afterwards. The first test compares parse results with a compact
 * printed form, and the second builds waves by hand without a table. The other three go through
 * WaveSO::InitConfig, whose table is reached by static calls, so each InitConfig replaces what the
 * later lookups see.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "engine/core/Log.h"
#include "game/level/wave/WaveSO.h"

using namespace Game;
using Engine::LogCapture;
using Engine::LogLevel;
using namespace std::string_literals;

namespace {

class WaveTableTest : public LevelTest {};

// Thirteen columns: level, wave, five pairs of id and count, then the interval. A row needs twelve
// commas to reach its interval cell, which is why the rows below carry long runs of empty cells.
const std::string kHeader = "Level,Wave,Line_1,Count_1,Line_2,Count_2,Line_3,Count_3,Line_4,Count_4,Line_5,Count_5,Interval\n";

TEST_F(WaveTableTest, EveryLineRuleReadsTheTableAsWritten) {
    // After the name and the text come the expected printout, the line where parsing stopped and
    // whether it stopped. In "1:[A3 . D1 . . i2 n4]" level 1 has one wave with three A, one D,
    // interval 2 and 3 + 1 = 4 enemies; a dot is an empty entry, and a "b" after the level marks a
    // boss. An id and its count run together, so "B121" is one B12. Lines count from the header as
    // 1, so an error in the second data row is reported as 3.
    ExpectParses<WaveTable>({
        {"empty text", "", "", "", false},
        {"header only", kHeader, "", "", false},
        {"two waves of one level", kHeader + "1,1,A,3,,,D,1,,,,,2\n,2,A,2,C,2,,,,,,,1.5\n",
         "1:[A3 . D1 . . i2 n4][A2 C2 . . . i1.5 n4]", "", false},
        {"blank and comma-only lines are skipped", kHeader + "1,,A,1,,,,,,,,,2\n\n,,,,,,,,,,,,\n,\n,2,A,2,,,,,,,,,2\n",
         "1:[A1 . . . . i2 n1][A2 . . . . i2 n2]", "", false},
        {"a line whose first two cells are empty is skipped, entries and all",
         kHeader + "1,1,A,1,,,,,,,,,1\n,,A,5,,,,,,,,,1\n", "1:[A1 . . . . i1 n1]", "", false},
        {"a first line without level is level 1", kHeader + ",1,A,1,,,,,,,,,\n", "1:[A1 . . . . i0 n1]", "", false},
        {"levels keep the order they are listed in", kHeader + "2,,A,1,,,,,,,,,1\n1,,B,1,,,,,,,,,1\n",
         "2:[A1 . . . . i1 n1] 1b:[B1 . . . . i1 n1]", "", false},
        {"a level listed again joins its first listing", kHeader + "1,,A,1,,,,,,,,,1\n2,,A,2,,,,,,,,,1\n1,,A,3,,,,,,,,,1\n",
         "1:[A1 . . . . i1 n1][A3 . . . . i1 n3] 2:[A2 . . . . i1 n2]", "", false},
        {"an empty id ignores its count cell", kHeader + "1,,,junk,A,1,,,,,,,1\n", "1:[. A1 . . . i1 n1]", "", false},
        {"boss ids are those with a b", kHeader + "1,,B12,1,,,,,,,,,1\n2,,b3,1,,,,,,,,,1\n3,,13,1,,,,,,,,,1\n",
         "1b:[B121 . . . . i1 n1] 2b:[b31 . . . . i1 n1] 3:[131 . . . . i1 n1]", "", false},
        {"an interval header moves the interval column",
         "level,wave,line_1,c,line_2,c,line_3,c,line_4,c,line_5,c,x,y,Interval (s)\n1,,A,1,,,,,,,,,9,9,2.5\n",
         "1:[A1 . . . . i2.5 n1]", "", false},
        {"a line_1 header moves the pairs", "LEVEL,a,b,LINE_1\n1,,,A,2,,,,,,,,,\n", "1:[A2 . . . . i0 n2]", "", false},
        {"a count that is not a number stops, earlier waves stay", kHeader + "1,,A,1,,,,,,,,,1\n2,,A,x,,,,,,,,,1\n",
         "1:[A1 . . . . i1 n1]", "3", true},
        {"an interval that is not a number stops", kHeader + "1,,A,1,,,,,,,,,soon\n", "", "2", true},
        {"a level that is not a number stops", kHeader + "one,,A,1,,,,,,,,,1\n", "", "2", true},
        {"a line too short for the interval stops", kHeader + "1,,A,1,,,,,,,,\n", "", "2", true},
        {"a negative count stops", kHeader + "1,,A,-1,,,,,,,,,1\n", "", "2", true},
        {"a count beyond any wave stops", kHeader + "1,,A,2000000000,,,,,,,,,1\n", "", "2", true},
    });
}

// Prints an empty id as a dot so that the column of each enemy stays visible: A, empty, B, empty,
// empty gives "A.B..".
std::string Step(const Wave::Step& step) {
    std::string cells;
    for (const std::string& id : step) cells += id.empty() ? "." : id;
    return cells;
}

TEST_F(WaveTableTest, EntryStepsBringOneOfEveryColumnWithEnemiesLeft) {
    using Entry = std::optional<WaveEnemy>;
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        // Id "6" counts twice, so four "5" and one "6" give 4 + 2 = 6, while the number of steps
        // follows the largest single count, here 4.
        int enemyCount;
        std::vector<std::string> steps;
    } cases[] = {
        {"the splitting enemy counts twice", {WaveEnemy{"6", 4}, {}, {}, {}, {}}, 8, {"6....", "6....", "6....", "6...."}},
        {"a mixed wave", {WaveEnemy{"5", 4}, WaveEnemy{"6", 1}, {}, {}, {}}, 6, {"56...", "5....", "5....", "5...."}},
        {"counts 3, 0, 1, 0, 0", {WaveEnemy{"A", 3}, {}, WaveEnemy{"B", 1}, {}, {}}, 4, {"A.B..", "A....", "A...."}},
        {"an entry of count 0", {WaveEnemy{"A", 0}, WaveEnemy{"B", 1}, {}, {}, {}}, 1, {".B..."}},
        {"no entries", {{}, {}, {}, {}, {}}, 0, {}},
    };
    for (const Case& c : cases) {
        Wave wave;
        for (const Entry& entry : c.entries) wave.AddEnemy(entry);
        EXPECT_EQ(wave.enemyCount, c.enemyCount) << c.name;
        std::vector<std::string> steps;
        // Collects as many steps as the wave claims to have, so the comparison below also checks
        // maxSpecificEnemyCount.
        for (int s = 0; s < wave.maxSpecificEnemyCount; ++s) {
            const Wave::Step* step = wave.GetEnemiesByIntervalIndex(s);
            ASSERT_NE(step, nullptr) << c.name << " step " << s;
            steps.push_back(Step(*step));
        }
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_EQ(wave.GetEnemiesByIntervalIndex(int(c.steps.size())), nullptr) << c.name;
        EXPECT_EQ(wave.GetEnemiesByIntervalIndex(-1), nullptr) << c.name;
    }
}

TEST_F(WaveTableTest, GetLoopGoesByPositionAndStartsAgainAfterTheLast) {
    // The levels are listed as 2, 1, 3 so that position and level number differ. With three
    // entries, index 3 wraps to position 0 (level 2) and index 7 to position 1 (level 1).
    WaveSO::InitConfig(kHeader + "2,,0,1,,,,,,,,,1\n1,,0,2,,,,,,,,,1\n3,,0,3,,,,,,,,,1\n");
    ASSERT_EQ(WaveSO::levelCount(), 3);
    struct Case {
        int index, level;
    } cases[] = {{0, 2}, {1, 1}, {2, 3}, {3, 2}, {7, 1}};
    for (const Case& c : cases) EXPECT_EQ(WaveSO::GetLoop(c.index)->level, c.level) << c.index;
    // Level 1 sits at position 1, so both lookups must return the same object. The lookup by level
    // does not wrap: level 4 gives null.
    EXPECT_EQ(WaveSO::FindWaveConfigByLevel(1), WaveSO::GetLoop(1));
    EXPECT_EQ(WaveSO::FindWaveConfigByLevel(4), nullptr);
}

TEST_F(WaveTableTest, AnUnusableTableGivesWayToTheShippedOne) {
    // Read before this test's first InitConfig, since later calls replace the table.
    const int shipped = WaveSO::levelCount();
    ASSERT_GE(shipped, 40);
    // The last text is a std::string literal because it holds zero bytes; as a plain character
    // pointer it would end at the first of them. The level gap is about a missing number, since
    // levels merely out of order are accepted elsewhere.
    const UnusableCase cases[] = {
        {"empty", ""},
        {"header only", kHeader},
        {"a level gap", kHeader + "1,,0,1,,,,,,,,,1\n3,,0,1,,,,,,,,,1\n"},
        {"stopped before any level", kHeader + "1,,0,x,,,,,,,,,1\n"},
        {"random bytes", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR,,,\xff\xfe"s},
    };
    for (const UnusableCase& c : cases) {
        // A one-level table goes in first, so an InitConfig that just kept the current table would
        // leave a count of 1 and fail the check.
        WaveSO::InitConfig(kHeader + "1,,0,1,,,,,,,,,1\n");
        LogCapture log;
        WaveSO::InitConfig(c.text);
        EXPECT_EQ(WaveSO::levelCount(), shipped) << c.name;
        EXPECT_TRUE(log.Contains("the shipped wave table is played instead")) << c.name;
    }
}

TEST_F(WaveTableTest, UnknownIdsAreDroppedAndTheirWavesRecounted) {
    LogCapture log;
    // The first row asks for 3 + 1 + 2 = 6 enemies, of which only the single "0" has a known id.
    WaveSO::InitConfig(kHeader + "1,,zz,3,0,1,bz,2,,,,,1\n2,,B_0,1,6,2,,,,,,,1\n");
    BuildRegistry();
    Frame();
    const std::shared_ptr<WaveConfig> first = WaveSO::GetLoop(0), second = WaveSO::GetLoop(1);
    Wave& wave = first->waves.at(0);
    EXPECT_EQ(wave.enemyCount, 1);
    EXPECT_EQ(wave.maxSpecificEnemyCount, 1);
    ASSERT_NE(wave.GetEnemiesByIntervalIndex(0), nullptr);
    // A dropped entry leaves its column empty instead of moving the others up, so "0" stays in the
    // second place.
    EXPECT_EQ(Step(*wave.GetEnemiesByIntervalIndex(0)), ".0...");
    EXPECT_EQ(wave.GetEnemiesByIntervalIndex(1), nullptr);
    // "bz" looked like a boss, but no unit carries it.
    EXPECT_FALSE(first->hasBoss);
    EXPECT_TRUE(second->hasBoss);
    // One B_0 plus two "6", each counting twice: 1 + 2 × 2 = 5.
    EXPECT_EQ(second->waves.at(0).enemyCount, 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("wave table:2: unknown unit id 'zz'"));
    EXPECT_TRUE(log.Contains("wave table:2: unknown unit id 'bz'"));
}

}  // namespace
