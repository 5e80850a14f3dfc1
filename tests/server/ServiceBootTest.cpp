/*
 * Boots the game's services as a launch does and checks what reaches the test server, analytics
 * and attribution. SplashScene::GameInit has to come before QuorixSdk::RuntimeInit for the
 * services to start; without it RuntimeInit still writes the first launch. Log records are read
 * from the server's database file, while analytics events and attribution calls are read from
 * lists their services keep in memory. These services hold static state, which is why the fixture
 * resets them around a test and why a second launch can be imitated within one.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/ads/AdNetwork.h"
#include "platform/attribution/AttributionService.h"
#include "platform/remote/RemoteConfigService.h"
#include "services/analytics/QuorixSdk.h"
#include "services/boot/SplashScene.h"
#include "services/log/QuorixLog.h"
#include "services/remote/RemoteServiceManager.h"

namespace {

using Platform::AttributionService;
using Platform::RemoteConfigService;
using Quorix::Sdk::GameLoggerAdsState;
using Quorix::Sdk::GameLoggerAdsType;
using Quorix::Sdk::GameLoggerLevelPlayState;
using Quorix::Sdk::QuorixLog;
using Quorix::Sdk::QuorixSdk;
using Quorix::Sdk::RemoteServiceManager;
using Quorix::Sdk::SplashScene;

// The service boot with the shipped service configuration, reporting to a test server.
class ServiceBootTest : public ServerTest {
protected:
    // The base fixture comes first, as it sets the data folder and assets; the resets then clear
    // what an earlier test in the same process left behind.
    void SetUp() override {
        ServerTest::SetUp();
        SplashScene::Reset();
        QuorixSdk::Reset();
        RemoteServiceManager::Reset();
        RemoteConfigService::Reset();
        AttributionService::Reset();
    }
    void TearDown() override {
        SplashScene::Reset();
        QuorixSdk::Reset();
        ServerTest::TearDown();
    }

    // Reads the file while the server may still be writing, in the order the records were stored.
    // Callers wait for the expected number before they compare contents.
    std::vector<std::string> Records() const {
        return Rows((dir() / "server.db").string(), "SELECT event, params FROM records ORDER BY id");
    }
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& e : RemoteConfigService::events()) names.push_back(e.name);
        return names;
    }
    // Lets unscaled time pass beyond the records' 3-second throttle.
    static void PassThrottle() { RunFor(QuorixSdk::kMinSecondsBetweenRecords + 0.1); }
};

TEST_F(ServiceBootTest, WithoutTheSplashNoServiceStartsButThePlayCountStillGrows) {
    // A server is available on purpose: the empty record list at the end then comes from the
    // services not starting, not from a missing address.
    Quorix::Sdk::ServiceEndpoint::SetOverride(StartServer());
    QuorixSdk::RuntimeInit();
    RunFor(2.0);
    EXPECT_FALSE(QuorixSdk::isInitialized());
    EXPECT_EQ(QuorixLog::Instance(), nullptr);
    EXPECT_FALSE(AttributionService::started());
    EXPECT_FALSE(RemoteServiceManager::serviceInitialized());
    EXPECT_NE(Engine::PlayerPrefs::GetString(QuorixSdk::kPrefTimeFirstOpen, "0"), "0") << "the first launch is still written";
    // The count is kept in the local preferences, so it grows although no record is sent.
    QuorixSdk::LogPlay(GameLoggerLevelPlayState::PLAY, {std::string("level"), 1});
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(QuorixSdk::kPrefCountPlay), 1);
    // Leaves time for a record sent by mistake to arrive before the table is read.
    RunFor(2.0);
    EXPECT_TRUE(Records().empty());
}

TEST_F(ServiceBootTest, ThroughTheSplashTheServicesStartInOrderAndEveryRecordCarriesItsFields) {
    Quorix::Sdk::ServiceEndpoint::SetOverride(StartServer());
    SplashScene::GameInit();
    QuorixSdk::RuntimeInit();
    EXPECT_TRUE(QuorixSdk::isInitialized());
    ASSERT_NE(QuorixLog::Instance(), nullptr);
    EXPECT_TRUE(AttributionService::started());
    ASSERT_TRUE(RunUntil([] { return RemoteServiceManager::serviceInitialized(); }, 2));
    // The fetch is a real request to the server's thread: on a loaded machine it may take many steps.
    ASSERT_TRUE(RunUntil([] { return EventNames().size() >= 3; }, 100));
    // One more second lets any surplus event appear, since the list below must match exactly.
    RunFor(1.0);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"login", "InitRemoteConfig", "LoadRemoteConfig"}));

    PassThrottle();
    QuorixSdk::LogPlay(GameLoggerLevelPlayState::PLAY, {std::string("level"), 3});
    QuorixSdk::LogPlay(GameLoggerLevelPlayState::WIN, {std::string("level"), 3});  // within 3 s: dropped
    PassThrottle();
    QuorixSdk::LogPlay(GameLoggerLevelPlayState::LOSE, {std::string("level"), 3});
    // Follows the LOSE record at once and is still stored: log_play and log_ads do not hold each
    // other back in the throttle.
    QuorixSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, "battle_end", {});
    PassThrottle();
    QuorixSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::FAIL, "shop_coin", {});
    PassThrottle();
    QuorixSdk::LogEvent("tutorial_done", {std::string("step"), 2});
    // Six calls were made and the WIN was dropped, which leaves five.
    ASSERT_TRUE(RunUntil([&] { return Records().size() == 5; }, 100));
    // countPlay stays 1 throughout because PLAY raises it and LOSE does not. The expected text has
    // its keys in alphabetical order, not in the order they were passed.
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             R"(log_play|{"countPlay":1,"level":3,"state":"PLAY"})",
                             R"(log_play|{"countPlay":1,"level":3,"state":"LOSE"})",
                             R"(log_ads|{"countPlay":1,"placement":"battle_end","state":"SHOW","type":"INTERSTITIAL"})",
                             R"(log_ads|{"countPlay":1,"placement":"shop_coin","state":"FAIL","type":"REWARDED"})",
                             R"(log_evt|{"countPlay":1,"eventName":"tutorial_done","step":2})",
                         }));
    // The interstitial show, and nothing for the failed rewarded ad.
    EXPECT_EQ(EventNames().back(), "ad_show_interstitial");
    EXPECT_EQ(std::get<std::int64_t>(RemoteConfigService::events().back().parameters.at(0).second), 1);
    // An exact match, so the failed rewarded ad and the plays must not have been tracked.
    EXPECT_EQ(AttributionService::trackedEvents(), std::vector<std::string>{"mv-show-inter"});
}

TEST_F(ServiceBootTest, EveryPaidImpressionOfEveryFormatGoesToAnalyticsAndAttribution) {
    SplashScene::GameInit();
    QuorixSdk::RuntimeInit();
    RunFor(0.5);
    int n = 0;
    for (auto format : {Platform::AdFormat::Interstitial, Platform::AdFormat::Rewarded, Platform::AdFormat::Banner,
                        Platform::AdFormat::AppOpen}) {
        // A braced list is evaluated from left to right, so both names use n before ++n raises it:
        // the first ad is unit-0 with revenue 0.01, the fourth unit-3 with 0.04.
        const Platform::AdInfo info{"TestNetwork", "unit-" + std::to_string(n), std::string(Platform::AdFormatName(format)),
                                    "placement-" + std::to_string(n), 0.01 * ++n};
        // Raises the paid callback directly, with no ad loaded or shown; the boot above must
        // already have subscribed to it.
        Platform::AdNetwork::Callbacks(format).onAdRevenuePaid.Invoke(info.adUnitId, info);
    }
    std::vector<Platform::AnalyticsEvent> impressions;
    // The boot records events of its own, such as login, so the impressions are picked out by
    // name.
    for (const auto& e : RemoteConfigService::events())
        if (e.name == "ad_impression") impressions.push_back(e);
    ASSERT_EQ(impressions.size(), 4u);
    const auto& last = impressions.back().parameters;
    std::vector<std::string> keys;
    for (const auto& [key, value] : last) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    // The indices follow the key order checked above: 3 is ad_format, 4 value and 5 currency.
    EXPECT_EQ(std::get<std::string>(last[3].second), "APPOPEN");
    EXPECT_DOUBLE_EQ(std::get<double>(last[4].second), 0.04);
    EXPECT_EQ(std::get<std::string>(last[5].second), "USD");
    ASSERT_EQ(AttributionService::revenues().size(), 4u);
    EXPECT_EQ(AttributionService::revenues()[1].placement, "placement-1");
    EXPECT_EQ(AttributionService::revenues()[1].currency, "USD");
}

TEST_F(ServiceBootTest, MissingAttributionTokensEndTheBootBeforeRemoteConfigurationAndAds) {
    const std::filesystem::path assets = dir() / "assets";
    // Works on a copy in the test's folder, so the shipped configuration stays as it is and
    // TearDown removes the changed one.
    std::filesystem::copy(std::filesystem::path(MV_SOURCE_DIR) / "assets", assets, std::filesystem::copy_options::recursive);
    // Replaces the whole file with two entries, neither of them for attribution. The temporary
    // stream closes at the end of this statement, so the text is on disk before the boot reads it.
    std::ofstream(assets / "QuorixSdk/quorix-service.txt") << "appToken=fizz\nadRewarded=test-rewarded\n";
    Engine::Resources::SetAssetsRoot(assets);
    SplashScene::GameInit();
    QuorixSdk::RuntimeInit();
    RunFor(1.0);
    EXPECT_FALSE(QuorixSdk::isInitialized());
    EXPECT_FALSE(AttributionService::started());
    EXPECT_FALSE(RemoteServiceManager::serviceInitialized());
    // Not even the login event may be recorded when the boot ends here.
    EXPECT_TRUE(RemoteConfigService::events().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST_F(ServiceBootTest, RemoteValuesFromTheServerBecomeTheRemoteConfigAndAreKeptForTheNextLaunch) {
    const std::string url = StartServer();
    server().database().SetRemoteValue("battleResultFactorStr", R"({"coinWinFactor": 7, "coinLoseFactor": 3})", 1);
    // The spaces around the names must be trimmed: this text becomes the set of
    // settings_button_open and shop_close.
    server().database().SetRemoteValue("blockAdsStr", " settings_button_open , shop_close ", 1);
    // A key the configuration does not know must not stop the others from loading.
    server().database().SetRemoteValue("unknownKey", "ignored", 1);
    Quorix::Sdk::ServiceEndpoint::SetOverride(url);
    SplashScene::GameInit();
    QuorixSdk::RuntimeInit();
    ASSERT_TRUE(RunUntil([] { return Quorix::Sdk::RemoteConfig::CONFIG().battleResultFactor.coinWinFactor == 7.f; }, 5));
    const auto& config = Quorix::Sdk::RemoteConfig::CONFIG();
    EXPECT_EQ(config.battleResultFactor.coinLoseFactor, 3.f);
    EXPECT_EQ(config.setBlockAds, (std::set<std::string, std::less<>>{"settings_button_open", "shop_close"}));

    // The next launch cannot reach the server: the values it activated last time still apply.
    StopServers();
    // The configuration is cleared as well, so a factor of 7 can come only from the values stored
    // on disk. SplashScene is not reset and GameInit is not called again: the second boot relies
    // on the splash state of the first.
    Engine::Engine::Shutdown();
    Quorix::Sdk::RemoteConfig::CONFIG() = {};
    RemoteConfigService::Reset();
    RemoteServiceManager::Reset();
    QuorixSdk::Reset();
    QuorixSdk::RuntimeInit();
    // The limit is wider than for the first launch because the load follows a fetch that has to
    // fail first.
    ASSERT_TRUE(RunUntil([] { return Quorix::Sdk::RemoteConfig::CONFIG().battleResultFactor.coinWinFactor == 7.f; }, 12));
}

}  // namespace
