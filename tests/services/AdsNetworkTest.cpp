/*
 * Runs the real ad adapter against the in-process test network and checks loading, showing,
 * retrying and callbacks for interstitial, rewarded, banner and app-open ads. SetUp writes the
 * configuration and Start then builds the adapter, so a test that needs other settings changes
 * them between the two. Loads take one second, which is why tests run 1.1 s before expecting an
 * ad. An ad on screen is an AdOverlay in the scene, and closing it delivers the result. Log lines
 * serve as evidence where the adapter offers no getter.
 */
#include <memory>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "platform/ads/view/AdOverlay.h"
#include "services/ads/network/AdsNetwork.h"

using Platform::AdFormat;
using Platform::AdNetwork;
using Quorix::Sdk::AdsBannerPosition;
using Quorix::Sdk::AdsNetwork;
using Quorix::Sdk::QuorixConfig;

namespace {

// The adapter over the test ad network, with every ad unit configured and loads of one second.
class AdsNetworkTest : public ServicesTest {
protected:
    // Empty until a test calls Start.
    std::unique_ptr<AdsNetwork> network;

    void SetUp() override {
        ServicesTest::SetUp();
        QuorixConfig& config = QuorixConfig::CONFIG();
        // No app-open unit is set here. The app-open test relies on that for its first half and
        // then adds one itself.
        config.adInterstitial = "inter-1";
        config.adRewarded = "rewarded-1";
        config.adBannerBottom = "banner-bottom";
        config.adBannerTop = "banner-top";
        config.adTestLoadSeconds = 1.f;
    }

    void TearDown() override {
        // The adapter goes first, while the engine and the network it is attached to are still up.
        network.reset();
        ServicesTest::TearDown();
    }

    // Kept out of SetUp because the network starts loading as soon as the adapter exists, with the
    // settings of that moment.
    void Start() { network = std::make_unique<AdsNetwork>(); }

    // Null when no ad is on screen, which tests use as proof that nothing was displayed.
    static Platform::AdOverlay* Overlay() {
        return Engine::SceneManager::FindObjectOfType<Platform::AdOverlay>();
    }

    // The delays of the "Retrying in Ns..." lines of one format, in order.
    std::vector<int> RetryDelays(std::string_view format) const {
        std::vector<int> delays;
        for (const auto& line : log.lines()) {
            // The format name and the delay stand in one log entry, separated by a newline inside
            // its text, so one entry can be searched for both.
            if (line.text.find(format) == std::string::npos) continue;
            const auto at = line.text.find("Retrying in ");
            // Skips the 12 characters of "Retrying in ", and stoi stops at the letter after the
            // digits: "Retrying in 16s..." gives 16.
            if (at != std::string::npos) delays.push_back(std::stoi(line.text.substr(at + 12)));
        }
        return delays;
    }
};

TEST_F(AdsNetworkTest, StartsTheNetworkAndKeepsOneAdOfEachFormatLoaded) {
    Start();
    EXPECT_TRUE(AdNetwork::isInitialized());
    // SetUp leaves the key alone, so a default configuration holds the expected value.
    EXPECT_EQ(AdNetwork::sdkKey(), QuorixConfig().adSdkKey);
    EXPECT_EQ(Lines("TestNet: Initialized"), 1);
    // Loading began with construction but needs its second, so nothing is ready yet.
    EXPECT_FALSE(network->IsInterstitialReady());
    EXPECT_FALSE(network->IsRewardedReady());
    RunFor(1.1);
    EXPECT_TRUE(network->IsInterstitialReady());
    EXPECT_TRUE(network->IsRewardedReady());
    EXPECT_EQ(Lines("TestNet: Interstitial is loaded"), 1);
    EXPECT_EQ(Lines("TestNet: Rewarded Video is loaded"), 1);

    int closed = 0;
    network->ShowInterstitial([&closed] { ++closed; });
    // Showing uses up the loaded ad at once, before it is closed.
    EXPECT_FALSE(network->IsInterstitialReady());
    ASSERT_NE(Overlay(), nullptr);
    Overlay()->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Lines("TestNet: Interstitial dismissed"), 1);
    // The replacement load starts at the close and takes another second.
    RunFor(1.1);
    EXPECT_TRUE(network->IsInterstitialReady()) << "reloaded after the close";
}

TEST_F(AdsNetworkTest, ARewardedAdReportsWhetherItRanToItsEnd) {
    Start();
    RunFor(1.1);
    std::vector<bool> outcomes;
    const auto record = [&outcomes](bool earned) { outcomes.push_back(earned); };

    // The second argument is the display-failure callback, left empty because these ads do
    // display.
    network->ShowRewarded(record, {});
    RunFor(4);
    Overlay()->Close();  // early: no reward
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
    EXPECT_EQ(Lines("Rewarded Video received reward"), 0);

    RunFor(1.1);
    network->ShowRewarded(record, {});
    // Running past the full length earns the reward, and the log says so, but the caller is told
    // at the close.
    RunFor(AdNetwork::settings().rewardedSeconds + 0.5);
    EXPECT_EQ(Lines("Rewarded Video received reward"), 1);
    EXPECT_TRUE(outcomes.size() == 1) << "windowed, the player still has to close it";
    Overlay()->Close();
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));

    // The earned flag starts over with every show.
    RunFor(1.1);
    // The previous ad was earned, so a flag left over from it would turn this early close into
    // true.
    network->ShowRewarded(record, {});
    RunFor(0.5);
    Overlay()->Close();
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false}));
}

TEST_F(AdsNetworkTest, HeadlessAdsCloseThemselvesOnceTheyHaveRun) {
    // No test code closes the ad here: the overlay has to go away by itself once the ad's length
    // has passed, and report it as earned.
    Engine::Application::SetHeadless(true);
    Start();
    RunFor(1.1);
    std::vector<bool> outcomes;
    network->ShowRewarded([&outcomes](bool earned) { outcomes.push_back(earned); }, {});
    RunFor(AdNetwork::settings().rewardedSeconds + 0.2);
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(AdsNetworkTest, FailedLoadsRetryWithABackOffOnRealTime) {
    // Nothing ever fills, so each load ends in NoFill after its second.
    QuorixConfig::CONFIG().adTestFillRate = 0.f;
    Start();
    Engine::Time::SetTimeScale(0.f);  // a paused game does not stall the retries
    // One second for the first load, then pairs of wait and load. Failures fall at 1, 4, 9, 18,
    // 35, 68 and 133 s, and the run ends at 133.5 s, just after the seventh.
    RunFor(1.0 + 2 + 1 + 4 + 1 + 8 + 1 + 16 + 1 + 32 + 1 + 64 + 1 + 0.5, 0.5f);
    // The wait doubles from 2 s and stays at 64 s from the sixth failure on.
    EXPECT_EQ(RetryDelays("Rewarded Video load failed"), (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(RetryDelays("Interstital load failed"), (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(Lines("Interstital load failed with error code NoFill\nRetrying in 2s..."), 1);
    // The attempt count keeps rising after the delay has reached its cap.
    EXPECT_EQ(network->rewardedRetryAttempt(), 7);

    // A fill resets the count: the next failure waits 2 s again.
    AdNetwork::SetSettings({.loadSeconds = 1.f, .fillRate = 1.f});
    // The seventh retry starts at 197 s and fills at 198 s, and this run reaches 199 s.
    RunFor(64 + 1.5, 0.5f);
    EXPECT_TRUE(network->IsRewardedReady());
    EXPECT_EQ(network->rewardedRetryAttempt(), 0);
}

TEST_F(AdsNetworkTest, ARewardedAdThatFailsToDisplaySaysSoAtOnceAndNeverAgain) {
    // Loads still succeed. It is each show that fails.
    QuorixConfig::CONFIG().adTestDisplayFailRate = 1.f;
    Start();
    RunFor(1.1);
    std::vector<bool> first;
    int firstFailed = 0;
    // The failure callback runs inside this call and takes the place of the earned callback, so a
    // caller hears from one of the two and not both.
    network->ShowRewarded([&first](bool earned) { first.push_back(earned); }, [&firstFailed] { ++firstFailed; });
    EXPECT_EQ(Lines("TestNet: Rewarded Video failed to display with error code: AdDisplayFailed"), 1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(firstFailed, 1);
    EXPECT_TRUE(first.empty());

    RunFor(1.1);
    EXPECT_TRUE(network->IsRewardedReady()) << "reloaded at once";
    int closed = 0;
    // An interstitial differs: its failure reaches the log, but the close callback is not run.
    network->ShowInterstitial([&closed] { ++closed; });
    EXPECT_EQ(Lines("Interstitial failed to display with error code AdDisplayFailed"), 1);
    EXPECT_EQ(closed, 0) << "nobody waits for an interstitial's close";

    // The next rewarded ad reports to its own caller only.
    AdNetwork::SetSettings({.loadSeconds = 1.f});
    RunFor(1.1);
    std::vector<bool> second;
    int secondFailed = 0;
    network->ShowRewarded([&second](bool earned) { second.push_back(earned); }, [&secondFailed] { ++secondFailed; });
    // Closed immediately, so the second caller gets false through its earned callback. The first
    // caller's counts must not move.
    Overlay()->Close();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(firstFailed, 1);
    EXPECT_EQ(second, (std::vector<bool>{false}));
    EXPECT_EQ(secondFailed, 0);
}

TEST_F(AdsNetworkTest, BannersAreCreatedHiddenAndFollowThePosition) {
    Start();
    EXPECT_TRUE(network->hasTopBanner());
    EXPECT_TRUE(network->hasBottomBanner());
    // Bottom is the position before anyone chooses one.
    EXPECT_EQ(network->bannerID(), "banner-bottom");
    EXPECT_FALSE(AdNetwork::IsBannerShown("banner-bottom"));
    EXPECT_FALSE(AdNetwork::IsBannerShown("banner-top"));

    int loaded = 0;
    // Registered after the banners were created but within their loading second, so both loads are
    // still heard, one call each.
    network->ConstructBannerLoadedCallback([&loaded] { ++loaded; });
    RunFor(1.1);
    EXPECT_EQ(loaded, 2);

    network->SetBannerPosition(AdsBannerPosition::Top);
    EXPECT_EQ(network->bannerID(), "banner-top");
    network->SetBannerPosition(AdsBannerPosition::Center);
    EXPECT_EQ(network->bannerID(), "banner-top") << "only top and bottom choose a banner";
    // Shows the banner of the current position, leaving the other hidden.
    network->ShowBanner();
    EXPECT_TRUE(AdNetwork::IsBannerShown("banner-top"));
    EXPECT_FALSE(AdNetwork::IsBannerShown("banner-bottom"));
    network->HideBanner();
    EXPECT_FALSE(AdNetwork::IsBannerShown("banner-top"));
    EXPECT_EQ(network->GetBannerSize(), (Engine::Vector2{320.f, 50.f}));
}

TEST_F(AdsNetworkTest, AppOpenAdsNeedAnAdUnitAndAReadyAd) {
    Start();
    int closed = 0;
    network->ShowAppOpen([&closed] { ++closed; });
    EXPECT_EQ(closed, 1) << "no app-open unit: done at once";
    // Assigning a new adapter would build it before destroying the old one, so the old one is
    // dropped first and the two never overlap.
    network.reset();

    QuorixConfig::CONFIG().adAppOpen = "open-1";
    Start();
    network->ShowAppOpen([&closed] { ++closed; });
    EXPECT_EQ(closed, 1) << "not ready: it loads instead, and never calls back";
    RunFor(1.1);
    EXPECT_EQ(Lines("TestNet: AppOpen OnAdLoadedEvent"), 1);
    network->ShowAppOpen([&closed] { ++closed; });
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->format(), AdFormat::AppOpen);
    Overlay()->Close();
    // Two and not three: the request made before the ad was ready stays unanswered even after a
    // later ad closes.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(Lines("TestNet: AppOpen OnAdHiddenEvent"), 1);
}

}  // namespace
