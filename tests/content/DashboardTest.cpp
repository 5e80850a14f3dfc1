/*
 * Checks the loop between game, server and dashboard with all three real: a game reports to a
 * server running in this process, a headless browser logs in, reads the funnel and edits a remote
 * value, and a second game logs the value it received. The steps depend on each other in that
 * order, and the server has to stay up until the second game has ended.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "GameProcess.h"
#include "HeadlessChromium.h"
#include "engine/resources/Resources.h"
#include "server/GameServer.h"

namespace fs = std::filesystem;

namespace {

// A log that cannot be opened gives an empty string, so the search in it fails the test.
std::string ReadLog(const fs::path& data) {
    std::ifstream in(data / "merge-vanguard.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A JSON string is also a valid JavaScript literal, quotes and escapes included: a"b becomes
// "a\"b". The factor typed into the form is full of quotes and needs this.
std::string Quote(const std::string& text) { return nlohmann::json(text).dump(); }

}  // namespace

// A studio's loop: players play against our server, a designer reads the funnel in the dashboard
// (a real browser), changes a remote value in its form, and the next game started picks it up.
TEST(DashboardTest, AScriptedSessionShowsInTheFunnelAndAnEditedRemoteValueReachesTheNextGame) {
    if (!HeadlessChromium::Available()) GTEST_SKIP() << "chromium is not installed (./test installs it)";
    const fs::path dir = FreshFolder("dashboard");
    Engine::Resources::SetAssetsRoot(fs::path(MV_SOURCE_DIR) / "assets");
    Server::ServerOptions options;
    // Port 0 lets the system pick a free port, so the address can be built only after the server
    // has started.
    options.port = 0;
    options.db = (dir / "server.db").string();
    options.adminToken = "dash-token-42";
    Server::GameServer server(options);
    ASSERT_GT(server.Start(), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port());

    const fs::path firstGame = dir / "first";
    fs::create_directories(firstGame);
    GameRun run = RunGame(firstGame, {"--headless", "--seed", "5", "--data-dir", (firstGame / "data").string(),
                                      "--server", url, "--script",
                                      (fs::path(MV_SOURCE_DIR) / "tests/scripts/first_battle.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Held in an optional so that the browser can be closed before its profile folder is deleted,
    // ahead of the end of the test.
    std::optional<HeadlessChromium> browser(std::in_place, dir / "profile");
    browser->Navigate(url + "/dashboard");
    ASSERT_TRUE(browser->WaitFor("!!document.getElementById('login')")) << "an unknown browser gets the login page";
    browser->Evaluate("document.querySelector('input[name=token]').value = " + Quote(options.adminToken) +
                     "; document.getElementById('login').submit(); true");
    ASSERT_TRUE(browser->WaitFor("!!document.getElementById('funnel')"));
    const nlohmann::json levels = browser->Evaluate(
        "[...document.querySelectorAll('#funnel tr.level')].map(r => [...r.cells].slice(0, 4).map(c => c.innerText))");
    ASSERT_TRUE(levels.is_array() && levels.size() >= 1) << levels;
    EXPECT_EQ(levels[0], nlohmann::json({"1", "1", "1", "0"})) << "level 1: played once, won once";

    const std::string factor = R"({"coinWinFactor": 7, "coinLoseFactor": 2})";
    browser->Evaluate("const f = document.getElementById('remote-new');"
                     "f.querySelector('input[name=key]').value = 'battleResultFactorStr';"
                     "f.querySelector('input[name=value]').value = " + Quote(factor) + ";"
                     "f.querySelector('button').click(); true");
    // The empty object stands in while the page has no notice yet, so the condition is false
    // instead of an error and the wait goes on.
    ASSERT_TRUE(browser->WaitFor("(document.getElementById('notice') || {}).innerText === 'Saved battleResultFactorStr.'"));
    browser->Screenshot(dir / "dashboard.png");
    if (const char* keep = std::getenv("MV_DASHBOARD_SHOT")) fs::copy_file(dir / "dashboard.png", keep, fs::copy_options::overwrite_existing);
    browser.reset();
    fs::remove_all(dir / "profile");  // the browser's profile is most of the folder

    const fs::path secondGame = dir / "second";
    fs::create_directories(secondGame);
    run = RunGame(secondGame, {"--headless", "--data-dir", (secondGame / "data").string(), "--server", url, "--script",
                               (fs::path(MV_SOURCE_DIR) / "tests/scripts/splash.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The form was given 7 and 2 with the win factor first; the log has them as decimals in key
    // order, so a match shows the parsed value and not the typed text.
    EXPECT_NE(ReadLog(secondGame / "data").find(R"(battleResultFactor {"coinLoseFactor":2.0,"coinWinFactor":7.0})"),
              std::string::npos)
        << "the game started afterwards pays with the edited factor";
    server.Stop();
}
