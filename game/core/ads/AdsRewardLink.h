#pragma once

#include <functional>

namespace Game {

// Rewarded ads, as the game reaches them. The ads facade lives in the service layer, which the game
// cannot include; the layer that sees both binds it at start-up. Placements are the ads layer's
// placement numbers.
class AdsRewardLink {
public:
    using RewardCallback = std::function<void(bool isRewarded)>;
    using ShowFunction = void (*)(int placement, RewardCallback onReward);

    AdsRewardLink() = delete;

    static void Bind(ShowFunction show) { s_show = show; }
    static bool isBound() { return s_show != nullptr; }
    // Shows a rewarded ad and reports whether it was watched to the end. Without a binding nothing
    // is shown: a warning is logged and onReward(false) follows at once, so no reward goes out free.
    static void ShowRewarded(int placement, RewardCallback onReward);

private:
    static inline ShowFunction s_show = nullptr;
};

}  // namespace Game
