#pragma once

#include "framework/events/EventList.h"

namespace Quorix::Sdk {

// What the ads layer needs from the game, which it cannot include: the level being played and the
// mission step a watched ad counts for. The layer that sees both binds them at start-up.
class AdsGameLink {
public:
    AdsGameLink() = delete;

    // Zero-based index of the current level; 0 until bound.
    static int levelIndex() { return s_levelIndex ? s_levelIndex() : 0; }
    static void BindLevelIndex(int (*levelIndex)()) { s_levelIndex = levelIndex; }

    // Raised once for each rewarded ad that pays (or reward given without an ad because the placement
    // is not enabled yet), by AdsHelper::ShowRewarded, which every rewarded request of the game passes
    // through: the rewarded-ad buttons and the game's direct requests (AdsRewardLink) alike.
    static constinit inline Framework::EventList<> eventAdWatched;

private:
    static inline int (*s_levelIndex)() = nullptr;
};

}  // namespace Quorix::Sdk
