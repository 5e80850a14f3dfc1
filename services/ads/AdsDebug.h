#pragma once

#include "services/ads/IAdsManager.h"

namespace Quorix::Sdk {

// An ad network that is always ready and finishes every ad at once, rewarded ones earned; for builds
// without a network. It only logs what it is asked to show.
class AdsDebug final : public IAdsManager {
public:
    void ConstructPaidCallback(PaidCallback) override {}
    void ConstructBannerLoadedCallback(std::function<void()>) override {}
    void ShowAppOpen(std::function<void()>) override {}
    void ShowInterstitial(std::function<void()> onClosed) override;
    void ShowRewarded(std::function<void(bool)> onRewarded, std::function<void()> onDisplayFailed) override;
    void SetBannerPosition(AdsBannerPosition) override {}
    void ShowBanner() override;
    void HideBanner() override;
    bool IsRewardedReady() override { return true; }
    bool IsInterstitialReady() override { return true; }
    Engine::Vector2 GetBannerSize() override { return {0.f, 0.f}; }
};

}  // namespace Quorix::Sdk
