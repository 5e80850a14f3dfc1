/*
 * Checks how names are turned into asset files below one root folder, and what is logged when that
 * fails. Each ResourcesTest case fills a temporary folder, makes its assets subfolder the root and
 * puts the default root back afterwards, because the root is static state shared by all loads. A
 * missing file counts as a warning; a refused path or a broken file counts as an error. The last
 * test searches for the root itself and sets up its own folders.
 */
#include <gtest/gtest.h>

#include "StorageTempDir.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir.Put("assets/QuorixSdk/quorix-service.txt", "service text");
        _dir.Put("assets/Tables/units.csv", "id,name\n1,Archer\n");
        _dir.Put("assets/Settings/battle.json", R"({"waves": 3})");
        // The value after "speed" is missing on the second line, which is the line number the
        // error has to name.
        _dir.Put("assets/Settings/broken.json", "{\"waves\": 3,\n \"speed\": }");
        _dir.Put("assets/dup.txt", "from txt");
        _dir.Put("assets/dup.json", R"({"from": "json"})");
        // This file really exists beside the root, so a request for it can only fail by being
        // refused, not because nothing is there.
        _dir.Put("outside.txt", "secret");
        ASSERT_TRUE(Resources::SetAssetsRoot(_dir / "assets"));
    }
    void TearDown() override {
        LogCapture quiet;  // the source tree may have no assets yet
        Resources::SetAssetsRoot({});
    }

    StorageTempDir _dir;
};

struct LookupCase {
    const char* request;
    const char* expected;
};

// SetUp of ResourcesTest runs again for every parameter, so each lookup starts from fresh files
// and a fresh root.
class ResourcesLookupTest : public ResourcesTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(ResourcesLookupTest, FindsTheFileWithOrWithoutItsExtension) {
    LogCapture log;
    std::optional<std::string> text = Resources::LoadText(GetParam().request);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, GetParam().expected);
    // Trying a name without its extension must not leave a warning on the way to the file that
    // matches.
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, ResourcesLookupTest,
                         ::testing::Values(LookupCase{"QuorixSdk/quorix-service", "service text"},
                                           LookupCase{"Tables/units", "id,name\n1,Archer\n"},
                                           LookupCase{"Tables/units.csv", "id,name\n1,Archer\n"},
                                           LookupCase{"Settings/battle", R"({"waves": 3})"},
                                           LookupCase{"./Settings/battle", R"({"waves": 3})"},
                                           LookupCase{"dup", "from txt"}));

TEST_F(ResourcesTest, MissingResourceIsEmptyWithOneWarning) {
    // The requests are a file that is not there, a folder, and a full name with an extension too
    // many.
    for (const char* request : {"Tables/heroes", "Tables", "QuorixSdk/quorix-service.txt.txt"}) {
        SCOPED_TRACE(request);
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText(request).has_value());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_TRUE(log.Contains(request));
    }
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
    const std::string absolute = (_dir / "outside.txt").string();
    // The last request gives its length of 9 so that the zero character stays inside the string.
    // Without the length it would end there and become "dup", which loads.
    for (std::string request : {std::string("../outside.txt"), std::string("../outside"),
                                std::string("Tables/../../outside.txt"), std::string(".."), absolute,
                                std::string("/etc/hostname"), std::string(), std::string("dup\0/../x", 9)}) {
        SCOPED_TRACE(request);
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText(request).has_value());
        EXPECT_FALSE(Resources::LoadJson(request).is_object());
        // LoadText and LoadJson each log one error. No warning may appear, as that would mean the
        // path was looked up and merely not found.
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
}

TEST_F(ResourcesTest, LoadJsonParsesOrReportsTheBrokenFile) {
    nlohmann::json battle = Resources::LoadJson("Settings/battle");
    ASSERT_TRUE(battle.is_object());
    EXPECT_EQ(battle.value("waves", 0), 3);
    EXPECT_EQ(Resources::LoadJson("dup").value("from", ""), "json");  // never the .txt twin

    LogCapture log;
    EXPECT_TRUE(Resources::LoadJson("Settings/broken").is_discarded());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Settings/broken"));
    EXPECT_TRUE(log.Contains("line 2"));

    // Clearing drops the parse error, so the count below covers only the missing file, which is a
    // warning and yields the same discarded value.
    log.Clear();
    EXPECT_TRUE(Resources::LoadJson("Settings/none").is_discarded());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(ResourcesTest, RootThatIsNotAFolderIsReported) {
    LogCapture log;
    EXPECT_FALSE(Resources::SetAssetsRoot(_dir / "no-such-folder"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The earlier root held a "dup" file, so finding nothing shows that a failed change does not
    // fall back to the old root.
    EXPECT_FALSE(Resources::LoadText("dup").has_value());
}

TEST(ResourcesRootTest, NearestAssetsFolderAboveTheExecutableWins) {
    StorageTempDir dir;
    const fs::path exeDir = dir / "build/bin/tools";
    fs::create_directories(exeDir);
    EXPECT_EQ(Resources::FindAssetsRoot(exeDir), fs::path(MV_SOURCE_DIR "/assets"));  // nothing nearby

    // Folders are added from far to near, and each new one has to win over those before it: first
    // two levels above the start, then in the start folder itself.
    fs::create_directories(dir / "build/assets");
    EXPECT_EQ(Resources::FindAssetsRoot(exeDir), dir / "build/assets");

    fs::create_directories(exeDir / "assets");
    EXPECT_EQ(Resources::FindAssetsRoot(exeDir), exeDir / "assets");

    const fs::path deep = dir / "build/bin/tools/a/b/c";
    fs::create_directories(deep);
    EXPECT_EQ(Resources::FindAssetsRoot(deep), exeDir / "assets");  // three folders up, still found
}

}  // namespace
