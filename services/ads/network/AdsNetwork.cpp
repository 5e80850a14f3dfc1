/*
 * Drives the ad SDK through its per-format notification lists. The constructor copies the unit
 * ids, hooks up revenue reporting and starts the SDK; SdkInitialized then subscribes each format's
 * listeners and requests the first ads. After that the listeners keep the cycle going: a closed
 * full-screen ad runs the caller's stored callback and loads its successor. Show methods store
 * their callbacks in members that these listeners read later, so one callback per format is held
 * at a time. Each subscription is recorded and undone by the destructor.
 */
#include "services/ads/network/AdsNetwork.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "platform/ads/AdNetwork.h"
#include "platform/remote/RemoteConfigService.h"
#include "services/analytics/AttributionManager.h"
#include "services/ads/QuorixAppOpenManager.h"
#include "services/boot/QuorixConfig.h"

namespace Quorix::Sdk {
namespace {

using Platform::AdErrorInfo;
using Platform::AdFormat;
using Platform::AdInfo;
using Platform::AdNetwork;
using Platform::AdReward;
using Unit = const std::string&;

void Debug(const std::string& line) {
    Engine::Log::Info(AdsNetwork::kTag + line);
}

std::string CodeName(const AdErrorInfo& error) {
    return std::string(Platform::AdErrorCodeName(error.code));
}

}  // namespace

// The list is captured by reference, so it must outlive this adapter. As the template is defined
// here, calls to it belong in this file.
template <class List, class Fn>
void AdsNetwork::Subscribe(List& list, Fn fn) {
    const int id = list.Add(std::move(fn));
    _unsubscribe.push_back([&list, id] { list.Remove(id); });
}

AdsNetwork::AdsNetwork() {
    const QuorixConfig& config = QuorixConfig::CONFIG();
    _adInterstitial = config.adInterstitial;
    _adRewarded = config.adRewarded;
    _adBannerTop = config.adBannerTop;
    _adBannerBottom = config.adBannerBottom;
    _adAppOpen = config.adAppOpen;
    // An empty unit id means that banner is not configured; it is then neither created nor hidden
    // during set-up.
    _hasTopBanner = !_adBannerTop.empty();
    _hasBottomBanner = !_adBannerBottom.empty();

    // Starts from the current settings, so fields not assigned below keep their values.
    Platform::AdNetworkSettings settings = AdNetwork::settings();
    settings.loadSeconds = config.adTestLoadSeconds;
    settings.fillRate = config.adTestFillRate;
    settings.displayFailRate = config.adTestDisplayFailRate;
    AdNetwork::SetSettings(settings);
    // One handler serves the four formats; info.adFormat tells them apart in the event.
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen})
        Subscribe(AdNetwork::Callbacks(format).onAdRevenuePaid, [](Unit, const AdInfo& info) { OnAdRevenuePaidEvent(info); });
    AdNetwork::SetSdkKey(config.adSdkKey);
    // Comes last: the settings, the key and the revenue listeners are in place before the SDK
    // starts, and the callback may then begin loading.
    AdNetwork::InitializeSdk([this] { SdkInitialized(); });
}

AdsNetwork::~AdsNetwork() {
    // The listeners capture this, so they must leave the SDK's lists before the members they use
    // are destroyed. Pending reloads end afterwards, with the two AdsLoadRetry members.
    for (const auto& unsubscribe : _unsubscribe) unsubscribe();
}

// Reports the same impression twice, to the analytics service and to the attribution service. Both
// records name the currency as USD, so a change of currency has to be made in
// AttributionManager::AdRevenue too.
void AdsNetwork::OnAdRevenuePaidEvent(const AdInfo& info) {
    Platform::RemoteConfigService::LogEvent("ad_impression", {{"ad_platform", std::string(kAdPlatform)},
                                                              {"ad_source", info.networkName},
                                                              {"ad_unit_name", info.adUnitId},
                                                              {"ad_format", info.adFormat},
                                                              {"value", info.revenue},
                                                              {"currency", std::string("USD")}});
    AttributionManager::AdRevenue(info);
}

void AdsNetwork::SdkInitialized() {
    Debug("Initialized");
    InitializeInterstitial();
    InitializeRewarded();
    InitializeBanner();
    InitializeAppOpen();
}

// Listeners are subscribed before the first load, so that its result cannot be missed.
void AdsNetwork::InitializeInterstitial() {
    Platform::AdCallbacks& sdk = AdNetwork::Callbacks(AdFormat::Interstitial);
    Subscribe(sdk.onAdLoaded, [this](Unit, const AdInfo&) {
        Debug("Interstitial is loaded");
        // Resets the back-off: after a success, the next failed load waits 2 seconds again.
        _interstitialRetry.Succeeded();
    });
    Subscribe(sdk.onAdLoadFailed, [this](Unit, const AdErrorInfo& error) {
        // Failed both schedules the reload and returns the delay, which the log line below
        // reports.
        const int delay = _interstitialRetry.Failed([this] { LoadInterstitial(); });
        Debug("Interstital load failed with error code " + CodeName(error) + "\nRetrying in " +
              std::to_string(delay) + "s...");
    });
    Subscribe(sdk.onAdDisplayFailed, [this](Unit, const AdErrorInfo& error, const AdInfo&) {
        Debug("Interstitial failed to display with error code " + CodeName(error));
        // Loads at once, because the back-off counts failed loads, not failed displays. If this
        // load fails too, onAdLoadFailed takes over with the delay.
        LoadInterstitial();
    });
    Subscribe(sdk.onAdHidden, [this](Unit, const AdInfo&) {
        Debug("Interstitial dismissed");
        // A copy: the callback may show the next ad, which replaces it.
        if (const auto onClosed = _onInterstitialClosed) onClosed();
        LoadInterstitial();
    });
    LoadInterstitial();
}

void AdsNetwork::LoadInterstitial() {
    Debug("Interstitial is loading...");
    AdNetwork::LoadAd(AdFormat::Interstitial, _adInterstitial);
}

void AdsNetwork::ShowInterstitial(std::function<void()> onClosed) {
    // Stored before ShowAd, so the callback is in place whenever the SDK reports the close. It
    // stays stored until the next call replaces it.
    _onInterstitialClosed = std::move(onClosed);
    AdNetwork::ShowAd(AdFormat::Interstitial, _adInterstitial);
}

bool AdsNetwork::IsInterstitialReady() {
    return AdNetwork::IsAdReady(AdFormat::Interstitial, _adInterstitial);
}

// Works like the interstitial cycle, but a show has two possible endings: hidden, with the reward
// result, or failed to display. Whichever comes first clears the other's callback, so a caller
// hears one outcome per show.
void AdsNetwork::InitializeRewarded() {
    Platform::AdCallbacks& sdk = AdNetwork::Callbacks(AdFormat::Rewarded);
    Subscribe(sdk.onAdLoaded, [this](Unit, const AdInfo&) {
        Debug("Rewarded Video is loaded");
        _rewardedRetry.Succeeded();
    });
    Subscribe(sdk.onAdLoadFailed, [this](Unit, const AdErrorInfo& error) {
        const int delay = _rewardedRetry.Failed([this] { LoadRewarded(); });
        Debug("Rewarded Video load failed with error code " + CodeName(error) + "\nRetrying in " +
              std::to_string(delay) + "s...");
    });
    Subscribe(sdk.onAdDisplayFailed, [this](Unit, const AdErrorInfo& error, const AdInfo&) {
        Debug("Rewarded Video failed to display with error code: " + CodeName(error));
        // No dismissal will follow: the caller hears now, and not again when a later ad closes.
        _onRewardedClosed = nullptr;
        // The exchange empties the member before the call. A callback that shows another ad can
        // therefore store a new one without it being wiped on return.
        if (const auto onFailed = std::exchange(_onRewardedDisplayFailed, nullptr)) onFailed();
        LoadRewarded();
    });
    Subscribe(sdk.onAdDisplayed, [](Unit, const AdInfo&) { Debug("Rewarded Video displayed"); });
    Subscribe(sdk.onAdClicked, [](Unit, const AdInfo&) { Debug("Rewarded video clicked"); });
    Subscribe(sdk.onAdReceivedReward, [this](Unit, const AdReward&, const AdInfo&) {
        Engine::Log::Info("Rewarded Video received reward");
        // Only noted here; the caller hears at dismissal. The reward notification must therefore
        // arrive before onAdHidden to count.
        _rewarded = true;
    });
    Subscribe(sdk.onAdHidden, [this](Unit, const AdInfo&) {
        Debug("Rewarded Video dismissed");
        // Taken first: the callback may show the next ad, which sets its own.
        _onRewardedDisplayFailed = nullptr;
        // The flag is passed by value, so a callback that calls ShowRewarded and resets it does
        // not change the result being delivered.
        if (const auto onClosed = std::exchange(_onRewardedClosed, nullptr)) onClosed(_rewarded);
        LoadRewarded();
    });
    LoadRewarded();
}

void AdsNetwork::LoadRewarded() {
    Debug("Rewarded video is loading...");
    AdNetwork::LoadAd(AdFormat::Rewarded, _adRewarded);
}

void AdsNetwork::ShowRewarded(std::function<void(bool)> onRewarded, std::function<void()> onDisplayFailed) {
    _onRewardedClosed = std::move(onRewarded);
    _onRewardedDisplayFailed = std::move(onDisplayFailed);
    // Clears the previous show's result. Without this, an ad closed early after a rewarded one
    // would still report true.
    _rewarded = false;
    AdNetwork::ShowAd(AdFormat::Rewarded, _adRewarded);
}

bool AdsNetwork::IsRewardedReady() {
    return AdNetwork::IsAdReady(AdFormat::Rewarded, _adRewarded);
}

void AdsNetwork::InitializeBanner() {
    Platform::AdCallbacks& sdk = AdNetwork::Callbacks(AdFormat::Banner);
    // Runs for either banner, and again on each later load, so the callback must tolerate repeated
    // calls. It is optional, hence the check.
    Subscribe(sdk.onAdLoaded, [this](Unit, const AdInfo&) {
        Debug("Banner loaded");
        if (_onBannerLoaded) _onBannerLoaded();
    });
    Subscribe(sdk.onAdLoadFailed, [](Unit, const AdErrorInfo& error) {
        Debug("Banner ad failed to load with error code " + CodeName(error));
    });
    Subscribe(sdk.onAdClicked, [](Unit, const AdInfo&) { Debug("Banner ad clicked"); });
    // Transparent, so the game shows through around a narrower creative.
    constexpr Engine::Color kClear{0.f, 0.f, 0.f, 0.f};
    if (_hasBottomBanner) {
        AdNetwork::CreateBanner(_adBannerBottom, Platform::BannerPosition::BottomCenter);
        AdNetwork::SetBannerBackgroundColor(_adBannerBottom, kClear);
    }
    if (_hasTopBanner) {
        AdNetwork::CreateBanner(_adBannerTop, Platform::BannerPosition::TopCenter);
        AdNetwork::SetBannerBackgroundColor(_adBannerTop, kClear);
    }
    // The bottom banner is the selected one until SetBannerPosition picks another.
    _bannerID = _adBannerBottom;
    // Created banners start hidden; ShowBanner brings up the selected one.
    if (_hasBottomBanner) AdNetwork::HideBanner(_adBannerBottom);
    if (_hasTopBanner) AdNetwork::HideBanner(_adBannerTop);
}

// Only changes which banner later calls address; nothing is shown or hidden here. To move a
// visible banner, call HideBanner, then this, then ShowBanner, since HideBanner acts on the id
// selected at that moment. Any other position leaves the selection as it was.
void AdsNetwork::SetBannerPosition(AdsBannerPosition position) {
    if (position == AdsBannerPosition::Top)
        _bannerID = _adBannerTop;
    else if (position == AdsBannerPosition::Bottom)
        _bannerID = _adBannerBottom;
}

void AdsNetwork::ShowBanner() {
    AdNetwork::ShowBanner(_bannerID);
}

void AdsNetwork::HideBanner() {
    AdNetwork::HideBanner(_bannerID);
}

Engine::Vector2 AdsNetwork::GetBannerSize() {
    return AdNetwork::IsTablet() ? AdNetwork::kTabletBannerSize : AdNetwork::kPhoneBannerSize;
}

void AdsNetwork::InitializeAppOpen() {
    // Without a unit id there are no listeners and no load; ShowAppOpen makes the same check.
    if (_adAppOpen.empty()) return;
    Platform::AdCallbacks& sdk = AdNetwork::Callbacks(AdFormat::AppOpen);
    Subscribe(sdk.onAdHidden, [this](Unit, const AdInfo&) {
        Debug("AppOpen OnAdHiddenEvent");
        // Copied for the same reason as the interstitial callback: a new show may replace the
        // member during the call.
        if (const auto onClosed = _actionAppOpenClose) onClosed();
        LoadAppOpen();
    });
    Subscribe(sdk.onAdLoaded, [](Unit, const AdInfo&) {
        Debug("AppOpen OnAdLoadedEvent");
        // The manager may not exist when the ad arrives, so its instance is checked on each load.
        if (QuorixAppOpenManager* manager = QuorixAppOpenManager::INSTANCE())
            manager->CheckShowAppOpenFirst();
    });
    LoadAppOpen();
}

void AdsNetwork::LoadAppOpen() {
    AdNetwork::LoadAd(AdFormat::AppOpen, _adAppOpen);
}

void AdsNetwork::ShowAppOpen(std::function<void()> onClosed) {
    // No ad can ever close here, so the callback runs at once and a caller waiting for it can go
    // on.
    if (_adAppOpen.empty()) {
        if (onClosed) onClosed();
        return;
    }
    if (!AdNetwork::IsAdReady(AdFormat::AppOpen, _adAppOpen)) {
        LoadAppOpen();
        return;
    }
    _actionAppOpenClose = std::move(onClosed);
    AdNetwork::ShowAd(AdFormat::AppOpen, _adAppOpen);
}

}  // namespace Quorix::Sdk
