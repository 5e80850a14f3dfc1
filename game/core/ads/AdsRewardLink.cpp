/*
 * Passes a rewarded-ad request to the bound function, or turns it down when none is bound.
 */
#include "game/core/ads/AdsRewardLink.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Game {

void AdsRewardLink::ShowRewarded(int placement, RewardCallback onReward) {
    if (s_show) {
        s_show(placement, std::move(onReward));
        return;
    }
    Engine::Log::Warning("AdsRewardLink: no rewarded ads bound for placement " + std::to_string(placement));
    // Calling an empty std::function would throw.
    if (onReward) onReward(false);
}

}  // namespace Game
