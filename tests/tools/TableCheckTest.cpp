/*
 * Runs the table checker as a separate process over shipped tables, tables with planted faults and
 * input it cannot use, and compares what comes back. The fixture builds the command line and hands
 * it to the base class, which captures the exit status and both streams. Problems are expected on
 * standard error and per-level summaries on standard output. The tests expect status 0 for clean
 * tables, 1 for problems inside a table and 2 for a missing file or bad arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ToolTest.h"

namespace {

namespace fs = std::filesystem;

// Runs the checker as a user would and keeps what it printed.
class TableCheckTest : public ToolTest {
protected:
    Run Check(const std::string& arguments) const {
        // The trailing space keeps the assets folder and the caller's first argument apart; with
        // empty arguments the command simply ends there.
        return Execute(std::string(MV_TABLE_CHECK) + " --assets " + MV_SOURCE_DIR "/assets " + arguments);
    }

    // A final newline adds no empty entry, and empty text gives an empty list, so the expected
    // lists below hold just the printed lines.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(TableCheckTest, TheShippedTablesHaveNoProblemAndASummaryPerLevel) {
    const std::string assets = MV_SOURCE_DIR "/assets/LevelConfig/";
    const Run run = Check("--level " + assets + "CsvLevelConfig.csv --wave " + assets + "WaveConfig.csv");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // One line per level of each table, levels in order, every fifth one with its boss.
    const std::vector<std::string> lines = Lines(run.out);
    // These two must stop the test: the half computed from them is a divisor below, and an odd
    // count could not be split evenly between the two tables.
    ASSERT_GE(lines.size(), 80u);
    ASSERT_EQ(lines.size() % 2, 0u);
    const std::size_t levels = lines.size() / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The level table's lines come first, then the wave table's. With 80 lines each half is
        // 40, so index 44 is level 5 of the second table and needs a boss.
        const std::size_t level = i % levels + 1;
        const std::regex summary(assets + (i < levels ? "CsvLevelConfig" : "WaveConfig") + "\\.csv: level " +
                                 std::to_string(level) + ": [1-5] waves?, [0-9]+ enem(y|ies), " +
                                 (level % 5 == 0 ? "boss in wave [1-5]" : "no boss"));
        EXPECT_TRUE(std::regex_match(lines[i], summary)) << lines[i];
    }
    // With no table named, the same shipped tables.
    EXPECT_EQ(Check("").status, 0);
}

TEST_F(TableCheckTest, EveryProblemIsReportedOnItsLine) {
    const std::string rows = ",,,,,,\n,,,,,,\n,,,,,,\n,,,,,,\n";
    const fs::path level = Write("levels.csv",
                                 "h,h,wave,h,h,h,h\n"
                                 "1,1,0,,,,\n" + rows + ",,2.5,,,,\n"   // lines 2-7
                                 "1,3,0,,,,\n" + rows + ",,1,,,,\n"     // 8: skips wave 2
                                 "2,1,0,zz,,,\n" + rows + ",,1,,,,\n"   // 14: unknown id
                                 "4,1,0,,,,\n" + rows + ",,1,,,,\n"     // 20: level 3 missing
                                 "5,x,0,,,,\n" + rows + ",,1,,,,\n");   // 26: wave cell
    const fs::path wave = Write("waves.csv",
                                "Level,Wave,Line_1,Count_1,Line_2,Count_2,Line_3,Count_3,Line_4,Count_4,Line_5,Count_5,Interval\n"
                                "1,1,0,2,B_0,1,,,,,,,2\n"
                                "2,1,0,many,,,,,,,,,2\n"
                                "2,2,qq,1,,,,,,,,,2\n"
                                "3,1,0,1\n"
                                "5,1,0,1,,,,,,,,,2\n");
    const Run run = Check("--level " + level.string() + " --wave " + wave.string());
    EXPECT_EQ(run.status, 1);
    const std::string l = level.string(), w = wave.string();
    // The whole list is compared, so an extra, lost or reordered message fails too. Messages
    // saying the table stops are still followed by ones for later lines: the checker has to go on
    // past them.
    EXPECT_EQ(Lines(run.err), (std::vector<std::string>{
                                  l + ":8: wave 3 of level 1 skips wave 2; the table stops here",
                                  l + ":14: unknown unit id 'zz'; the slot stays empty",
                                  l + ":20: level 4 comes after a gap: level 3 is missing",
                                  l + ":26: wave cell 'x' is not a whole number; the table stops here",
                                  w + ":3: count 'many' of '0' is not a whole number; the table stops here",
                                  w + ":4: unknown unit id 'qq'; the entry is dropped",
                                  w + ":5: the line has 4 cells, the header's columns need 13; the table stops here",
                                  w + ":6: level 5 comes after a gap: levels 3 to 4 are missing",
                              }));
    // Rejected rows leave no trace here: level 1 of the first table keeps one wave because wave 3
    // was refused, and its level 5 is absent. In the second table, level 2 counts just the wave
    // whose single entry was dropped, hence 1 wave with 0 enemies.
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{
                                  l + ": level 1: 1 wave, 1 enemy, no boss",
                                  l + ": level 2: 1 wave, 1 enemy, no boss",
                                  l + ": level 4: 1 wave, 1 enemy, no boss",
                                  w + ": level 1: 1 wave, 3 enemies, boss in wave 1",
                                  w + ": level 2: 1 wave, 0 enemies, no boss",
                                  w + ": level 5: 1 wave, 1 enemy, no boss",
                              }));
}

TEST_F(TableCheckTest, BadFilesAreReportedWithoutACrash) {
    std::string noise;
    // Unsigned multiplication wraps, so the bytes are the same on every run. The first one is
    // zero, and the string carries it into the file like any other.
    for (int i = 0; i < 20000; ++i) noise += char((i * 2654435761u) >> 24);
    // The files are written while this array is being filled, before the first case runs; sharing
    // a name is fine because both writers put the same content there. For the random bytes just
    // the file name is expected, not a line or a reason.
    struct Case {
        const char* name;
        std::string arguments;
        int status;
        const char* errorPart;
    } cases[] = {
        {"empty level table", "--level " + Write("empty.csv", "").string(), 1, "empty.csv:1: the table has no levels"},
        {"empty wave table", "--wave " + Write("empty.csv", "").string(), 1, "empty.csv:1: the table has no levels"},
        {"random bytes as levels", "--level " + Write("noise.csv", noise).string(), 1, "noise.csv:"},
        {"random bytes as waves", "--wave " + Write("noise.csv", noise).string(), 1, "noise.csv:"},
        {"a missing file", "--level " + (_dir / "missing.csv").string(), 2, "missing.csv"},
        {"an unknown argument", "--levels x", 2, "unknown argument --levels"},
        {"a flag without its file", "--wave", 2, "--wave needs a value"},
    };
    for (const Case& c : cases) {
        const Run run = Check(c.arguments);
        // A crash comes back as -1 or as the shell's code above 128, so it cannot pass for the
        // expected 1 or 2.
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.err;
        EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << c.name << "\n" << run.err;
    }
}

}  // namespace
