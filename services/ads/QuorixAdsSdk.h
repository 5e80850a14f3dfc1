#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "framework/data/QValue.h"
#include "services/ads/AdsBannerPosition.h"
#include "services/ads/IAdsManager.h"
#include "services/analytics/KeyValues.h"

namespace Quorix::Sdk {

// The ads facade: decides whether an ad may be shown now and reports every show to analytics.
// Pacing counts on the wall clock since the first launch and on the real-time clock since start-up;
// every full-screen ad (interstitial, rewarded or app-open) stamps the real-time clock when it shows
// and again when it closes. Rewarded ads ignore the pacing, the block list and the remove-ads flag.
// Nothing here fails towards the caller. Main thread only.
class QuorixAdsSdk {
public:
    // The toast of a rewarded ad that cannot be shown.
    static constexpr const char* kNoAdsMessage = "No ads available at the moment, try again later!";

    QuorixAdsSdk() = delete;

    // Creates the ad-network adapter (which starts the network) and the persistent "QuorixAppOpen"
    // object. Called once at start-up.
    static void InitAds();
    // The same with a given adapter (an AdsDebug build, tests); nullptr makes the network's.
    static void InitAds(std::unique_ptr<IAdsManager> adsManager);

    // While set, interstitials and banners are suppressed.
    static void SetRemoveAds(bool removeAds);
    static bool isRemoveAds() { return _isRemoveAds; }
    // Follows the saved flag from now on: its value now and every later change.
    static void BindRemoveAds(Framework::QValue<bool>& removeAdsFlag);

    // True when the ad was asked for, or when ads are free (then nothing shows).
    static bool ShowInterstitial(std::string_view placement, const KeyValues& parameters = {});
    static bool CheckNeedShowInterstitial();
    static bool IsInterstitialOKToShow();
    static bool IsInterstitialReady();
    static bool IsRewardedReady();

    // Calls onReward(earned) when the ad is dismissed; at once (true) when ads are free and at once
    // (false) without a ready ad. An ad that fails to display toasts kNoAdsMessage and calls
    // onReward(false) at once.
    static void ShowRewarded(std::function<void(bool)> onReward, std::string_view placement,
                             const KeyValues& parameters = {});
    // Calls actionComplete (may be empty) when the ad closes, or at once when it may not show now.
    static void ShowAppOpen(std::function<void()> actionComplete);

    static void ShowBanner(AdsBannerPosition position);
    static void HideBanner();
    static void SetBannerPosition(AdsBannerPosition position);
    // Width (x) and height (y) in points; (1, 1) before there is an adapter.
    static Engine::Vector2 GetBannerSize();
    static bool IsBannerOKToShow();

    static IAdsManager* adsManager() { return s_adsManager.get(); }
    // Real-time-clock seconds of the last full-screen ad show or close; 0 at InitAds.
    static float lastTimeShowInter() { return s_lastTimeShowInter; }

private:
    struct RewardedShow {
        std::function<void(bool)> onReward;
        std::string placement;
        KeyValues parameters;
    };

    static float Now();
    // Records the outcome, reports it and stamps the close.
    static void RewardedFinished(const RewardedShow& show, bool success);
    static void RemoveAdsFlag_EventValueChanged(const bool& removeAds);

    static inline std::unique_ptr<IAdsManager> s_adsManager;
    static inline float s_lastTimeShowInter = 0.f;
    static inline bool _isRemoveAds = false;
};

}  // namespace Quorix::Sdk
