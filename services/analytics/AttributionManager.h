#pragma once

#include "platform/ads/AdInfo.h"

namespace Quorix::Sdk {

// The game's side of the attribution service: started by the service boot with the configured app
// token, then one tracked event per interstitial show, rewarded show and rewarded completion, and a
// revenue record per paid ad impression. Before a successful Init nothing is tracked.
class AttributionManager {
public:
    AttributionManager() = delete;

    // False, with an error logged, when the app token or an event token is missing from the service
    // configuration: the boot stops there.
    [[nodiscard]] static bool Init();
    static void ShowInterstitial();
    static void ShowRewarded();
    static void CompleteRewarded();
    static void AdRevenue(const Platform::AdInfo& info);
};

}  // namespace Quorix::Sdk
