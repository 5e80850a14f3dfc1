/*
 * Covers the matrix level table from text to play: how blocks of lines become levels and waves,
 * which faults end the reading, and when a whole table is refused in favour of the shipped one.
 * Parsing is tested on LevelTable directly; choosing, replacing and looping levels goes through
 * DataLevel, whose table is static state shared by its callers. Unit ids are checked later than
 * the text, once the registry is awake, so that test has to run frames in a set order.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "LevelFixture.h"
#include "engine/core/Log.h"
#include "game/core/data/DataConfigLevel.h"
#include "game/level/matrix/DataLevel.h"
#include "game/level/wave/WaveSO.h"

using namespace Game;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

class LevelTableTest : public LevelTest {};

// One wave block: the first line with level and wave, four more matrix lines, the closing line.
std::string Block(const std::string& level, const std::string& wave, const std::string& row0,
                  const std::string& pause = "", const std::string& row2 = ",,,,") {
    // A block is six lines, and row0 and row2 may hold commas to fill several columns. The pause
    // stands in column 2 of the closing line, the same column where the matrix begins under
    // kHeader.
    return level + "," + wave + "," + row0 + "\n,,,,,,\n,," + row2 + "\n,,,,,,\n,,,,,,\n,," + pause + ",,,,\n";
}

const std::string kHeader = "h,h,wave,h,h,h,h\n";

// The worked layout of the format: one level, wave 1 with A on row 0 and row 2, wave 2 with B.
const std::string kWorkedBody =
    "1,1,A,,,,A\n,,,,,,\n,,,A,,A,\n,,,,,,\n,,,,,,\n,,3,,,,\n"
    ",2,,,B,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,0,,,,\n";
// In row 2 the A cells stand in text columns 3 and 5. Less the two leading columns that is 1 and
// 3, so their slots are 2 * 5 + 1 = 11 and 2 * 5 + 3 = 13.
const char* kWorked = "1:[A@0 A@4 A@11 A@13 p3][B@2 p0]";

// Faults fall into two kinds. A bad wave number stops the reading, keeps the levels before it and
// reports the line of its block, such as 8 for a second block. A bad pause or a cut-off matrix is
// reported, but what was read stays and stopped is false; the pause is reported on the closing
// line, 7 for a first block, the cut-off on the block's first line, 2.
TEST_F(LevelTableTest, EveryBlockRuleReadsTheTableAsWritten) {
    // In the repeated wave case the later block puts B over the A in slot 1 and adds D in slot 12,
    // while A in slot 0 and C in slot 10 stay because its cells there are empty. The pause is not
    // merged that way: the later block's empty one turns 4 into 0.
    ExpectParses<LevelTable>({
        {"empty text", "", "", "", false},
        {"header only", kHeader, "", "", false},
        {"worked layout, wave header in any case", "h,h,WaVe,h,h,h,h\n" + kWorkedBody, kWorked, "", false},
        {"no wave header: matrix from column 2", "level,number,a,b,c,d,e\n" + kWorkedBody, kWorked, "", false},
        {"WAVE in column 4 moves the matrix", "a,b,c,d,WAVE\n1,1,x,x,A,,,,B\n,,,,,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,,,,,\n",
         "1:[A@0 B@4 p0]", "", false},
        {"two wave headers: the last one counts", "a,wave,wave\n" + Block("1", "1", "A"), "1:[A@0 p0]", "", false},
        {"first block without level is level 1", kHeader + Block("", "1", "A"), "1:[A@0 p0]", "", false},
        {"empty level cell joins the previous level", kHeader + Block("2", "1", "A") + Block("", "2", "B"),
         "2:[A@0 p0][B@0 p0]", "", false},
        {"unreadable level cell joins the previous level", kHeader + Block("2", "1", "A") + Block("two", "2", "B"),
         "2:[A@0 p0][B@0 p0]", "", false},
        {"levels out of order", kHeader + Block("2", "1", "B") + Block("1", "1", "A"), "1:[A@0 p0] 2:[B@0 p0]", "",
         false},
        {"repeated wave overwrites only what the later block fills",
         kHeader + Block("1", "1", "A,A,,,", "4", "C,,,,") + Block("1", "1", ",B,,,", "", ",,D,,"),
         "1:[A@0 B@1 C@10 D@12 p0]", "", false},
        {"wave cell not a number stops, earlier levels stay", kHeader + Block("1", "1", "A") + Block("2", "x", "B"),
         "1:[A@0 p0]", "8", true},
        {"wave below 1 stops", kHeader + Block("1", "0", "A"), "", "2", true},
        {"a skipped wave number stops", kHeader + Block("1", "1", "A") + Block("1", "3", "B"), "1:[A@0 p0]", "8", true},
        {"a new level starting at wave 2 leaves no empty level", kHeader + Block("1", "1", "A") + Block("2", "2", "B"),
         "1:[A@0 p0]", "8", true},
        {"text ending inside the matrix keeps the rows read", kHeader + "1,1,A\n,,,B\n,,C", "1:[A@0 B@6 C@10 p0]", "2",
         false},
        {"missing closing line: pause 0", kHeader + "1,1,A\n\n\n\n\n", "1:[A@0 p0]", "", false},
        {"closing line with two cells: pause 0", kHeader + "1,1,A\n\n\n\n\n,5\n", "1:[A@0 p0]", "", false},
        {"pause 2.5", kHeader + Block("1", "1", "A", "2.5"), "1:[A@0 p2.5]", "", false},
        {"pause that is not a number: 0, reported", kHeader + Block("1", "1", "A", "soon"), "1:[A@0 p0]", "7", false},
        {"trailing empty rows end the table quietly", kHeader + Block("1", "1", "A") + ",,,,,,\n\n,,\n",
         "1:[A@0 p0]", "", false},
    });
}

TEST_F(LevelTableTest, LinesBreakAtAnyOfTheThreeLineEnds) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        std::string text = kHeader + kWorkedBody;
        std::string converted;
        for (char ch : text) converted += ch == '\n' ? std::string(end) : std::string(1, ch);
        // The codes are printed since line ends are invisible. For a one-character end, end[1] is
        // the closing null, so "\n" reads 100 and "\r\n" reads 1310.
        EXPECT_EQ(Describe(LevelTable::Parse(converted)), kWorked) << "line end " << int(end[0]) << int(end[1]);
    }
    // A wave cell of row 4, column 0 stands on enemy slot 20.
    const LevelTable table = LevelTable::Parse(kHeader + "1,1\n\n\n\n,,Z\n");
    EXPECT_EQ(table.levels().at(1)->GetWaveMatrix(1)->matrix()[20], "Z");
    EXPECT_EQ(table.levels().at(1)->GetWaveMatrix(1)->Get(4, 0), "Z");
}

// A decimal comma locale, for the C++ streams and, where installed, for the C library.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(LevelTableTest, ThePauseIsReadTheSameUnderADecimalCommaLocale) {
    // The locale takes ownership of the facet, so the bare new needs no delete.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Copied into a string, because a later setlocale call may overwrite the buffer that is
    // returned.
    const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
    // Stops at the first locale that is installed. With none of them, the C library keeps its
    // setting and just the C++ streams use the comma.
    for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    const LevelTable table = LevelTable::Parse(kHeader + Block("1", "1", "A", "2.5"));
    // Both locales go back before the check, so a failure cannot carry the comma into later tests.
    // A reader that followed the locale would stop at the point and yield 2 instead of 2.5.
    std::setlocale(LC_NUMERIC, cBefore.c_str());
    std::locale::global(before);
    EXPECT_FLOAT_EQ(table.levels().at(1)->GetWaveMatrix(1)->intervalNextWave, 2.5f);
}

// The grid is 5 by 5, so row 5 and column -1 lie just outside it and (4, 4) is the last valid
// cell. Reading outside gives an empty string.
TEST_F(LevelTableTest, WritesOutsideTheGridAreLoggedAndSkipped) {
    LogCapture log;
    WaveMatrix wave;
    wave.Set(5, 0, "A");
    wave.Set(0, -1, "A");
    wave.Set(4, 4, "B");
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Index out of range."));
    EXPECT_EQ(wave.Get(5, 0), "");
    EXPECT_EQ(wave.Get(4, 4), "B");
}

// Levels 1 to count, each with a single wave that has unit "0" in slot 0.
std::string Levels(int count) {
    std::string text = kHeader;
    for (int level = 1; level <= count; ++level) text += Block(std::to_string(level), "1", "0");
    return text;
}

// The index counts from 0 and the level number from 1: index 23 in ten levels leaves 3, which is
// level 4. The comparison is between shared pointers, so both calls must return the same object,
// not an equal copy.
TEST_F(LevelTableTest, GetLoopStartsAgainAtLevel1AfterTheLast) {
    DataLevel::InitConfig(Levels(10));
    ASSERT_EQ(DataLevel::levelCount(), 10);
    struct Case {
        int index, level;
    } cases[] = {{0, 1}, {9, 10}, {10, 1}, {23, 4}, {12, 3}};
    for (const Case& c : cases) EXPECT_EQ(DataLevel::GetLoop(c.index), DataLevel::Get(c.level)) << c.index;

    // A battle holding its level keeps it when a download replaces the table.
    const std::shared_ptr<LevelConfig> held = DataLevel::GetLoop(0);
    // Replacing the table makes new level objects instead of changing the old ones, and the shared
    // pointer keeps the held one alive with its contents.
    DataLevel::InitConfig(Levels(3));
    EXPECT_EQ(DataLevel::levelCount(), 3);
    EXPECT_NE(DataLevel::GetLoop(0), held);
    EXPECT_EQ(held->waveCount(), 1);
    EXPECT_EQ(held->GetWaveMatrix(1)->Get(0, 0), "0");
}

TEST_F(LevelTableTest, AnUnusableTableGivesWayToTheShippedOne) {
    // Read before this test installs a table of its own, so it is the shipped count.
    const int shipped = DataLevel::levelCount();
    ASSERT_GE(shipped, 40);
    // Slot 22 is row 4, column 2; its content serves as a fingerprint of the shipped table besides
    // the level count.
    const std::string shippedFirst = DataLevel::GetLoop(0)->GetWaveMatrix(1)->matrix()[22];
    std::string noise;
    // Computed from the index, so the bytes are the same in each run and a failure can be
    // repeated.
    for (int i = 0; i < 4000; ++i) noise += char((i * 7919 + 13) % 256);
    const UnusableCase cases[] = {
        {"empty", ""},
        {"header only", kHeader},
        {"a level gap", kHeader + Block("1", "1", "A") + Block("2", "1", "A") + Block("4", "1", "A")},
        {"level 0", kHeader + Block("0", "1", "A") + Block("1", "1", "A")},
        {"stopped before any level", kHeader + Block("1", "x", "A")},
        {"random bytes", noise},
    };
    for (const UnusableCase& c : cases) {
        // A two-level table goes in first, so the shipped count found afterwards cannot be a
        // leftover of the previous case.
        DataLevel::InitConfig(Levels(2));
        // Created after the two-level table is installed, so the count of fallback messages covers
        // the case's own table alone.
        LogCapture log;
        DataLevel::InitConfig(c.text);
        EXPECT_EQ(DataLevel::levelCount(), shipped) << c.name;
        EXPECT_EQ(DataLevel::GetLoop(0)->GetWaveMatrix(1)->matrix()[22], shippedFirst) << c.name;
        int fallbacks = 0;
        for (const auto& line : log.lines())
            fallbacks += line.text.find("the shipped level table is played instead") != std::string::npos;
        EXPECT_EQ(fallbacks, 1) << c.name;
    }
    // A table that stops after levels 1 and 2 still numbers them 1 … N, so it is played.
    DataLevel::InitConfig(kHeader + Block("1", "1", "A") + Block("2", "1", "A") + Block("3", "x", "A"));
    EXPECT_EQ(DataLevel::levelCount(), 2);
}

TEST_F(LevelTableTest, UnknownIdsAndBossWavesAreSettledOnceTheRegistryIsReady) {
    const std::string text = kHeader + Block("1", "1", "0,zz,zz,,", "", "zz,,,,") + Block("2", "1", "0") +
                             Block("2", "2", "1") + Block("2", "3", "B_0") + Block("2", "4", "10") +
                             Block("2", "5", "B_1");
    LogCapture log;
    DataLevel::InitConfig(text);
    Frame();
    // Before the registry wakes, nothing is known of the ids.
    EXPECT_EQ(DataLevel::Get(1)->GetWaveMatrix(1)->Get(0, 1), "zz");
    // -1 means that no boss wave is known, which is also the value kept by a level without a boss.
    EXPECT_EQ(DataLevel::Get(2)->waveHaveBoss, -1);

    BuildRegistry();
    // Two frames leave room for the registry to wake and for the tables to be settled against it
    // after that.
    Frame();
    Frame();
    const std::shared_ptr<LevelConfig> first = DataLevel::Get(1), second = DataLevel::Get(2);
    EXPECT_EQ(first->GetWaveMatrix(1)->Get(0, 0), "0");
    EXPECT_EQ(first->GetWaveMatrix(1)->Get(0, 1), "");
    EXPECT_EQ(first->GetWaveMatrix(1)->Get(2, 0), "");
    // Once per line: line 2 holds two of them, line 4 one.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("level table:2: unknown unit id 'zz'"));
    EXPECT_TRUE(log.Contains("level table:4: unknown unit id 'zz'"));
    EXPECT_EQ(first->waveHaveBoss, -1);
    EXPECT_FALSE(first->HasBoss());
    // The first boss wave counts, not the last: wave 5 holds a boss as well.
    EXPECT_EQ(second->waveHaveBoss, 3);
    EXPECT_TRUE(second->HasBoss());
}

TEST_F(LevelTableTest, ADownloadReplacesTheTablesWithTheStoredCopies) {
    // Reading both counts first loads the shipped tables, so the small counts at the end prove a
    // replacement and not a first load.
    ASSERT_GE(DataLevel::levelCount(), 40);
    ASSERT_GE(WaveSO::levelCount(), 40);
    DataConfigLevel::SetData(Levels(3));
    DataConfigLevel::SetWaveData("level,,line_1\n1,,0,1,,,,,,,,,1\n2,,0,2,,,,,,,,,1\n");
    // Without an argument, InitConfig takes the stored text; storing it with SetData is a separate
    // step that has to come first.
    DataLevel::InitConfig();
    WaveSO::InitConfig();
    EXPECT_EQ(DataLevel::levelCount(), 3);
    EXPECT_EQ(WaveSO::levelCount(), 2);
}

// No InitConfig here: asking for the count is what loads the table. This relies on the test
// starting with no table loaded, although other tests install their own, and the log capture must
// exist before that first call.
TEST_F(LevelTableTest, TheFirstUseReadsTheShippedTable) {
    LogCapture log;
    EXPECT_GE(DataLevel::levelCount(), 40);
    EXPECT_TRUE(log.Contains("Initialize Level Config"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
