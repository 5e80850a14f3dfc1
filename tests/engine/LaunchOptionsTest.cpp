/*
 * Turns lists of argument strings into LaunchOptions through the local Parse helper, then checks
 * the fields or the error text. Good input goes through one mixed call, while bad input runs as a
 * table with a new options object per row. Only a fragment of each message is compared, so the
 * words around it may change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LaunchOptions.h"

using Engine::LaunchOptions;

namespace {
// Takes the arguments by value because it adds a program name and needs writable characters. The
// pointers it gathers live only until it returns.
bool Parse(std::vector<std::string> args, LaunchOptions& out, std::string& error) {
    // Must come before the pointers are gathered, since inserting moves the strings.
    args.insert(args.begin(), "merge-vanguard");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return out.Parse(int(argv.size()), argv.data(), error);
}
}  // namespace

TEST(LaunchOptionsTest, ParsesEveryFlagInBothForms) {
    LaunchOptions o;
    std::string error;
    // The spellings are spread over the flags: --seed, --assets and --arena use "=", the other
    // flags with a value a separate argument.
    ASSERT_TRUE(Parse({"--headless", "--script", "qa.txt", "--seed=42", "--data-dir", "/tmp/d", "--assets=/a",
                       "--window", "720x1280", "--fixed-dt", "0.02", "--arena=fight.json"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "qa.txt");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_FLOAT_EQ(o.fixedDt, 0.02f);
    EXPECT_EQ(o.arena, "fight.json");
}

TEST(LaunchOptionsTest, RejectsBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    } cases[] = {
        {{"--bogus"}, "unknown flag '--bogus'"},
        {{"--script"}, "missing value for --script"},
        {{"--arena"}, "missing value for --arena"},
        {{"--seed", "x1"}, "--seed needs a whole number"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--window", "540"}, "--window needs WxH"},
        {{"--window", "10x10"}, "--window needs WxH"},
        {{"--fixed-dt", "0"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "fast"}, "--fixed-dt needs seconds"},
        // 0 once it is a float: a headless wait would never end.
        {{"--fixed-dt", "1e-300"}, "--fixed-dt needs seconds between 0.001 and 0.1"},
        {{"--fixed-dt", "0.0005"}, "--fixed-dt needs seconds between 0.001 and 0.1"},
        {{"--fixed-dt", "0.5"}, "--fixed-dt needs seconds between 0.001 and 0.1"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--assets", ""}, "--assets needs a folder"},
        {{"--headless=yes"}, "--headless takes no value"},
    };
    for (const auto& c : cases) {
        LaunchOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.args[0];
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    // The help has to state the same range as the refusals above.
    EXPECT_NE(LaunchOptions::Help().find("--data-dir"), std::string::npos);
    EXPECT_NE(LaunchOptions::Help().find("0.001 to 0.1"), std::string::npos);
}

TEST(LaunchOptionsTest, TheFixedStepRangeIncludesItsEnds) {
    // As a float, 0.1 lies slightly above the double 0.1, so a limit check mixing both types could
    // refuse the upper end.
    for (const char* dt : {"0.001", "0.1"}) {
        LaunchOptions o;
        std::string error;
        EXPECT_TRUE(Parse({"--fixed-dt", dt}, o, error)) << dt << ": " << error;
    }
}
