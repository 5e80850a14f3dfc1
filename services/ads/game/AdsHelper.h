#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "services/ads/config/AdsRewardConfig.h"
#include "services/ads/game/AdsInterPlacement.h"
#include "services/ads/game/AdsRewardPlacement.h"

namespace Quorix::Sdk {

// The game's way to ads: placements by enumeration, and rewarded placements that only show an ad
// from the level remote configuration names (before it the reward is granted without one).
class AdsHelper {
public:
    AdsHelper() = delete;

    // Start-up hook: follows remote configuration loads from now on. Once per process.
    static void RuntimeInit();

    static void ShowBanner();
    static void ShowInterstitial(AdsInterPlacement placement);
    static void ShowInterstitial(std::string_view placement);
    // onReward(true) at once for a placement that is not enabled yet; without a ready ad, or when
    // the ad fails to display, a toast says so and onReward(false) follows.
    static void ShowRewarded(std::function<void(bool)> onReward, AdsRewardPlacement placement);
    static bool IsAdsPlacementEnabled(AdsRewardPlacement placement);

private:
    // Rebuilds the placement map from the remote list, in order, stopping silently at the first
    // entry it cannot take (no list, a name that is no member, a placement given twice).
    static void RemoteServiceManager_EventRemoteConfigLoaded();

    static inline std::map<AdsRewardPlacement, AdsRewardConfig::Config> _adsRewardConfig;
};

}  // namespace Quorix::Sdk
