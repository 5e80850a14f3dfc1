#pragma once

#include "engine/core/Component.h"

namespace Content {

// Adds the meta features to the automation dump while the game scene is up: "dailyReward" (`index`,
// `ready`, `secondsLeft`), "giftBox" (openings this run `opened`, `ready`, `secondsLeft`) and, while the encyclopedia is open, "encyclopedia": its entries in list
// order (`id`, `unlocked`, and whether the entry is under the shown tab, `shown`).
class MetaDump final : public Engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _dailyRewardSection = 0;
    int _giftBoxSection = 0;
    int _encyclopediaSection = 0;
};

}  // namespace Content
