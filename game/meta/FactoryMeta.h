#pragma once

#include <vector>

#include "game/core/registry/GameAsset.h"
#include "game/meta/daily/DailyRewardConfig.h"

namespace Game {

// Authored content of the meta features: the daily reward's steps and the levels after which the
// home screen reveals each meta button.
class FactoryMeta final : public GameAsset<FactoryMeta> {
public:
    // One per day, in order.
    static const std::vector<DailyRewardConfig>& dailyRewardConfigs() { return asset()._dailyRewardConfigs; }
    // One-based level numbers that must be behind the player before a home button shows.
    static int levelDailyReward() { return asset()._levelDailyReward; }
    static int levelGiftBox() { return asset()._levelGiftBox; }
    static int levelEncyclopedia() { return asset()._levelEncyclopedia; }

    template <class V>
    void Fields(V& v) {
        v("_dailyRewardConfigs", _dailyRewardConfigs);
        v("_levelDailyReward", _levelDailyReward);
        v("_levelGiftBox", _levelGiftBox);
        v("_levelEncyclopedia", _levelEncyclopedia);
    }

    template <class L>
    static void Limits(L& l) {
        l("_levelDailyReward", &FactoryMeta::_levelDailyReward, 0, 100000);
        l("_levelGiftBox", &FactoryMeta::_levelGiftBox, 0, 100000);
        l("_levelEncyclopedia", &FactoryMeta::_levelEncyclopedia, 0, 100000);
    }

private:
    std::vector<DailyRewardConfig> _dailyRewardConfigs;
    int _levelDailyReward = 2;
    int _levelGiftBox = 2;
    int _levelEncyclopedia = 1;
};

}  // namespace Game
