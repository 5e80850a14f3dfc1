/*
 * Passes ad requests through gates (free ads, remove-ads flag, pacing, readiness, block list) and
 * on to the one IAdsManager adapter. Interstitial, rewarded and app-open ads share
 * s_lastTimeShowInter, so a rewarded or app-open ad also delays the next interstitial. The stamp
 * is written when a show is requested and again from the adapter's callbacks. InitAds has to run
 * first: until then the readiness checks answer false and banner calls have no adapter to act on.
 */
#include "services/ads/QuorixAdsSdk.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "services/ads/QuorixAppOpenManager.h"
#include "services/ads/network/AdsNetwork.h"
#include "services/analytics/QuorixSdk.h"
#include "services/boot/QuorixConfig.h"
#include "services/remote/RemoteConfig.h"
#include "services/ui/UINotificationText.h"

namespace Quorix::Sdk {
namespace {

// An app-open ad keeps this far from the last full-screen ad, unless that came in the first seconds.
constexpr float kAppOpenGapSeconds = 30.f;
// Compared with the stamp itself, not with the time since it. A last ad at 10 s does not hold back
// an app-open ad at 12 s, while a last ad at 20 s holds it back until 50 s.
constexpr float kAppOpenGraceSeconds = 15.f;

float SecondsSinceFirstOpen() {
    return float(QuorixSdk::SecondsSinceFirstOpen());
}

bool FreeAds() {
    return QuorixConfig::CONFIG().freeAds;
}

// The shortest text that reads back as the same float, as log lines show seconds.
std::string Text(float value) {
    // The shortest text of a float needs at most 15 characters, so the conversion cannot run out
    // of room and its error code needs no check.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

float QuorixAdsSdk::Now() {
    return float(Engine::Time::realtimeSinceStartup());
}

void QuorixAdsSdk::InitAds() {
    InitAds(nullptr);
}

void QuorixAdsSdk::InitAds(std::unique_ptr<IAdsManager> adsManager) {
    Engine::Log::Info("QuorixAdsSdk Init");
    // A torn-down world (Engine::Shutdown) has no adapter until the next InitAds.
    static const bool s_hooked = [] {
        // Runs inside a static initialiser, so calling InitAds again does not add a second hook.
        Engine::Engine::AddShutdownHook([] {
            s_adsManager.reset();
            s_lastTimeShowInter = 0.f;
            _isRemoveAds = false;
        });
        return true;
    }();
    (void)s_hooked;
    // Zero makes the first interstitial gap count from start-up: with a gap of 40 s, a request at
    // 25 s is refused.
    s_lastTimeShowInter = 0.f;
    // Creating the network's adapter starts the network.
    s_adsManager = adsManager ? std::move(adsManager) : std::make_unique<AdsNetwork>();
    Engine::GameObject* appOpen = Engine::GameObject::Create(QuorixAppOpenManager::kObjectName);
    appOpen->AddComponent<QuorixAppOpenManager>();
    // The object's component holds the pause listener, which has to survive scene changes for
    // resumes to keep showing ads.
    Engine::SceneManager::DontDestroyOnLoad(appOpen);
}

void QuorixAdsSdk::SetRemoveAds(bool removeAds) {
    _isRemoveAds = removeAds;
}

void QuorixAdsSdk::BindRemoveAds(Framework::QValue<bool>& removeAdsFlag) {
    // Copied by hand first, because the subscription only reports later changes.
    SetRemoveAds(removeAdsFlag.value());
    removeAdsFlag.eventValueChanged.Subscribe(&RemoveAdsFlag_EventValueChanged);
}

void QuorixAdsSdk::RemoveAdsFlag_EventValueChanged(const bool& removeAds) {
    SetRemoveAds(removeAds);
}

bool QuorixAdsSdk::ShowInterstitial(std::string_view placement, const KeyValues& parameters) {
    // Tested before the remove-ads flag, so free ads report success even when that flag is set;
    // nothing is logged or stamped.
    if (FreeAds()) return true;
    if (_isRemoveAds) return false;
    if (!IsInterstitialOKToShow()) return false;
    if (!IsInterstitialReady() || RemoteConfig::CONFIG().IsBlockAds(placement)) return false;
    QuorixSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, placement, parameters);
    s_lastTimeShowInter = Now();
    // The close overwrites the show stamp, so the gap runs from the close: shown at 100 s and
    // closed at 130 s with a gap of 40 s, the next may come at 170 s.
    s_adsManager->ShowInterstitial([] { s_lastTimeShowInter = Now(); });
    return true;
}

// Checks pacing only, in two steps: the time since first launch, then the gap since the last
// full-screen ad. Both limits are inclusive: with a gap of 40 s, 39.5 s is refused and 40 s
// passes.
bool QuorixAdsSdk::IsInterstitialOKToShow() {
    const RemoteConfig& config = RemoteConfig::CONFIG();
    if (config.GetTimeStartToShowInterstitial() > SecondsSinceFirstOpen()) return false;
    const float gap = config.GetTimeBetweenShowInterstitial();
    const float since = Now() - s_lastTimeShowInter;
    if (gap > since) {
        Engine::Log::Info("Interstitial not show: Time diff to last interstitial show time is not enough " +
                          Text(since) + "s");
        return false;
    }
    return true;
}

// Takes no placement and so cannot consult the block list: after a true here, ShowInterstitial may
// still refuse a blocked placement.
bool QuorixAdsSdk::CheckNeedShowInterstitial() {
    return !FreeAds() && IsInterstitialOKToShow() && !_isRemoveAds && IsInterstitialReady();
}

bool QuorixAdsSdk::IsInterstitialReady() {
    return s_adsManager && s_adsManager->IsInterstitialReady();
}

bool QuorixAdsSdk::IsRewardedReady() {
    return s_adsManager && s_adsManager->IsRewardedReady();
}

// The early exits answer the caller directly, without a log record or a stamp. Otherwise SHOW is
// logged first, and RewardedFinished later logs COMPLETE or FAIL with the same placement and
// parameters.
void QuorixAdsSdk::ShowRewarded(std::function<void(bool)> onReward, std::string_view placement,
                                const KeyValues& parameters) {
    if (FreeAds()) {
        if (onReward) onReward(true);
        return;
    }
    if (!IsRewardedReady()) {
        if (onReward) onReward(false);
        return;
    }
    QuorixSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, placement, parameters);
    s_lastTimeShowInter = Now();
    // Shared by the two outcomes, of which the adapter calls exactly one.
    auto show = std::make_shared<RewardedShow>(RewardedShow{std::move(onReward), std::string(placement), parameters});
    // Both closures hold the same record, which keeps the callback, placement and parameters alive
    // after this method has returned.
    s_adsManager->ShowRewarded([show](bool success) { RewardedFinished(*show, success); },
                               [show] {
                                   // The player saw no ad: told as when none is ready.
                                   UINotificationText::Push(kNoAdsMessage);
                                   RewardedFinished(*show, false);
                               });
}

void QuorixAdsSdk::RewardedFinished(const RewardedShow& show, bool success) {
    QuorixSdk::LogAds(GameLoggerAdsType::REWARDED, success ? GameLoggerAdsState::COMPLETE : GameLoggerAdsState::FAIL,
                      show.placement, show.parameters);
    if (show.onReward) show.onReward(success);
    // Stamped after the callback, so time spent granting the reward does not count towards the
    // next gap.
    s_lastTimeShowInter = Now();
}

void QuorixAdsSdk::ShowAppOpen(std::function<void()> actionComplete) {
    // Captures by reference, so it serves only the exits that come before actionComplete is moved
    // into the adapter's callback.
    const auto complete = [&actionComplete] {
        if (actionComplete) actionComplete();
    };
    if (RemoteConfig::CONFIG().GetTimeStartToShowAppOpen() > SecondsSinceFirstOpen()) return complete();
    Engine::Log::Info("s_lastTimeShowInter=" + Text(s_lastTimeShowInter));
    const float since = Now() - s_lastTimeShowInter;
    if (s_lastTimeShowInter > kAppOpenGraceSeconds && since < kAppOpenGapSeconds) {
        Engine::Log::Info("AppOpen not show: Time diff to last interstitial show time is not enough " +
                          Text(since) + "s");
        return complete();
    }
    s_lastTimeShowInter = Now();
    if (!s_adsManager) return;
    s_adsManager->ShowAppOpen([actionComplete = std::move(actionComplete)] {
        if (actionComplete) actionComplete();
        s_lastTimeShowInter = Now();
    });
}

bool QuorixAdsSdk::IsBannerOKToShow() {
    return !_isRemoveAds && !(RemoteConfig::CONFIG().GetTimeStartToShowBanner() > SecondsSinceFirstOpen());
}

void QuorixAdsSdk::ShowBanner(AdsBannerPosition position) {
    if (FreeAds() || !IsBannerOKToShow() || !s_adsManager) return;
    // The position goes first because the adapter's ShowBanner acts on the banner chosen last.
    s_adsManager->SetBannerPosition(position);
    s_adsManager->ShowBanner();
}

void QuorixAdsSdk::HideBanner() {
    if (s_adsManager) s_adsManager->HideBanner();
}

void QuorixAdsSdk::SetBannerPosition(AdsBannerPosition position) {
    if (s_adsManager) s_adsManager->SetBannerPosition(position);
}

Engine::Vector2 QuorixAdsSdk::GetBannerSize() {
    return s_adsManager ? s_adsManager->GetBannerSize() : Engine::Vector2{1.f, 1.f};
}

}  // namespace Quorix::Sdk
