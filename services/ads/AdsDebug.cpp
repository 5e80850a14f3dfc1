/*
 * Logs requests and finishes interstitials and rewarded ads synchronously, so a caller's callback
 * has already run when the show call returns.
 */
#include "services/ads/AdsDebug.h"

#include "engine/core/Log.h"

namespace Quorix::Sdk {

void AdsDebug::ShowInterstitial(std::function<void()> onClosed) {
    Engine::Log::Info("Ads: Show interstitial called");
    if (onClosed) onClosed();
}

// The display-failure callback stays unnamed because this path ends in success.
void AdsDebug::ShowRewarded(std::function<void(bool)> onRewarded, std::function<void()>) {
    Engine::Log::Info("Ads: Show reward called");
    if (onRewarded) onRewarded(true);
}

void AdsDebug::ShowBanner() {
    Engine::Log::Info("Ads: Show banner called");
}

void AdsDebug::HideBanner() {
    Engine::Log::Info("Ads: Hide banner called");
}

}  // namespace Quorix::Sdk
