/*
 * Drives the simulated ad network through its static interface and checks the notifications it
 * sends, the overlay of fullscreen ads and the strips of banners. Listen turns callbacks into text
 * lines in `heard`, while Run and Tap advance the engine so that loads, countdowns and touches
 * take effect. The network, clock and random state are shared by all calls, so each test starts
 * from a reset and ends with an engine shutdown. A test has to call Listen for a format before the
 * events it wants to see.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/view/AdOverlay.h"

using Platform::AdErrorCode;
using Platform::AdFormat;
using Platform::AdNetwork;
using Platform::AdOverlay;

namespace {

// The test ad network in an empty world, initialised, with loads of half a second. Each test keeps a
// journal of the notifications of the formats it listens to.
class AdNetworkTest : public ::testing::Test {
protected:
    Engine::LogCapture log;
    std::vector<std::string> heard;

    void SetUp() override {
        AdNetwork::Reset();
        // Fills are drawn from this generator, so a fixed seed makes the runs repeatable.
        Engine::Random::InitState(7);
        // Only the load time is named here; the other settings take their defaults. A later
        // SetSettings passes a whole new set too, which is why the tests repeat loadSeconds.
        AdNetwork::SetSettings({.loadSeconds = 0.5f});
        AdNetwork::SetSdkKey("test-key");
        AdNetwork::InitializeSdk(nullptr);
    }

    void TearDown() override { Engine::Engine::Shutdown(); }

    // Adds one listener per notification, each writing a line such as "INTER.loaded inter". The
    // tag is captured by value because the listeners outlive this call. Listening twice to one
    // format without a reset in between would record its events twice.
    void Listen(AdFormat format) {
        Platform::AdCallbacks& c = AdNetwork::Callbacks(format);
        const std::string tag = std::string(Platform::AdFormatName(format)) + ".";
        using Unit = const std::string&;
        using Info = const Platform::AdInfo&;
        c.onAdLoaded.Add([this, tag](Unit id, Info) { heard.push_back(tag + "loaded " + id); });
        c.onAdLoadFailed.Add([this, tag](Unit, const Platform::AdErrorInfo& e) {
            heard.push_back(tag + "loadFailed " + std::string(Platform::AdErrorCodeName(e.code)));
        });
        c.onAdDisplayFailed.Add([this, tag](Unit, const Platform::AdErrorInfo& e, Info) {
            heard.push_back(tag + "displayFailed " + std::string(Platform::AdErrorCodeName(e.code)));
        });
        c.onAdDisplayed.Add([this, tag](Unit, Info) { heard.push_back(tag + "displayed"); });
        c.onAdClicked.Add([this, tag](Unit, Info) { heard.push_back(tag + "clicked"); });
        c.onAdHidden.Add([this, tag](Unit, Info) { heard.push_back(tag + "hidden"); });
        c.onAdReceivedReward.Add(
            [this, tag](Unit, const Platform::AdReward&, Info) { heard.push_back(tag + "reward"); });
        c.onAdRevenuePaid.Add([this, tag](Unit, Info info) {
            heard.push_back(tag + "paid " + info.networkName + " " + info.adFormat);
        });
    }

    // Steps the engine until the given real time has passed, shortening the last frame so as not
    // to overshoot: 0.05 s becomes one step of 1/30 s and one of about 0.017 s. The small
    // tolerance keeps a rounding remainder from causing one more, nearly empty step. The loop ends
    // only because Step advances the real time it reads.
    static void Run(double seconds, float frame = 1.f / 30.f) {
        const double until = Engine::Time::realtimeSinceStartup() + seconds;
        while (Engine::Time::realtimeSinceStartup() + 1e-6 < until)
            Engine::Engine::Step(
                float(std::min<double>(frame, until - Engine::Time::realtimeSinceStartup())));
    }

    static AdOverlay* Overlay() { return Engine::SceneManager::FindObjectOfType<AdOverlay>(); }
    // Gives null when there is no overlay or no such child. A button that is still inactive is
    // found as well, so callers check activeSelf separately.
    static Engine::GameObject* CloseButton() {
        AdOverlay* overlay = Overlay();
        if (!overlay) return nullptr;
        Engine::Transform* t =
            overlay->transform()->Find(std::string("AdCard/") + AdOverlay::kCloseButtonName);
        return t ? t->gameObject() : nullptr;
    }
    // Press and release each get a frame of their own, so the engine sees both. A tap therefore
    // uses up 2/60 s, about 0.033 s, of any running countdown.
    static void Tap(Engine::Vector2 at) {
        Engine::Input::InjectPointerDown(0, at);
        Engine::Engine::Step(1.f / 60.f);
        Engine::Input::InjectPointerUp(0, at);
        Engine::Engine::Step(1.f / 60.f);
    }
    // Returns the point in the canvas coordinates that Tap takes. The object must not be null, so
    // the overlay has to be up before CentreOf(CloseButton()) is called.
    static Engine::Vector2 CentreOf(Engine::GameObject* go) {
        return Engine::RectTransform::From(go->transform())->canvasRect().center();
    }
    // A game button over the whole screen, under the ads; counts its presses.
    static void ButtonBelow(int& presses) {
        auto* canvasGo = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvasGo->AddComponent<Engine::Canvas>();
        auto* below = Engine::GameObject::Create<Engine::RectTransform>("Below", canvasGo->transform());
        Engine::RectTransform::From(below->transform())->SetSizeDelta({1080, 1920});
        below->AddComponent<Engine::Image>();
        // The listener keeps a reference to the caller's counter, which must therefore outlive
        // every tap made while the button exists.
        below->AddComponent<Engine::Button>()->onClick().Add([&presses] { ++presses; });
    }
};

TEST_F(AdNetworkTest, LoadsTakeTheirTimeAndFillAtTheConfiguredRate) {
    Listen(AdFormat::Interstitial);
    AdNetwork::LoadAd(AdFormat::Interstitial, "inter");
    AdNetwork::LoadAd(AdFormat::Interstitial, "inter");  // already loading: nothing more
    // 0.4 s is short of the 0.5 s load time; the further 0.2 s below takes it past the end. One
    // single loaded line then shows that the repeated request was ignored.
    Run(0.4);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(AdNetwork::IsAdReady(AdFormat::Interstitial, "inter"));
    Run(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"INTER.loaded inter"}));
    EXPECT_TRUE(AdNetwork::IsAdReady(AdFormat::Interstitial, "inter"));
    EXPECT_FALSE(AdNetwork::IsAdReady(AdFormat::Rewarded, "inter")) << "ad units are per format";

    // A fill rate of 0 makes an ordinary load end in NoFill, while a load without an ad unit id is
    // reported with its own error.
    AdNetwork::SetSettings({.loadSeconds = 0.5f, .fillRate = 0.f});
    AdNetwork::LoadAd(AdFormat::Interstitial, "other");
    AdNetwork::LoadAd(AdFormat::Interstitial, "");
    Run(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"INTER.loaded inter", "INTER.loadFailed NoFill",
                                               "INTER.loadFailed InvalidAdUnitId"}));
}

TEST_F(AdNetworkTest, ASeedReplaysTheSameFills) {
    // Seeds the generator anew on each call, because draws made earlier would shift the sequence,
    // and clears the journal so that the two runs can be compared line by line. Loads take no time
    // here, but a short run is still made before the result is read.
    const auto fills = [this] {
        heard.clear();
        Engine::Random::InitState(99);
        AdNetwork::SetSettings({.loadSeconds = 0.f, .fillRate = 0.5f});
        for (int i = 0; i < 12; ++i) AdNetwork::LoadAd(AdFormat::Rewarded, "unit" + std::to_string(i));
        Run(0.1);
        return heard;
    };
    Listen(AdFormat::Rewarded);
    const std::vector<std::string> first = fills();
    // The reset drops the listeners too, hence the second Listen. Had the first ones survived,
    // each line would appear twice and the comparison would fail.
    AdNetwork::Reset();
    AdNetwork::InitializeSdk(nullptr);
    Listen(AdFormat::Rewarded);
    EXPECT_EQ(fills(), first);
    // At least one load must go unfilled, otherwise two runs in which everything was filled would
    // match without showing that the seed matters.
    EXPECT_NE(std::count(first.begin(), first.end(), std::string("REWARDED.loadFailed NoFill")), 0);
}

TEST_F(AdNetworkTest, LoadsBeforeInitialisationFail) {
    // Undoes the initialisation made in SetUp, which is the state under test.
    AdNetwork::Reset();
    Listen(AdFormat::Rewarded);
    AdNetwork::LoadAd(AdFormat::Rewarded, "rewarded");
    Run(1.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"REWARDED.loadFailed SdkNotInitialized"}));
}

TEST_F(AdNetworkTest, AnInterstitialCoversTheScreenUntilItsCloseButtonIsPressed) {
    // A game button under the ad must not be pressable while the ad is up.
    int pressedBelow = 0;
    ButtonBelow(pressedBelow);

    Listen(AdFormat::Interstitial);
    AdNetwork::LoadAd(AdFormat::Interstitial, "inter");
    Run(0.6);
    AdNetwork::ShowAd(AdFormat::Interstitial, "inter", "shop_close");
    // No frame runs between ShowAd and this check, so the displayed and paid notifications are
    // sent within the call itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"INTER.loaded inter", "INTER.displayed",
                                               "INTER.paid TestNetwork INTER"}));
    EXPECT_FALSE(AdNetwork::IsAdReady(AdFormat::Interstitial, "inter")) << "a shown ad is spent";
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_GT(Overlay()->GetComponent<Engine::Canvas>()->sortOrder(), 30000);
    ASSERT_NE(CloseButton(), nullptr);

    // Stops 0.2 s before the close button is due. The two taps below take about 0.067 s together,
    // so the button is still hidden while they land, and the later 0.3 s brings it out.
    Run(AdNetwork::settings().closeButtonSeconds - 0.2);
    EXPECT_FALSE(CloseButton()->activeSelf());
    // This point lies outside the card but still on the overlay, which keeps the tap from the game
    // button.
    Tap({540, 1850});
    EXPECT_EQ(pressedBelow, 0);
    Tap({540, 960});  // the card
    EXPECT_EQ(heard.back(), "INTER.clicked");

    Run(0.3);
    ASSERT_TRUE(CloseButton()->activeSelf());
    Run(AdNetwork::settings().interstitialSeconds);
    EXPECT_NE(Overlay(), nullptr) << "with a window, only the player closes it";
    Tap(CentreOf(CloseButton()));
    EXPECT_EQ(heard.back(), "INTER.hidden");
    // The hidden notification has already arrived with the tap; the overlay itself is looked for
    // only after one more frame.
    Engine::Engine::Step(1.f / 60.f);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(AdNetwork::isShowingFullscreenAd());
    // The same point as in the earlier tap now reaches the game button, so it was the overlay that
    // held it back.
    Tap({540, 1850});
    EXPECT_EQ(pressedBelow, 1);
}

TEST_F(AdNetworkTest, ARewardedAdEarnsOnlyWhenItsCountdownRunsOut) {
    Listen(AdFormat::Rewarded);
    AdNetwork::LoadAd(AdFormat::Rewarded, "rewarded");
    Run(0.6);
    AdNetwork::ShowAd(AdFormat::Rewarded, "rewarded");
    // Drops the loaded, displayed and paid lines, leaving only what happens from here on.
    heard.clear();
    // The close button must appear well before the countdown ends: if rewardedSeconds were not
    // longer than this wait and the tap, the reward would come first.
    Run(AdNetwork::settings().closeButtonSeconds + 0.1);
    Tap(CentreOf(CloseButton()));
    EXPECT_EQ(heard, (std::vector<std::string>{"REWARDED.hidden"})) << "closed early: no reward";

    AdNetwork::LoadAd(AdFormat::Rewarded, "rewarded");
    Run(0.6);
    AdNetwork::ShowAd(AdFormat::Rewarded, "rewarded");
    heard.clear();
    // Checks 0.2 s before the end and 0.1 s after it, which brackets the moment the reward is
    // given. The reward arrives while the ad is still up; hidden follows only when the button is
    // pressed.
    Run(AdNetwork::settings().rewardedSeconds - 0.2);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(Overlay()->earned());
    Run(0.3);
    EXPECT_EQ(heard, (std::vector<std::string>{"REWARDED.reward"}));
    Tap(CentreOf(CloseButton()));
    EXPECT_EQ(heard, (std::vector<std::string>{"REWARDED.reward", "REWARDED.hidden"}));
}

TEST_F(AdNetworkTest, HeadlessAdsFinishOnTheirOwnOnRealTime) {
    Engine::Application::SetHeadless(true);
    // With the time scale at 0 scaled time stands still, so an ad that still finishes must be
    // counting real time. Run measures real time as well and therefore still returns.
    Engine::Time::SetTimeScale(0.f);
    Listen(AdFormat::Rewarded);
    Listen(AdFormat::AppOpen);
    AdNetwork::LoadAd(AdFormat::Rewarded, "rewarded");
    AdNetwork::LoadAd(AdFormat::AppOpen, "open");
    Run(0.6);
    AdNetwork::ShowAd(AdFormat::Rewarded, "rewarded");
    heard.clear();
    Run(AdNetwork::settings().rewardedSeconds + 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"REWARDED.reward", "REWARDED.hidden"}));

    // This ad was loaded along with the rewarded one and has waited meanwhile. It ends after
    // interstitialSeconds and brings no reward line.
    AdNetwork::ShowAd(AdFormat::AppOpen, "open");
    heard.clear();
    Run(AdNetwork::settings().interstitialSeconds - 0.2);
    EXPECT_TRUE(heard.empty());
    Run(0.3);
    EXPECT_EQ(heard, (std::vector<std::string>{"APPOPEN.hidden"}));
}

TEST_F(AdNetworkTest, ShowsThatCannotDisplaySayWhy) {
    Listen(AdFormat::Interstitial);
    Listen(AdFormat::Rewarded);
    // Nothing has been loaded yet, which gives the first of the three failures collected below.
    AdNetwork::ShowAd(AdFormat::Interstitial, "inter");
    AdNetwork::LoadAd(AdFormat::Interstitial, "inter");
    AdNetwork::LoadAd(AdFormat::Rewarded, "rewarded");
    Run(0.6);
    AdNetwork::ShowAd(AdFormat::Rewarded, "rewarded");
    AdNetwork::ShowAd(AdFormat::Interstitial, "inter");
    EXPECT_TRUE(AdNetwork::IsAdReady(AdFormat::Interstitial, "inter"))
        << "blocked by another ad, still loaded";
    // Closes the ad directly, without waiting for its button, to free the screen for the next
    // attempt.
    Overlay()->Close();
    Engine::Engine::Step(1.f / 60.f);
    // A display fail rate of 1 makes the next show fail although the ad is loaded and nothing else
    // is on screen.
    AdNetwork::SetSettings({.loadSeconds = 0.5f, .displayFailRate = 1.f});
    AdNetwork::ShowAd(AdFormat::Interstitial, "inter");
    EXPECT_FALSE(AdNetwork::IsAdReady(AdFormat::Interstitial, "inter")) << "a failed display spends the ad";
    EXPECT_EQ(Overlay(), nullptr);

    // Keeps just the display failures in the order they came, so loads, payments and closings in
    // between do not matter.
    std::vector<std::string> failures;
    for (const std::string& line : heard)
        if (line.find("displayFailed") != std::string::npos) failures.push_back(line);
    EXPECT_EQ(failures, (std::vector<std::string>{"INTER.displayFailed FullscreenAdNotReady",
                                                  "INTER.displayFailed FullscreenAdAlreadyShowing",
                                                  "INTER.displayFailed AdDisplayFailed"}));
}

TEST_F(AdNetworkTest, BannersDrawAStripAtTheirEdgeOncePaidForAndShown) {
    Listen(AdFormat::Banner);
    // Creating a banner also starts its load; no LoadAd call is needed.
    AdNetwork::CreateBanner("bottom", Platform::BannerPosition::BottomCenter);
    AdNetwork::CreateBanner("top", Platform::BannerPosition::TopCenter);
    AdNetwork::SetBannerBackgroundColor("bottom", Engine::Color{0, 0, 0, 0});
    EXPECT_FALSE(AdNetwork::IsBannerShown("bottom"));
    AdNetwork::ShowBanner("bottom");
    Run(0.6);
    // The bottom banner was shown while still loading, so its payment follows at once when the
    // load ends. The top one is loaded but not shown, and so not yet paid.
    EXPECT_EQ(heard, (std::vector<std::string>{"BANNER.loaded bottom", "BANNER.paid TestNetwork BANNER",
                                               "BANNER.loaded top"}));
    // Hiding and showing the same loaded banner adds no payment, and the first showing of the top
    // one adds one, which makes two in all.
    AdNetwork::HideBanner("bottom");
    AdNetwork::ShowBanner("bottom");
    AdNetwork::ShowBanner("top");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), std::string("BANNER.paid TestNetwork BANNER")), 2)
        << "one payment per loaded banner";

    std::vector<Engine::Canvas*> canvases;
    Engine::Canvas::GetRootCanvases(canvases);
    std::vector<Engine::Rect> strips;
    for (Engine::Canvas* canvas : canvases)
        if (Engine::Transform* strip = canvas->transform()->Find("Strip"))
            strips.push_back(Engine::RectTransform::From(strip)->canvasRect());
    ASSERT_EQ(strips.size(), 2u);
    // The canvases may come in any order, so the strips are sorted by height on the screen. Since
    // y grows downwards, the first is the top strip at 0 and the second the bottom one ending at
    // 1920.
    std::sort(strips.begin(), strips.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    EXPECT_FLOAT_EQ(strips[0].y, 0.f);
    EXPECT_FLOAT_EQ(strips[1].yMax(), 1920.f);
    // A canvas 1080 wide holds 360 points at 3 units each, so 50 points are 150 units.
    EXPECT_FLOAT_EQ(strips[1].height, 150.f) << "50 points on a 360-point-wide canvas";

    AdNetwork::ShowBanner("missing");
    EXPECT_TRUE(log.Contains("no banner 'missing' was created"));
}

TEST_F(AdNetworkTest, AShownBannerTakesEveryTapOnItsStripLoadedOrNot) {
    int pressedBelow = 0;
    ButtonBelow(pressedBelow);
    Listen(AdFormat::Banner);
    // The fill rate is 0 only until the first banner's load has ended. It goes back to its default
    // before the second banner is created, so one stays empty and the other gets an ad.
    AdNetwork::SetSettings({.loadSeconds = 0.5f, .fillRate = 0.f});
    AdNetwork::CreateBanner("empty", Platform::BannerPosition::BottomCenter);
    Run(0.6);
    AdNetwork::SetSettings({.loadSeconds = 0.5f});
    AdNetwork::CreateBanner("bottom", Platform::BannerPosition::BottomCenter);
    Run(0.6);
    ASSERT_EQ(heard, (std::vector<std::string>{"BANNER.loadFailed NoFill", "BANNER.loaded bottom"}));

    struct Case {
        const char* name;
        const char* shown;  // nullptr: no banner shown
        Engine::Vector2 at;
        bool pressedBelow, clicked;
    };
    // The bottom strip is 150 high and covers y from 1770 to 1920, so a tap at 1850 is on it and
    // one at 1760 just above. The point at x = 20 is on the strip but beside the creative: it
    // neither clicks the ad nor reaches the game.
    const Case cases[] = {
        {"the creative", "bottom", {540, 1850}, false, true},
        {"the strip beside the creative", "bottom", {20, 1850}, false, false},
        {"an unfilled banner's strip", "empty", {540, 1850}, false, false},
        {"above the strip", "bottom", {540, 1760}, true, false},
        {"where a hidden banner was", nullptr, {540, 1850}, true, false},
    };
    for (const Case& c : cases) {
        // Both banners are hidden first, so only the one named by the case is up. The journal is
        // cleared after showing, which leaves just the effects of the tap.
        AdNetwork::HideBanner("bottom");
        AdNetwork::HideBanner("empty");
        if (c.shown) AdNetwork::ShowBanner(c.shown);
        heard.clear();
        pressedBelow = 0;
        Tap(c.at);
        EXPECT_EQ(pressedBelow, int(c.pressedBelow)) << c.name;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), std::string("BANNER.clicked")), long(c.clicked)) << c.name;
    }
}

TEST_F(AdNetworkTest, ATabletIsAWindowCloseToSquare) {
    EXPECT_FALSE(AdNetwork::IsTablet()) << "no window";
    struct Case {
        int width, height;
        // The longer side over the shorter one decides, whichever way the window is turned:
        // 1024/768 is about 1.33 and a tablet, 960/540 about 1.78 and 866/400 about 2.17 are not.
        bool tablet;
    } cases[] = {{540, 960, false}, {768, 1024, true}, {1024, 768, true}, {400, 866, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Declared inside the loop so that each window lasts for one case only.
        auto window = Engine::Window::Create({.width = c.width, .height = c.height, .headless = true});
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(AdNetwork::IsTablet(), c.tablet);
    }
}

TEST_F(AdNetworkTest, SettingsOutOfRangeAreClamped) {
    AdNetwork::SetSettings({.loadSeconds = -1.f, .fillRate = 1.5f, .displayFailRate = -0.5f});
    EXPECT_FLOAT_EQ(AdNetwork::settings().loadSeconds, 0.f);
    EXPECT_FLOAT_EQ(AdNetwork::settings().fillRate, 1.f);
    EXPECT_FLOAT_EQ(AdNetwork::settings().displayFailRate, 0.f);
    // One warning for each of the three values that had to be moved into range.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3);
}

}  // namespace
