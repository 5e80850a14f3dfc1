#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

// A settings number out of its range stops the start as a malformed file does: exit 1 and one line
// on the terminal naming the file and the field.
TEST(StartupTest, ASettingsNumberOutOfItsRangeStopsTheStartNamingTheFileAndField) {
    const fs::path dir = FreshFolder("startup-range");
    fs::copy(fs::path(MV_SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
    std::ofstream(dir / "assets" / "SingletonAssets" / "Game.FactoryCharacter.json") << R"({"_priceBase": 1e308})";
    const GameRun run = RunGame(dir, {"--headless", "--data-dir", (dir / "data").string(), "--assets",
                                      (dir / "assets").string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("merge-vanguard: SingletonAssets/Game.FactoryCharacter.json: field '_priceBase': "
                              "inf is not between 0 and 1000000000"),
              std::string::npos)
        << run.output;
    fs::remove_all(dir);
}

}  // namespace
