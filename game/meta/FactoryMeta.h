#pragma once

#include <vector>

#include "game/core/registry/GameAsset.h"
#include "game/meta/box/BoxConfig.h"
#include "game/meta/daily/DailyRewardConfig.h"
#include "game/meta/gift/SpecialGiftConfig.h"

namespace Game {

// Authored content of the meta features: the daily reward's steps, the gift box's five bundles, the
// special gift's rewards and the levels after which the home screen reveals each meta button.
class FactoryMeta final : public GameAsset<FactoryMeta> {
public:
    // One per day, in order.
    static const std::vector<DailyRewardConfig>& dailyRewardConfigs() { return asset()._dailyRewardConfigs; }
    // In opening order.
    static const std::vector<BoxConfig>& boxConfigs() { return asset()._boxConfigs; }
    // In display order; each icon is a UI template name.
    static const std::vector<SpecialGiftConfig>& specialGiftConfigs() { return asset()._specialGiftConfigs; }
    // One-based level numbers that must be behind the player before a home button shows.
    static int levelDailyReward() { return asset()._levelDailyReward; }
    static int levelGiftBox() { return asset()._levelGiftBox; }
    static int levelEncyclopedia() { return asset()._levelEncyclopedia; }
    static int levelSpecialGift() { return asset()._levelSpecialGift; }
    static int levelShop() { return asset()._levelShop; }
    static int levelMission() { return asset()._levelMission; }

    template <class V>
    void Fields(V& v) {
        v("_dailyRewardConfigs", _dailyRewardConfigs);
        v("_boxConfigs", _boxConfigs);
        v("_specialGiftConfigs", _specialGiftConfigs);
        v("_levelDailyReward", _levelDailyReward);
        v("_levelGiftBox", _levelGiftBox);
        v("_levelEncyclopedia", _levelEncyclopedia);
        v("_levelSpecialGift", _levelSpecialGift);
        v("_levelShop", _levelShop);
        v("_levelMission", _levelMission);
    }

    template <class L>
    static void Limits(L& l) {
        l("_levelDailyReward", &FactoryMeta::_levelDailyReward, 0, 100000);
        l("_levelGiftBox", &FactoryMeta::_levelGiftBox, 0, 100000);
        l("_levelEncyclopedia", &FactoryMeta::_levelEncyclopedia, 0, 100000);
        l("_levelSpecialGift", &FactoryMeta::_levelSpecialGift, 0, 100000);
        l("_levelShop", &FactoryMeta::_levelShop, 0, 100000);
        l("_levelMission", &FactoryMeta::_levelMission, 0, 100000);
    }

private:
    std::vector<DailyRewardConfig> _dailyRewardConfigs;
    std::vector<BoxConfig> _boxConfigs;
    std::vector<SpecialGiftConfig> _specialGiftConfigs;
    int _levelDailyReward = 2;
    int _levelGiftBox = 2;
    int _levelEncyclopedia = 1;
    int _levelSpecialGift = 3;
    // Shown from the first level on.
    int _levelShop = 0;
    int _levelMission = 0;
};

}  // namespace Game
