#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdInfo.h"
#include "services/ads/IAdsManager.h"
#include "services/ads/network/AdsLoadRetry.h"

namespace Quorix::Sdk {

// The ads facade's adapter over the ad-network SDK. Creating it starts the SDK with the key and ad
// unit ids of QuorixConfig::CONFIG; from then on it keeps an interstitial, a rewarded and (when
// configured) an app-open ad loaded, retrying failed loads with a back-off, and creates the
// configured top and bottom banners, hidden. A rewarded ad that fails to display says so at once
// through its display-failed callback; an interstitial that fails calls nothing back (nobody waits
// for its close). Main thread only.
class AdsNetwork final : public IAdsManager {
public:
    // Prefix of the adapter's log lines.
    static constexpr const char* kTag = "TestNet: ";

    AdsNetwork();
    ~AdsNetwork() override;
    AdsNetwork(const AdsNetwork&) = delete;
    AdsNetwork& operator=(const AdsNetwork&) = delete;

    void ConstructPaidCallback(PaidCallback) override {}
    void ConstructBannerLoadedCallback(std::function<void()> onLoaded) override {
        _onBannerLoaded = std::move(onLoaded);
    }
    void ShowAppOpen(std::function<void()> onClosed) override;
    void ShowInterstitial(std::function<void()> onClosed) override;
    void ShowRewarded(std::function<void(bool)> onRewarded, std::function<void()> onDisplayFailed) override;
    void SetBannerPosition(AdsBannerPosition position) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsRewardedReady() override;
    bool IsInterstitialReady() override;
    Engine::Vector2 GetBannerSize() override;

    int interstitialRetryAttempt() const { return _interstitialRetry.attempt(); }
    int rewardedRetryAttempt() const { return _rewardedRetry.attempt(); }
    const std::string& bannerID() const { return _bannerID; }
    bool hasTopBanner() const { return _hasTopBanner; }
    bool hasBottomBanner() const { return _hasBottomBanner; }

    // The mediation platform's name in every "ad_impression" event.
    static constexpr const char* kAdPlatform = "TestMediation";

private:
    // A paid impression of any format, to the analytics and attribution services.
    static void OnAdRevenuePaidEvent(const Platform::AdInfo& info);
    void SdkInitialized();
    void InitializeInterstitial();
    void InitializeRewarded();
    void InitializeBanner();
    void InitializeAppOpen();
    void LoadInterstitial();
    void LoadRewarded();
    void LoadAppOpen();
    // Subscribes to an SDK notification list and remembers how to leave it.
    template <class List, class Fn>
    void Subscribe(List& list, Fn fn);

    std::string _adInterstitial;
    std::string _adRewarded;
    std::string _adBannerTop;
    std::string _adBannerBottom;
    std::string _adAppOpen;
    bool _hasTopBanner = false;
    bool _hasBottomBanner = false;
    std::string _bannerID;
    AdsLoadRetry _interstitialRetry;
    AdsLoadRetry _rewardedRetry;
    bool _rewarded = false;
    std::function<void()> _onInterstitialClosed;
    std::function<void(bool)> _onRewardedClosed;
    std::function<void()> _onRewardedDisplayFailed;
    std::function<void()> _onBannerLoaded;
    std::function<void()> _actionAppOpenClose;
    std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace Quorix::Sdk
