/*
 * Checks how the data folder is chosen and created, and that the log file ends up in it. Storage
 * keeps the chosen path as static state, so each test sets its own before relying on it. An empty
 * argument to SetPersistentDataPath selects the default derived from the environment; any other
 * argument here is used as the path itself.
 */
#include <gtest/gtest.h>

#include "ScopedEnv.h"
#include "StorageTempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"

namespace fs = std::filesystem;
using Engine::Log;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Storage;

namespace {

// Unset and Empty are separate because getenv tells them apart: null for one, "" for the other.
// Both must lead to the folder under HOME.
enum class Xdg { Unset, Empty, Relative, Absolute };

struct DefaultPathCase {
    const char* name;
    Xdg xdg;
    const char* expected;  // relative to the temp dir
};

class StorageDefaultPathTest : public ::testing::TestWithParam<DefaultPathCase> {};

TEST_P(StorageDefaultPathTest, FollowsXdgDataHomeThenHome) {
    StorageTempDir dir;
    ScopedEnv home("HOME"), xdg("XDG_DATA_HOME");
    // The environment has to be in place before SetPersistentDataPath(""), which derives the
    // default from it.
    home.Set((dir / "home").c_str());
    switch (GetParam().xdg) {
        case Xdg::Unset:
            xdg.Set(nullptr);
            break;
        case Xdg::Empty:
            xdg.Set("");
            break;
        case Xdg::Relative:
            // The XDG base directory specification calls relative paths invalid and wants them
            // ignored, so this case expects the HOME folder too.
            xdg.Set("rel/xdg");
            break;
        case Xdg::Absolute:
            xdg.Set((dir / "xdg").c_str());
            break;
    }

    ASSERT_TRUE(Storage::SetPersistentDataPath(""));
    EXPECT_EQ(fs::path(Storage::persistentDataPath()), dir / GetParam().expected);
    EXPECT_TRUE(fs::is_directory(Storage::persistentDataPath()));
}

// Only an absolute XDG_DATA_HOME is used directly, giving "xdg/merge-vanguard"; the other rows
// fall back to ".local/share" under HOME.
INSTANTIATE_TEST_SUITE_P(
    Env, StorageDefaultPathTest,
    ::testing::Values(DefaultPathCase{"XdgSet", Xdg::Absolute, "xdg/merge-vanguard"},
                      DefaultPathCase{"XdgUnset", Xdg::Unset, "home/.local/share/merge-vanguard"},
                      DefaultPathCase{"XdgEmpty", Xdg::Empty, "home/.local/share/merge-vanguard"},
                      DefaultPathCase{"XdgRelativeIsIgnored", Xdg::Relative,
                                      "home/.local/share/merge-vanguard"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StorageTest, OverrideCreatesMissingFolders) {
    StorageTempDir dir;
    // Three levels are missing at once, so creating just the last one would not be enough.
    const fs::path nested = dir / "a/b/data";
    EXPECT_TRUE(Storage::SetPersistentDataPath(nested.string()));
    EXPECT_EQ(Storage::persistentDataPath(), nested.string());
    EXPECT_TRUE(fs::is_directory(nested));
}

TEST(StorageTest, OverrideThatCannotBeCreatedIsReported) {
    StorageTempDir dir;
    // "file" is a regular file, so no folder can be created beneath it.
    const fs::path blocked = dir.Put("file", "x") / "data";
    LogCapture log;
    EXPECT_FALSE(Storage::SetPersistentDataPath(blocked.string()));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(blocked.string()));
    EXPECT_EQ(Storage::persistentDataPath(), blocked.string());  // saves fail there rather than elsewhere
}

TEST(StorageTest, LogFileLandsInTheDataDirectory) {
    StorageTempDir dir;
    ASSERT_TRUE(Storage::SetPersistentDataPath(dir.path().string()));
    LogCapture quiet;
    ASSERT_TRUE(Storage::OpenLogFile());
    Log::Info("storage-log-marker");
    // Closing the log first makes sure its text has reached the file before it is read back.
    Log::CloseFile();
    EXPECT_NE(StorageTempDir::Read(dir / "merge-vanguard.log").find("storage-log-marker"), std::string::npos);
}

}  // namespace
