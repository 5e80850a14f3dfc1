/*
 * Drives the static PlayerPrefs store against a real prefs.json in a temporary directory. The
 * fixture points Storage at that directory and reloads, so values left in memory by an earlier
 * test are dropped. Tests then set values, save, reload to imitate a restart, and read back;
 * without the save, a reload would lose the changes. LogCapture counts messages, and a
 * parameterised fixture runs one recovery scenario over several kinds of damaged file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "StorageTempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"

namespace fs = std::filesystem;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using Engine::Storage;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The path has to be set before the reload, because the store is shared by the whole process
    // and must next read from this test's directory.
    void SetUp() override {
        ASSERT_TRUE(Storage::SetPersistentDataPath(_dir.path().string()));
        PlayerPrefs::Reload();
    }
    // What a restart of the game does to the store.
    static void Restart() { PlayerPrefs::Reload(); }
    fs::path prefsFile() const { return _dir / "prefs.json"; }

    StorageTempDir _dir;
};

TEST_F(PlayerPrefsTest, EveryTypeSurvivesSaveAndRestart) {
    const std::vector<int> ints{0, -7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // 0.1f has no exact binary form, and the last two lie near the ends of the float range, so the
    // saved text must carry enough digits to give back the same float.
    const std::vector<float> floats{0.1f, 5.0f, -1e-30f, 3.4e38f};
    const std::vector<std::string> strings{"", "VICTORY", "失败", "quote \" backslash \\ newline\n"};
    for (std::size_t i = 0; i < ints.size(); ++i) PlayerPrefs::SetInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < strings.size(); ++i)
        PlayerPrefs::SetString("s" + std::to_string(i), strings[i]);

    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_EQ(PlayerPrefs::filePath(), prefsFile().string());
    Restart();

    // The defaults 1, 1.f and "x" are not among the stored values, so a lost key cannot pass for a
    // kept one.
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("i" + std::to_string(i), 1), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetFloat("f" + std::to_string(i), 1.f), floats[i]);  // exact, not near
    for (std::size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetString("s" + std::to_string(i), "x"), strings[i]);
}

TEST_F(PlayerPrefsTest, GetterOfAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetString("text", "12");
    PlayerPrefs::SetInt("whole", 3);
    PlayerPrefs::SetFloat("real", 2.f);
    // The later set takes the key over: the int must be gone, not merely hidden behind the string.
    PlayerPrefs::SetInt("retyped", 1);
    PlayerPrefs::SetString("retyped", "now text");

    // Before and after a restart: the saved file keeps each key's type.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after restart");
        // No conversion takes place, even where one looks possible: "12" is not parsed to 12, and
        // the int 3 is not widened to 3.0.
        EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("whole", -1.f), -1.f);
        EXPECT_EQ(PlayerPrefs::GetInt("real", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("whole", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("retyped", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("retyped"), "now text");
        EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
        // Saving at the end of pass 0 is what gives pass 1 a file to read.
        ASSERT_TRUE(PlayerPrefs::Save());
        Restart();
    }
}

TEST_F(PlayerPrefsTest, DeletesArePersisted) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("c", "3");
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));

    PlayerPrefs::DeleteKey("a");
    // Deleting an absent key must do nothing.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    // The save after this has to write out the emptiness, or the restart would bring b and c back
    // from the old file.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, FirstRunStartsEmptyWithoutComplaint) {
    // A missing file is the normal state of a first run, so the lookup must not log anything,
    // unlike a damaged file.
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(fs::exists(prefsFile()));  // nothing is written until Save
}

// The maker of the bytes receives the file just saved, so a case can damage real content, as
// Truncated does.
struct BadFileCase {
    const char* name;
    std::function<std::string(const std::string& goodFile)> bytes;
};

class PlayerPrefsBadFileTest : public PlayerPrefsTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(PlayerPrefsBadFileTest, StartsEmptyLogsOnceAndNextSaveRewrites) {
    PlayerPrefs::SetInt("old", 1);
    // The 200 characters make up most of the file, so half of it is a document with its braces
    // left open.
    PlayerPrefs::SetString("long", std::string(200, 'x'));
    ASSERT_TRUE(PlayerPrefs::Save());
    _dir.Put("prefs.json", GetParam().bytes(StorageTempDir::Read(prefsFile())));
    Restart();

    // The capture starts after the restart and still has to see the error, which means the file is
    // read at the first lookup and not inside Reload.
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    EXPECT_EQ(PlayerPrefs::GetInt("old", 9), 9);
    // Two lookups, one error: a failed load counts as done and is not tried again by the next
    // getter.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("prefs.json"));

    PlayerPrefs::SetInt("fresh", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // With exceptions turned off, the parser returns a discarded value for invalid text, so this
    // proves the damaged file was replaced by valid JSON.
    EXPECT_FALSE(nlohmann::json::parse(StorageTempDir::Read(prefsFile()), nullptr, false).is_discarded());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    // The same capture spans the second restart, so loading the rewritten file must add no error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Binary gives its length because the leading zero byte would otherwise end the string at once.
// NotAnObject is valid JSON of the wrong shape. The names become test name suffixes, so they must
// be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, PlayerPrefsBadFileTest,
    ::testing::Values(
        BadFileCase{"Corrupt", [](const std::string&) { return std::string("{not json at all"); }},
        BadFileCase{"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        BadFileCase{"Empty", [](const std::string&) { return std::string(); }},
        BadFileCase{"Binary", [](const std::string&) { return std::string("\0\xff\xfe\x01", 4); }},
        BadFileCase{"NotAnObject", [](const std::string&) { return std::string("[1, 2, 3]"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, MalformedEntriesAreSkippedTheRestKept) {
    // Four entries are bad: a number above 2147483647, text among ints, null among floats and a
    // number among strings. The integer 2 is accepted as a float, and the unknown section is not
    // counted.
    _dir.Put("prefs.json", R"({
        "int": {"coins": 5, "huge": 99999999999, "word": "x"},
        "float": {"volume": 0.5, "whole": 2, "nothing": null},
        "string": {"name": "Ana", "number": 3},
        "future": {"ignored": true}
    })");
    Restart();

    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 2.f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ana");
    for (const char* bad : {"huge", "word", "nothing", "number"})
        EXPECT_FALSE(PlayerPrefs::HasKey(bad)) << bad;
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("skipped 4"));
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsOldFileAndTheValues) {
    PlayerPrefs::SetInt("level", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string before = StorageTempDir::Read(prefsFile());
    PlayerPrefs::SetInt("level", 2);

    // Root ignores permission bits, so block the temp file with a directory instead of chmod.
    const fs::path obstacle = Engine::AtomicFile::TempPathFor(prefsFile()) / "child";
    // This creates a directory at the temp path with a child inside, so the path can neither be
    // opened as a file nor cleared by a plain remove.
    fs::create_directories(obstacle);
    {
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("prefs.json"));
    }
    EXPECT_EQ(StorageTempDir::Read(prefsFile()), before);
    // The failed save must not roll memory back, so that a later save can still write 2.
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);

    fs::remove_all(obstacle.parent_path());
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
}

TEST_F(PlayerPrefsTest, NonFiniteFloatIsRefused) {
    // A good value goes in first, to show that a refused set leaves it in place. JSON has no
    // notation for NaN or infinity.
    PlayerPrefs::SetFloat("speed", 1.5f);
    LogCapture log;
    PlayerPrefs::SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("speed", std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 1.5f);
}

TEST_F(PlayerPrefsTest, FollowsTheDataDirectory) {
    PlayerPrefs::SetInt("here", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    StorageTempDir other;
    ASSERT_TRUE(Storage::SetPersistentDataPath(other.path().string()));
    // No reload is called here: changing the directory alone must make the store forget the old
    // file's values.
    EXPECT_FALSE(PlayerPrefs::HasKey("here"));

    ASSERT_TRUE(Storage::SetPersistentDataPath(_dir.path().string()));
    EXPECT_EQ(PlayerPrefs::GetInt("here"), 1);
}

}  // namespace
