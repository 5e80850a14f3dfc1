#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace Quorix::Framework {
class UIPopupBehaviour;
}

namespace Game {

// The game scene's start: asks for the banner, then opens the daily reward when one is ready, or
// else the rating question at the configured levels, at most one popup per scene start.
class GameStart : public Engine::Component {
public:
    // Authored in the scene: the two popup templates.
    void SetPopups(std::string dailyReward, std::string rating) {
        _popupDailyReward = std::move(dailyReward);
        _popupRating = std::move(rating);
    }

    // True when it opened the daily reward: not finished, from the minimum level, and ready.
    bool CheckDailyReward();
    // True when it opened the rating popup: not rated, a listed level, not offered at this index yet.
    bool CheckRating();

protected:
    void Start() override;

private:
    std::string _popupDailyReward;
    std::string _popupRating;
};

}  // namespace Game
