#include "services/ads/game/AdsHelper.h"

#include <utility>

#include "services/ads/QuorixAdsSdk.h"
#include "services/ads/game/AdsGameLink.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteServiceManager.h"
#include "services/ui/UINotificationText.h"

namespace Quorix::Sdk {

void AdsHelper::RuntimeInit() {
    static const bool s_subscribed = [] {
        RemoteServiceManager::eventRemoteConfigLoaded.Subscribe(
            &RemoteServiceManager_EventRemoteConfigLoaded);
        return true;
    }();
    (void)s_subscribed;
}

void AdsHelper::RemoteServiceManager_EventRemoteConfigLoaded() {
    _adsRewardConfig.clear();
    const std::optional<AdsRewardConfig>& remote = RemoteConfig::CONFIG().adsRewardConfig;
    if (!remote) return;
    for (const AdsRewardConfig::Config& entry : remote->configs) {
        const std::optional<AdsRewardPlacement> placement = kAdsRewardPlacementNames.Parse(entry.placement);
        if (!placement || !_adsRewardConfig.emplace(*placement, entry).second) return;
    }
}

bool AdsHelper::IsAdsPlacementEnabled(AdsRewardPlacement placement) {
    auto it = _adsRewardConfig.find(placement);
    return it == _adsRewardConfig.end() || AdsGameLink::levelIndex() + 1 >= it->second.minLevel;
}

void AdsHelper::ShowBanner() {
    QuorixAdsSdk::ShowBanner(AdsBannerPosition::Bottom);
}

void AdsHelper::ShowInterstitial(AdsInterPlacement placement) {
    ShowInterstitial(kAdsInterPlacementNames.TextOf(placement));
}

void AdsHelper::ShowInterstitial(std::string_view placement) {
    QuorixAdsSdk::ShowInterstitial(placement, {});
}

void AdsHelper::ShowRewarded(std::function<void(bool)> onReward, AdsRewardPlacement placement) {
    // Every rewarded ad of the game comes through here, so this is the one place a paid one counts
    // as a watched ad (the missions' Watch_Ads), before its caller grants the reward. A grant
    // through a placement that is not enabled yet counts too; a failed or closed-early ad does not.
    auto report = [onReward = std::move(onReward)](bool isRewarded) {
        if (isRewarded) AdsGameLink::eventAdWatched.Invoke();
        if (onReward) onReward(isRewarded);
    };
    if (!IsAdsPlacementEnabled(placement)) {
        report(true);
        return;
    }
    if (QuorixAdsSdk::IsRewardedReady()) {
        QuorixAdsSdk::ShowRewarded(std::move(report), kAdsRewardPlacementNames.TextOf(placement), {});
        return;
    }
    UINotificationText::Push(QuorixAdsSdk::kNoAdsMessage);
    report(false);
}

}  // namespace Quorix::Sdk
