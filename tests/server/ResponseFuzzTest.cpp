/*
 * Runs the game's configuration loading, log client and table downloaders against servers that
 * answer with rubbish, answer late, fail or are absent. Where a server is wanted, the test points
 * ServiceEndpoint at a local one; RemoteTableLink is bound to the load event, a version source and
 * a URL builder, and frames are then stepped by hand so that requests can finish between them.
 * Results are read from static state such as RemoteConfig::CONFIG() and DataConfigLevel, so a case
 * sets up that state before its components start and shuts the engine down at its end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../engine/WebTestServer.h"
#include "ServerFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/web/WebRequest.h"
#include "game/core/data/DataConfigLevel.h"
#include "game/level/download/CSVLevelDownloader.h"
#include "game/level/download/CSVWaveDownloader.h"
#include "game/level/download/RemoteTableLink.h"
#include "game/level/matrix/DataLevel.h"
#include "platform/remote/RemoteConfigService.h"
#include "services/log/QuorixLog.h"
#include "services/remote/RemoteServiceManager.h"

namespace {

using Quorix::Sdk::QuorixLog;
using Quorix::Sdk::RemoteConfig;
using Quorix::Sdk::RemoteServiceManager;

struct Hostile {
    const char* name;
    std::string body;
    // Milliseconds the server holds its answer; the value also lengthens the frame loop and picks
    // the frame limit.
    int delayMs = 0;
    // A load runs after any failed fetch (on no values); only a value a number field cannot take
    // stops it, and then nothing is announced.
    int loadsAnnounced = 1;
};

// Every answer the game reads, replaced by one hostile body: the frame loop keeps its pace, nothing
// crashes, and the game keeps its defaults.
TEST_F(ServerTest, HostileAnswersNeverHoldAFrameAndLeaveTheDefaults) {
    // The binary body gives its length (4 raw bytes + 7 letters = 11) because it holds a NUL, at
    // which a plain literal would be cut to two bytes.
    const std::vector<Hostile> cases = {
        {"malformed JSON", R"({"status":0,"sessionId":)"},
        {"wrong types", R"({"status":"0","sessionId":5,"baseUrl":[],"clientData":7,"waveConfigVersion":{"a":1},)"
                        R"("battleResultFactorStr":9,"appVersion":true})", 0, 0},
        {"a list", "[1,2,3]"},
        {"status 0 without a session", R"({"status":0})"},
        {"a redirect to nowhere", R"({"status":1,"baseUrl":""})"},
        {"a number that is no number", R"({"waveConfigVersion":"abc","battleResultFactorStr":"{\"coinWinFactor\":9}"})", 0, 0},
        {"binary", std::string("\xff\xfe\x00\x01garbage", 11)},
        {"two megabytes", "[" + std::string(2 << 20, '1') + "]"},
        {"seventeen megabytes", std::string(17 << 20, ' ')},
        {"slow", R"({"waveConfigVersion":"abc"})", 2500, 0},
    };
    for (const Hostile& c : cases) {
        WebTestServer fake;
        // One pattern matches every GET path, so session, remote values and tables all get the
        // same body. The wait runs on the server's side and costs a frame nothing unless the
        // client blocks.
        fake.server().Get(R"(/.*)", [&c](const httplib::Request&, httplib::Response& res) {
            if (c.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(c.delayMs));
            res.set_content(c.body, "application/json");
        });
        fake.Start();
        const std::string url = fake.Url("");
        Quorix::Sdk::ServiceEndpoint::SetOverride(url);
        Platform::RemoteConfigService::Reset();
        Engine::PlayerPrefs::DeleteKey(Platform::RemoteConfigService::kActiveValuesKey);  // each case a first launch
        Platform::RemoteConfigService::SetServerUrl(url);
        RemoteServiceManager::Reset();
        RemoteConfig::CONFIG() = {};
        // The version is read from CONFIG() when the getter is called, so a load that changed it
        // would be seen by the downloaders.
        Game::RemoteTableLink::Bind({&RemoteServiceManager::eventRemoteConfigLoaded,
                                     [] { return RemoteConfig::CONFIG().waveConfigVersion; },
                                     [](const std::string& path) { return Quorix::Sdk::ServiceEndpoint::Url(path); }});
        int loads = 0;
        auto* counter = Engine::GameObject::Create("Counter");
        struct Listen : Engine::Component {
            int* loads = nullptr;
            void Loaded() { ++*loads; }
        };
        auto* listen = counter->AddComponent<Listen>();
        listen->loads = &loads;
        // Subscribed before Init, so that no announcement is missed.
        RemoteServiceManager::eventRemoteConfigLoaded.Subscribe(listen, &Listen::Loaded);

        QuorixLog::Init();
        RemoteServiceManager::Init();
        Engine::GameObject::Create("Levels")->AddComponent<Game::CSVLevelDownloader>();
        bool propertiesAnswered = false;
        double slowest = 0;
        const auto start = std::chrono::steady_clock::now();
        // Measured in real time, because the server's delay is real: the slow case runs 2500 +
        // 1500 = 4000 ms, the others 1500 ms.
        while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(c.delayMs + 1500)) {
            const auto before = std::chrono::steady_clock::now();
            Engine::Engine::Step(0.05f);
            // The clock covers Step alone, not the 2 ms sleep below. In the slow case a frame that
            // waited for the answer would take about 2.5 s and break the 1 s limit.
            slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
            // Properties are asked for only once a session id exists, and no more after an answer
            // has set the flag.
            if (QuorixLog::Instance() && QuorixLog::Instance()->sessionId() && !propertiesAnswered)
                QuorixLog::GetProperties([&](const QuorixLog::GetPropertiesResponse*) { propertiesAnswered = true; }, {"coins"});
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The sanitizers slow everything several times; a blocked frame would wait for the answer.
        EXPECT_LT(slowest, c.delayMs ? 1.0 : 2.0) << c.name;
        EXPECT_FALSE(QuorixLog::Instance()->sessionId()) << c.name << ": no answer here opens a session";
        EXPECT_EQ(RemoteConfig::CONFIG().waveConfigVersion, 0) << c.name;
        // One body offers a well-formed coinWinFactor of 9 next to a bad waveConfigVersion; 5 here
        // shows that nothing of such an answer is applied.
        EXPECT_EQ(RemoteConfig::CONFIG().battleResultFactor.coinWinFactor, 5.f) << c.name;
        EXPECT_FALSE(RemoteConfig::CONFIG().adsRewardConfig) << c.name;
        EXPECT_EQ(Game::DataLevel::levelCount(), 40) << c.name << ": the game still plays the shipped levels";
        EXPECT_EQ(loads, c.loadsAnnounced) << c.name;
        // Must come before Shutdown, while the listening component still exists.
        RemoteServiceManager::eventRemoteConfigLoaded.Unsubscribe(listen, &Listen::Loaded);
        Engine::Engine::Shutdown();
    }
}

// Replaces the remote wave version with a number the test sets itself, so the version rules can be
// tried without a remote configuration load.
class DownloaderTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        Game::RemoteTableLink::Bind({&RemoteServiceManager::eventRemoteConfigLoaded, [] { return s_remoteWave; },
                                     [](const std::string& path) { return Quorix::Sdk::ServiceEndpoint::Url(path); }});
    }
    // Static so that the captureless getter can read it; a value stays until it is set again, also
    // across tests in one process.
    static inline int s_remoteWave = 0;
};

// Checks two moments: the component's start, and the remote load event raised by hand. A wave
// table is fetched when the remote version is above both the stored and the shipped one: remote 5
// against stored 2 and shipped 1 fetches, remote 1 against stored -1 and shipped 1 does not.
TEST_F(DownloaderTest, TheVersionRulesDecideWhatIsFetched) {
    struct Case {
        const char* name;
        bool wave;
        // A stored version of -1 means nothing was downloaded yet.
        int stored, remote;
        bool raiseRemoteLoad;
        int expectedFetches, expectedStored;
    };
    const std::vector<Case> cases = {
        {"level, never downloaded: fetched at start, then nothing (1 >= 1)", false, -1, 0, true, 1, 1},
        {"wave, stored 5, remote 5: nothing", true, 5, 5, true, 0, 5},
        {"wave, shipped 1, remote 1, stored -1: the shipped one is new enough", true, -1, 1, true, 0, -1},
        {"wave, remote 5 newer than stored and shipped: fetched", true, 2, 5, true, 1, 5},
        {"wave, no remote load yet: nothing at start", true, -1, 5, false, 0, -1},
    };
    const std::string url = StartServer();
    for (const Case& c : cases) {
        Quorix::Sdk::ServiceEndpoint::SetOverride(url);
        s_remoteWave = c.remote;
        (c.wave ? Game::DataConfigLevel::configWaveVersion() : Game::DataConfigLevel::configVersion()).SetValue(c.stored);
        // The text "stale" is a marker: a finished download replaces it, which is how a fetch is
        // recognised below.
        if (c.wave) {
            Game::DataConfigLevel::SetWaveData("stale");
            Engine::GameObject::Create("Waves")->AddComponent<Game::CSVWaveDownloader>();
        } else {
            Game::DataConfigLevel::SetData("stale");
            Engine::GameObject::Create("Levels")->AddComponent<Game::CSVLevelDownloader>();
        }
        const auto settle = [] { RunUntil([] { return Engine::WebRequest::pendingCount() == 0; }, 5, 0.02f); };
        // Gives the new component frames to start its request; without them nothing would be
        // pending and settle would return at once.
        RunFor(0.1);
        settle();
        // settle looks at the pending count before it steps, so a fetch has to be pending already
        // when Invoke returns.
        if (c.raiseRemoteLoad) RemoteServiceManager::eventRemoteConfigLoaded.Invoke();
        settle();
        const std::string& stored = c.wave ? Game::DataConfigLevel::waveData() : Game::DataConfigLevel::data();
        EXPECT_EQ(stored != "stale", c.expectedFetches > 0) << c.name;
        EXPECT_EQ((c.wave ? Game::DataConfigLevel::configWaveVersion() : Game::DataConfigLevel::configVersion()).value(),
                  c.expectedStored)
            << c.name;
        Engine::Engine::Shutdown();
    }
}

// With the first fetch near 0 s, retries fall near 3, 6 and 9 s. The checks at about 2.5, 5.5 and
// 25.5 s therefore expect 1, 2 and 4 fetches, and the last one also shows that no fifth follows.
TEST_F(DownloaderTest, AFailedDownloadIsRetriedThreeTimesThreeSecondsApart) {
    WebTestServer fake;
    // Atomic because the server's thread counts while the test's thread reads.
    std::atomic<int> fetches = 0;
    fake.server().Get(R"(/tables/level\.csv)", [&](const httplib::Request& req, httplib::Response& res) {
        ++fetches;
        EXPECT_EQ(req.get_header_value("Content-Type"), "application");
        res.status = 503;
    });
    fake.Start();
    Quorix::Sdk::ServiceEndpoint::SetOverride(fake.Url(""));
    auto* downloader = Engine::GameObject::Create("Levels")->AddComponent<Game::CSVLevelDownloader>();
    RunFor(2.5);
    EXPECT_EQ(fetches, 1);
    RunFor(3.0);
    EXPECT_EQ(fetches, 2) << "the first retry, 3 s later";
    RunFor(20.0);
    EXPECT_EQ(fetches, 4) << "the start and three retries, then no more in this scene";
    EXPECT_EQ(downloader->reloadAttempCount(), 3);
    EXPECT_EQ(Game::DataConfigLevel::configVersion().value(), -1) << "nothing stored";
}

TEST_F(DownloaderTest, WithNoServerNothingIsFetchedAndNothingIsSaid) {
    Engine::GameObject::Create("Levels")->AddComponent<Game::CSVLevelDownloader>();
    Engine::GameObject::Create("Waves")->AddComponent<Game::CSVWaveDownloader>();
    RunFor(1.0);
    RemoteServiceManager::eventRemoteConfigLoaded.Invoke();
    // Long enough for three retries 3 s apart, so a downloader that had tried and failed would
    // have left warnings by now.
    RunFor(10.0);
    EXPECT_EQ(Engine::WebRequest::pendingCount(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(Game::DataConfigLevel::configVersion().value(), -1);
}

}  // namespace
