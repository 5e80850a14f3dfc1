#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "services/ads/AdsBannerPosition.h"

namespace Quorix::Sdk {

// What the ads facade needs of an ad network.
class IAdsManager {
public:
    using PaidCallback = std::function<void(std::int64_t, const std::string&)>;

    virtual ~IAdsManager() = default;

    virtual void ConstructPaidCallback(PaidCallback onPaid) = 0;
    virtual void ConstructBannerLoadedCallback(std::function<void()> onLoaded) = 0;
    // Each calls its callback when the ad is dismissed.
    virtual void ShowAppOpen(std::function<void()> onClosed) = 0;
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
    // Exactly one of the two follows: onRewarded(earned) when the ad is dismissed, or
    // onDisplayFailed when it cannot be shown, so the caller never waits for an ad that never came.
    virtual void ShowRewarded(std::function<void(bool)> onRewarded, std::function<void()> onDisplayFailed) = 0;
    // Chooses the banner ShowBanner and HideBanner act on.
    virtual void SetBannerPosition(AdsBannerPosition position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual bool IsInterstitialReady() = 0;
    // Width (x) and height (y) in device-independent points.
    virtual Engine::Vector2 GetBannerSize() = 0;
};

}  // namespace Quorix::Sdk
