/*
 * Feeds small automation scripts to Script::Parse and Script::Load and compares the resulting
 * commands or the error text. Parse works on text already in memory and takes the name to print in
 * errors, while Load reads the text from a path. On failure both give a false result and fill the
 * caller's error string, so the tests check the result before they touch commands().
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/automation/Script.h"

using Engine::Script;
using Engine::ScriptCommand;

TEST(ScriptTest, ParsesEveryCommandAndSkipsComments) {
    std::string error;
    auto script = Script::Parse(
        "# warm-up\n"
        "wait 1.5\n"
        "\n"
        "tap 540 960   # centre\r\n"
        "drag 100 200 300 400\n"
        "drag 0 0 1080 1920 2\n"
        "click Home/BtnBattle\n"
        "key escape\n"
        "shot out/a.png\n"
        "dump state.json\n"
        "quit\n",
        "qa.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->commands();
    // Eleven lines give nine commands, because the comment line and the blank line yield none.
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_FLOAT_EQ(c[0].seconds, 1.5f);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[1].from, (Engine::Vector2{540, 960}));
    EXPECT_FLOAT_EQ(c[2].seconds, 0.3f);  // default drag duration
    EXPECT_FLOAT_EQ(c[3].seconds, 2.f);
    EXPECT_EQ(c[4].argument, "Home/BtnBattle");
    EXPECT_EQ(c[6].argument, "out/a.png");
    EXPECT_EQ(c[8].kind, ScriptCommand::Kind::Quit);
}

TEST(ScriptTest, ReportsFileLineAndReason) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait\n", "qa.txt:1: wait needs SECONDS"},
        {"wait -1\n", "qa.txt:1: wait needs SECONDS"},
        {"\n\ntap 10\n", "qa.txt:3: tap needs X Y"},
        {"tap 2000 10\n", "qa.txt:1: tap needs X Y inside"},
        {"tap 1e999 10\n", "qa.txt:1: tap needs X Y"},
        {"drag 1 2 3\n", "qa.txt:1: drag needs"},
        {"drag 1 2 3 4 0\n", "qa.txt:1: drag duration"},
        {"click\n", "qa.txt:1: click needs"},
        {"key space\n", "qa.txt:1: key knows only: escape"},
        {"shot a.jpg\n", "qa.txt:1: shot needs a FILE.png"},
        {"dump\n", "qa.txt:1: dump needs a FILE.json"},
        {"quit now\n", "qa.txt:1: quit takes no arguments"},
        {"jump 1\n", "qa.txt:1: unknown command 'jump'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::Parse(c.text, "qa.txt", error)) << c.text;
        // rfind with position 0 can match only at the start, so a case may give just the first
        // part of the message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(ScriptTest, MissingFileNamesThePath) {
    std::string error;
    EXPECT_FALSE(Script::Load("/nonexistent/qa.txt", error));
    // No line was read, so the error carries line number 0.
    EXPECT_EQ(error.rfind("/nonexistent/qa.txt:0: cannot read the script", 0), 0u) << error;
}

TEST(ScriptTest, AByteOrderMarkAtTheStartOfTheFileIsSkipped) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("mv-script-bom-" + std::to_string(::getpid()) + ".txt");
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Load opens it.
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFwait 1\nquit\n";
    std::string error;
    auto script = Script::Load(path.string(), error);
    // Removed before the assertions, since a failing ASSERT returns at once and would leave the
    // file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands().size(), 2u);
    EXPECT_EQ(script->commands()[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_EQ(script->commands()[0].line, 1);
}
