/*
 * Decides which popup, if any, greets the player at scene start. The daily reward goes first, and
 * the rating is checked only when that popup was not created.
 */
#include "game/meta/home/GameStart.h"

#include <algorithm>

#include "framework/popup/UIPopupHelper.h"
#include "game/core/ads/AdsBannerLink.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataMaster.h"
#include "game/core/registry/FactoryConfig.h"
#include "game/meta/daily/DailyReward.h"

namespace Game {

void GameStart::Start() {
    AdsBannerLink::ShowBanner();
    if (CheckDailyReward()) return;
    CheckRating();
}

bool GameStart::CheckDailyReward() {
    if (DailyReward::isFinished()) return false;
    // The index counts from zero, so index 4 is level 5; a minimum level of 5 lets it through.
    if (DataBattle::index().value() + 1 < FactoryConfig::dailyRewardLevelMin()) return false;
    if (!DailyReward::IsReadyToClaim()) return false;
    return Quorix::Framework::UIPopupHelper::Create(_popupDailyReward) != nullptr;
}

bool GameStart::CheckRating() {
    if (DataMaster::ratingDone()) return false;
    const int levelIndex = DataBattle::index().value();
    // Offered at most once per level index.
    if (DataMaster::ratingLevelIndex() >= levelIndex) return false;
    const std::vector<int>& levels = FactoryConfig::ratingLevel();
    if (std::find(levels.begin(), levels.end(), levelIndex + 1) == levels.end()) return false;
    // With level 5 listed, index 4 is stored here, and a later start at the same index stops at
    // the check above; the next offer needs a higher, listed level.
    DataMaster::SetRatingLevelIndex(std::max(DataMaster::ratingLevelIndex(), levelIndex));
    return Quorix::Framework::UIPopupHelper::Create(_popupRating) != nullptr;
}

}  // namespace Game
