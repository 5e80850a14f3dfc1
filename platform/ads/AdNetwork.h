#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "platform/ads/AdCallbacks.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/BannerPosition.h"

namespace Platform {

// Stand-in for the ad-network SDK a phone build links. Its ads are real on screen: full-screen ads
// cover the window with a labelled test card (see AdOverlay), banners draw a labelled strip. Loads
// take a configurable time and fill at a configurable rate, and shows can be made to fail, so the
// game's retries and fallbacks can be watched and tested. Everything happens on the main thread on
// real time; randomness goes through the engine generator, so a seed replays the same fills.
class AdNetwork {
public:
    static constexpr std::string_view kNetworkName = "TestNetwork";
    // Size of a banner in device-independent points.
    static constexpr Engine::Vector2 kPhoneBannerSize{320.f, 50.f};
    static constexpr Engine::Vector2 kTabletBannerSize{728.f, 90.f};

    AdNetwork() = delete;

    static void SetSdkKey(std::string key);
    static const std::string& sdkKey();
    // There is no server to reach: the SDK is ready, and says so, at once.
    static void InitializeSdk(const std::function<void()>& onInitialized);
    static bool isInitialized();

    // Out-of-range values are clamped, with a warning.
    static void SetSettings(const AdNetworkSettings& settings);
    static const AdNetworkSettings& settings();

    // The notifications of one format; subscribe before loading.
    static AdCallbacks& Callbacks(AdFormat format);

    // Interstitial, rewarded and app-open ads, by ad unit id. Load answers with loaded or
    // load-failed after the load time; a show answers with displayed (and revenue-paid), or with
    // display-failed when nothing is loaded, another ad is on screen or the display fails.
    static void LoadAd(AdFormat format, const std::string& adUnitId);
    static void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement = {});
    static bool IsAdReady(AdFormat format, const std::string& adUnitId);
    static bool isShowingFullscreenAd();

    // Banners start loading when created and stay hidden until shown.
    static void CreateBanner(const std::string& adUnitId, BannerPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    static bool IsBannerShown(const std::string& adUnitId);

    // A window closer to square than 0.7 (4:3, 3:4 screens) counts as a tablet.
    static bool IsTablet();

    // What is loaded and on screen, for automation dumps.
    static nlohmann::json Dump();

    // Back to the start state: no key, not initialised, default settings, no listeners, every ad
    // gone. Engine shutdown runs it too.
    static void Reset();
};

}  // namespace Platform
