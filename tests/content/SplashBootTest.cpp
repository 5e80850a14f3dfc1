/*
 * Launches the game twice, once by the default start and once straight into a scene, and compares
 * what each run logged. The first run also dumps its state twice, to show the scene before and
 * after the switch. Service starts are recognised by their log lines, so the wording of those
 * lines matters here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameFiles.h"
#include "GameProcess.h"

namespace fs = std::filesystem;

namespace {

// A log that cannot be opened gives an empty string, not an error.
std::string ReadLog(const fs::path& data) {
    std::ifstream in(data / "merge-vanguard.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// A launch starts on the splash, boots the services while it shows and switches to the game after
// 3 seconds; a launch straight into a scene boots nothing.
TEST(SplashBootTest, TheGameStartsOnTheSplashAndOnlyItBootsTheServices) {
    const fs::path dir = FreshFolder("splash");
    GameRun run = RunGame(dir, {"--headless", "--seed", "3", "--data-dir", (dir / "data").string(), "--script",
                                (fs::path(MV_SOURCE_DIR) / "tests/scripts/splash.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadJson(dir / "splash_01_logo.json")["scene"], "Splash");
    EXPECT_EQ(ReadJson(dir / "splash_02_game.json")["scene"], "Game");
    const std::string bootLog = ReadLog(dir / "data");
    for (const char* step : {"QuorixConfig Init", "AttributionManager: starting", "RemoteServiceManager: starting",
                             "QuorixAdsSdk Init"}) {
        EXPECT_NE(bootLog.find(step), std::string::npos) << step;
    }
    // Compares first occurrences. A missing later step would give npos, the largest value, and
    // pass here, so the loop above must check presence too.
    EXPECT_LT(bootLog.find("AttributionManager: starting"), bootLog.find("RemoteServiceManager: starting"));
    EXPECT_LT(bootLog.find("RemoteServiceManager: starting"), bootLog.find("QuorixAdsSdk Init"));
    EXPECT_EQ(bootLog.find("WebRequest"), std::string::npos) << "no server configured: nothing is reached";

    // A folder of its own keeps the first run's boot lines out of the log searched below.
    const fs::path direct = FreshFolder("splash-direct");
    run = RunGame(direct, {"--headless", "--scene", "Game", "--data-dir", (direct / "data").string(), "--script",
                           (fs::path(MV_SOURCE_DIR) / "tests/scripts/first_frame.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string directLog = ReadLog(direct / "data");
    // Shows that the log was really written and read; the absence check after it would also pass
    // on an empty string.
    EXPECT_NE(directLog.find("Quorix SDK RuntimeInit"), std::string::npos);
    EXPECT_EQ(directLog.find("QuorixConfig Init"), std::string::npos) << "no service without the splash";
}
