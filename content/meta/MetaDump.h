#pragma once

#include "engine/core/Component.h"

namespace Content {

// Adds the meta features to the automation dump while the game scene is up: "dailyReward" (`index`,
// `ready`, `secondsLeft`).
class MetaDump final : public Engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _dailyRewardSection = 0;
};

}  // namespace Content
