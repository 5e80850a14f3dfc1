/*
 * Pins down when the ad facade lets an ad through, using a fake adapter whose readiness and
 * closing the test controls. Two clocks are moved separately: seconds since the first launch,
 * which decide the start gates and the length of the gap, and real running time, which measures
 * the gap. Interstitial, rewarded and app-open ads share one stamp, lastTimeShowInter, so each
 * kind can hold back a later interstitial. Refusals are told apart by return value, by callback
 * and by log line, because the gates differ in which of these they use.
 */
#include <memory>

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "framework/data/QValue.h"
#include "services/ads/QuorixAdsSdk.h"
#include "services/ads/QuorixAppOpenManager.h"

using Quorix::Sdk::AdsBannerPosition;
using Quorix::Sdk::QuorixAdsSdk;
using Quorix::Sdk::QuorixAppOpenManager;
using Quorix::Sdk::QuorixConfig;
using Quorix::Sdk::RemoteConfig;

namespace {

// The facade over an ad network the test controls, on a fresh install with the default pacing.
class QuorixAdsSdkTest : public ServicesTest {
protected:
    // Not owned: the SDK holds the fake after InitAds, and this pointer is how a test closes ads
    // and reads counters.
    FakeAdsManager* ads = nullptr;

    void SetUp() override {
        ServicesTest::SetUp();
        auto fake = std::make_unique<FakeAdsManager>();
        ads = fake.get();
        QuorixAdsSdk::InitAds(std::move(fake));
    }

    // The part common to the interstitial refusal lines, so counting it catches a pacing refusal
    // whatever its seconds.
    static constexpr const char* kNotShown = "Interstitial not show";
};

TEST_F(QuorixAdsSdkTest, InterstitialsWaitForTheFirstMinuteThenKeepTheirGap) {
    // Thirty seconds after first launch is before the start gate at 60 s, and that gate writes no
    // log line.
    SetSecondsSinceFirstOpen(30);
    RunUntilRealtime(30);
    EXPECT_FALSE(QuorixAdsSdk::ShowInterstitial("shop_close"));
    EXPECT_EQ(Lines(kNotShown), 0) << "too early is refused silently";

    // Past the start gate, the gap decides. With no ad shown yet it is measured from time zero, so
    // 39 s falls one short of 40.
    SetSecondsSinceFirstOpen(61);
    RunUntilRealtime(39);
    EXPECT_FALSE(QuorixAdsSdk::ShowInterstitial("shop_close"));
    EXPECT_EQ(Lines("Interstitial not show: Time diff to last interstitial show time is not enough 39s"), 1);

    SetSecondsSinceFirstOpen(67);
    RunUntilRealtime(45);
    EXPECT_TRUE(QuorixAdsSdk::ShowInterstitial("shop_close"));
    EXPECT_EQ(ads->interstitialShows, 1);
    // The show itself stamps, here at 45 s, and the close below moves the stamp on to 50 s.
    EXPECT_FLOAT_EQ(QuorixAdsSdk::lastTimeShowInter(), 45.f);

    // The gap counts from the close: 40 s in the first tier, 22 s after 300 s since first launch.
    RunUntilRealtime(50);
    ads->CloseInterstitial();
    EXPECT_FLOAT_EQ(QuorixAdsSdk::lastTimeShowInter(), 50.f);
    // 89 - 50 = 39 s is refused and 90 - 50 = 40 s passes, so the gap is met at exactly its
    // length.
    RunUntilRealtime(89);
    EXPECT_FALSE(QuorixAdsSdk::ShowInterstitial("shop_close"));
    RunUntilRealtime(90);
    EXPECT_TRUE(QuorixAdsSdk::ShowInterstitial("shop_close"));
    ads->CloseInterstitial();
    // The last close was at 90 s. In the later tier 111 leaves 21 s and is refused, while 112
    // leaves the required 22 s.
    SetSecondsSinceFirstOpen(301);
    RunUntilRealtime(111);
    EXPECT_FALSE(QuorixAdsSdk::ShowInterstitial("shop_close"));
    RunUntilRealtime(112);
    EXPECT_TRUE(QuorixAdsSdk::ShowInterstitial("shop_close"));
    EXPECT_EQ(ads->interstitialShows, 3);
}

// The first tier's 40 s applies from just after 60 s since first launch, not at 60 s itself. On
// the boundary the start gate already lets requests through, but the gap is still 60 s, so 59
// fails and 60 passes.
TEST_F(QuorixAdsSdkTest, AtExactlyTheFirstStartTheGapIsAMinute) {
    SetSecondsSinceFirstOpen(60);
    RunUntilRealtime(59);
    EXPECT_FALSE(QuorixAdsSdk::IsInterstitialOKToShow());
    EXPECT_EQ(Lines(kNotShown), 1) << "the start gate passed, the gap did not";
    RunUntilRealtime(60);
    EXPECT_TRUE(QuorixAdsSdk::IsInterstitialOKToShow());
}

TEST_F(QuorixAdsSdkTest, ARewardedAdClosedTenSecondsAgoBlocksAnInterstitial) {
    SetSecondsSinceFirstOpen(500);
    RunUntilRealtime(100);
    QuorixAdsSdk::ShowRewarded([](bool) {}, "home_box_button");
    RunUntilRealtime(130);
    // The close at 130 s replaces the stamp of the show at 100 s. Counted from the show, the
    // request at 140 s would have had 40 s and passed.
    ads->CloseRewarded(true);
    RunUntilRealtime(140);
    EXPECT_FALSE(QuorixAdsSdk::ShowInterstitial("shop_close"));
    EXPECT_EQ(Lines("not enough 10s"), 1);
    // 152 - 130 = 22 s, the gap for an install older than 300 s.
    RunUntilRealtime(152);
    EXPECT_TRUE(QuorixAdsSdk::ShowInterstitial("shop_close"));
}

// Past the pacing, each other gate alone refuses the interstitial.
TEST_F(QuorixAdsSdkTest, TheOtherInterstitialGates) {
    SetSecondsSinceFirstOpen(1000);
    RunUntilRealtime(100);
    // The result and shows fields are separate because they can disagree: with free ads the
    // request returns true although no ad is shown, so a true result does not promise a close
    // later.
    struct Case {
        const char* name;
        // Plain function pointers, so the lambdas cannot capture and get the fake as an argument.
        void (*arrange)(FakeAdsManager&);
        bool result;
        int shows;
    } cases[] = {
        {"shown", [](FakeAdsManager&) {}, true, 1},
        {"remove ads", [](FakeAdsManager&) { QuorixAdsSdk::SetRemoveAds(true); }, false, 0},
        {"not ready", [](FakeAdsManager& a) { a.interstitialReady = false; }, false, 0},
        {"blocked", [](FakeAdsManager&) { RemoteConfig::CONFIG().setBlockAds = {"shop_close"}; }, false, 0},
        {"free ads", [](FakeAdsManager&) { QuorixConfig::CONFIG().freeAds = true; }, true, 0},
        {"free ads beat remove ads",
         [](FakeAdsManager&) {
             QuorixConfig::CONFIG().freeAds = true;
             QuorixAdsSdk::SetRemoveAds(true);
         },
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes state that outlives it, so flags and both configurations return to
        // their defaults before the next one is arranged.
        QuorixAdsSdk::SetRemoveAds(false);
        QuorixConfig::CONFIG() = {};
        RemoteConfig::CONFIG() = {};
        ads->interstitialReady = true;
        ads->interstitialShows = 0;
        c.arrange(*ads);
        // Taken after arranging and before asking, to compare with the stamp after a refusal.
        const float stamp = QuorixAdsSdk::lastTimeShowInter();
        EXPECT_EQ(QuorixAdsSdk::ShowInterstitial("shop_close"), c.result);
        EXPECT_EQ(ads->interstitialShows, c.shows);
        if (c.shows == 1) ads->CloseInterstitial();
        if (c.shows == 0) {
            EXPECT_FLOAT_EQ(QuorixAdsSdk::lastTimeShowInter(), stamp) << "a refusal stamps nothing";
        }
        // Sixty seconds exceed the 22 s gap, so the ad shown in one case cannot be the reason for
        // a refusal in the next.
        RunFor(60);
    }
}

// Asks without showing, which the zero count at the end confirms. Free ads give false here,
// whereas ShowInterstitial returns true for them. Each gate is opened again before the next is
// closed, so each false has one cause.
TEST_F(QuorixAdsSdkTest, CheckNeedShowInterstitialAsksEveryGate) {
    SetSecondsSinceFirstOpen(1000);
    RunUntilRealtime(100);
    EXPECT_TRUE(QuorixAdsSdk::CheckNeedShowInterstitial());
    QuorixAdsSdk::SetRemoveAds(true);
    EXPECT_FALSE(QuorixAdsSdk::CheckNeedShowInterstitial());
    QuorixAdsSdk::SetRemoveAds(false);
    QuorixConfig::CONFIG().freeAds = true;
    EXPECT_FALSE(QuorixAdsSdk::CheckNeedShowInterstitial());
    QuorixConfig::CONFIG().freeAds = false;
    ads->interstitialReady = false;
    EXPECT_FALSE(QuorixAdsSdk::CheckNeedShowInterstitial());
    EXPECT_EQ(ads->interstitialShows, 0);
}

TEST_F(QuorixAdsSdkTest, RewardedAdsReportTheirOutcomeWhenDismissedOrAtOnceWhenTheyCannotShow) {
    // Only 5 s of running time, far too early for an interstitial.
    RunUntilRealtime(5);
    std::vector<bool> outcomes;
    const auto record = [&outcomes](bool earned) { outcomes.push_back(earned); };

    // Pacing, the block list and remove-ads do not apply to rewarded ads.
    RemoteConfig::CONFIG().setBlockAds = {"home_box_button"};
    QuorixAdsSdk::SetRemoveAds(true);
    QuorixAdsSdk::ShowRewarded(record, "home_box_button");
    EXPECT_EQ(ads->rewardedShows, 1);
    EXPECT_TRUE(outcomes.empty()) << "nothing until the ad is dismissed";
    // Rewarded ads stamp like interstitials, once when shown and once more when closed.
    EXPECT_FLOAT_EQ(QuorixAdsSdk::lastTimeShowInter(), 5.f);
    RunUntilRealtime(20);
    ads->CloseRewarded(false);
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
    EXPECT_FLOAT_EQ(QuorixAdsSdk::lastTimeShowInter(), 20.f);

    // Follows the previous close at once: no gap is kept between rewarded ads.
    QuorixAdsSdk::ShowRewarded(record, "home_box_button");
    ads->CloseRewarded(true);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));

    // The request reaches the adapter, so the show counts as the third and the stamp moves to 30
    // s, even though the player saw no ad.
    ads->rewardedDisplayFails = true;
    RunUntilRealtime(30);
    QuorixAdsSdk::ShowRewarded(record, "home_box_button");
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false})) << "failed to display: false at once";
    EXPECT_EQ(Lines("No ads available at the moment, try again later!"), 1) << "the toast was asked for";
    EXPECT_FLOAT_EQ(QuorixAdsSdk::lastTimeShowInter(), 30.f);
    EXPECT_EQ(ads->rewardedShows, 3);

    // Here the adapter is not asked to show, and the count stays at three.
    ads->rewardedReady = false;
    QuorixAdsSdk::ShowRewarded(record, "home_box_button");
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false, false})) << "not ready: false at once";
    EXPECT_EQ(ads->rewardedShows, 3);

    // The ad is still not ready, which proves that free ads are checked before readiness.
    QuorixConfig::CONFIG().freeAds = true;
    QuorixAdsSdk::ShowRewarded(record, "home_box_button");
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false, false, true})) << "free ads: granted at once";
    EXPECT_EQ(ads->rewardedShows, 3);
}

TEST_F(QuorixAdsSdkTest, BeforeInitAdsEveryAdIsNotReady) {
    // Drops the adapter as well, so the ads pointer must not be used in the rest of this test.
    Engine::Engine::Shutdown();  // no adapter in a fresh world
    EXPECT_EQ(QuorixAdsSdk::adsManager(), nullptr);
    // Starts as true, so the false below can only come from the callback.
    bool outcome = true;
    QuorixAdsSdk::ShowRewarded([&outcome](bool earned) { outcome = earned; }, "home_box_button");
    EXPECT_FALSE(outcome);
    SetSecondsSinceFirstOpen(1000);
    RunUntilRealtime(100);
    EXPECT_FALSE(QuorixAdsSdk::ShowInterstitial("shop_close"));
    // A placeholder size is returned when no adapter can be asked.
    EXPECT_EQ(QuorixAdsSdk::GetBannerSize(), (Engine::Vector2{1.f, 1.f}));
    int completed = 0;
    QuorixAdsSdk::ShowAppOpen([&completed] { ++completed; });
    // Unlike the too-early refusal, which completes at once, this path leaves the callback unused,
    // so a caller cannot count on it without an adapter.
    EXPECT_EQ(completed, 0) << "without an adapter the late path does nothing";
}

TEST_F(QuorixAdsSdkTest, AppOpenAdsKeepClearOfRecentFullScreenAds) {
    int completed = 0;
    const auto complete = [&completed] { ++completed; };
    SetSecondsSinceFirstOpen(1000);

    // An interstitial shown in the first 15 s after start does not hold the app-open ad back.
    RunUntilRealtime(10);
    // A rewarded ad writes the shared stamp, here 10 s, which is inside the first 15 s and
    // therefore ignored two seconds later.
    QuorixAdsSdk::ShowRewarded([](bool) {}, "home_box_button");
    RunUntilRealtime(12);
    QuorixAdsSdk::ShowAppOpen(complete);
    EXPECT_EQ(ads->appOpenShows, 1);
    EXPECT_EQ(completed, 0);
    ads->CloseAppOpen();
    EXPECT_EQ(completed, 1);
    // An app-open ad moves the shared stamp too, so it also delays the next interstitial.
    EXPECT_FLOAT_EQ(QuorixAdsSdk::lastTimeShowInter(), 12.f);

    // Resuming within 30 s of an interstitial shown later than that: no app-open ad.
    RunUntilRealtime(100);
    // Has to succeed for the rest to mean anything: it sets the stamp to 100 s, from which the 30
    // s are counted.
    ASSERT_TRUE(QuorixAdsSdk::ShowInterstitial("shop_close"));
    ads->CloseInterstitial();
    auto* manager = QuorixAppOpenManager::INSTANCE();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "QuorixAppOpen");
    RunUntilRealtime(120);
    Engine::Application::NotifyPause(true);
    EXPECT_EQ(ads->appOpenShows, 1) << "pausing shows nothing";
    // Returning from the pause is what asks for the ad. At 120 s only 20 of the 30 s have passed.
    Engine::Application::NotifyPause(false);
    EXPECT_EQ(ads->appOpenShows, 1);
    EXPECT_EQ(Lines("AppOpen not show: Time diff to last interstitial show time is not enough 20s"), 1);

    // 31 s after the interstitial, the same pause and return brings the second app-open ad.
    RunUntilRealtime(131);
    Engine::Application::NotifyPause(true);
    Engine::Application::NotifyPause(false);
    EXPECT_EQ(ads->appOpenShows, 2);
}

TEST_F(QuorixAdsSdkTest, AppOpenAdsWaitForTheirRemoteStart) {
    RemoteConfig::CONFIG().adsConfig->timeStartToShowAppOpen = 120.f;
    SetSecondsSinceFirstOpen(100);
    int completed = 0;
    // A refusal for being too early still runs the callback, so a caller waiting for the ad to
    // finish can go on.
    QuorixAdsSdk::ShowAppOpen([&completed] { ++completed; });
    EXPECT_EQ(completed, 1) << "too early: done at once";
    EXPECT_EQ(ads->appOpenShows, 0);
    SetSecondsSinceFirstOpen(121);
    // A null callback is accepted.
    QuorixAdsSdk::ShowAppOpen(nullptr);
    EXPECT_EQ(ads->appOpenShows, 1);
}

TEST_F(QuorixAdsSdkTest, OnlyTheFirstAppOpenLoadMayShowAtOnce) {
    RemoteConfig::CONFIG().adsConfig->showAppOpenFirst = true;
    QuorixAppOpenManager* manager = QuorixAppOpenManager::INSTANCE();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(QuorixAppOpenManager::needShowAppOpenFirst());
    manager->CheckShowAppOpenFirst();
    EXPECT_EQ(ads->appOpenShows, 1);
    ads->CloseAppOpen();
    // Longer than the 30 s kept clear after a full-screen ad, so the missing second show comes
    // from the used-up first chance and not from pacing.
    RunFor(60);
    manager->CheckShowAppOpenFirst();
    EXPECT_EQ(ads->appOpenShows, 1);
    EXPECT_FALSE(QuorixAppOpenManager::needShowAppOpenFirst());
}

TEST_F(QuorixAdsSdkTest, BannersShowUnlessAdsAreFreeRemovedOrTooEarly) {
    QuorixAdsSdk::ShowBanner(AdsBannerPosition::Top);
    EXPECT_EQ(ads->bannerShows, 1);
    EXPECT_EQ(ads->bannerPosition, AdsBannerPosition::Top);

    // Three refusals follow, for free ads, removed ads and an early start, and each asks for
    // Bottom. The position staying at Top shows that a refused request does not even move the
    // banner.
    QuorixConfig::CONFIG().freeAds = true;
    QuorixAdsSdk::ShowBanner(AdsBannerPosition::Bottom);
    QuorixConfig::CONFIG().freeAds = false;
    QuorixAdsSdk::SetRemoveAds(true);
    EXPECT_FALSE(QuorixAdsSdk::IsBannerOKToShow());
    QuorixAdsSdk::ShowBanner(AdsBannerPosition::Bottom);
    QuorixAdsSdk::SetRemoveAds(false);
    RemoteConfig::CONFIG().adsConfig->timeStartToShowBanner = 10.f;
    // One second short of the 10 s start set above.
    SetSecondsSinceFirstOpen(9);
    QuorixAdsSdk::ShowBanner(AdsBannerPosition::Bottom);
    EXPECT_EQ(ads->bannerShows, 1);
    EXPECT_EQ(ads->bannerPosition, AdsBannerPosition::Top);

    SetSecondsSinceFirstOpen(10);  // the start itself counts as reached
    QuorixAdsSdk::ShowBanner(AdsBannerPosition::Bottom);
    EXPECT_EQ(ads->bannerShows, 2);
    EXPECT_EQ(ads->bannerPosition, AdsBannerPosition::Bottom);
    EXPECT_EQ(QuorixAdsSdk::GetBannerSize(), (Engine::Vector2{320.f, 50.f}));
}

TEST_F(QuorixAdsSdkTest, RemoveAdsFollowsTheSavedFlag) {
    // Starts as true before it is bound, so the first check proves that binding takes over the
    // current value, and the later ones that changes follow without binding again.
    Quorix::Framework::QValue<bool> flag(true);
    QuorixAdsSdk::BindRemoveAds(flag);
    EXPECT_TRUE(QuorixAdsSdk::isRemoveAds());
    flag.SetValue(false);
    EXPECT_FALSE(QuorixAdsSdk::isRemoveAds());
    flag.SetValue(true);
    EXPECT_TRUE(QuorixAdsSdk::isRemoveAds());
}

}  // namespace
