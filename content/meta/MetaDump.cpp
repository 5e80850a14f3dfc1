#include "content/meta/MetaDump.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationDump.h"
#include "game/meta/daily/DailyReward.h"

namespace Content {

void MetaDump::Awake() {
    _dailyRewardSection = Engine::AutomationDump::AddSection("dailyReward", [] {
        using Game::DailyReward;
        const float remain = DailyReward::GetTimeRemain();
        return nlohmann::json{{"index", DailyReward::index()},
                              {"ready", !DailyReward::isFinished() && remain <= 0.f},
                              {"secondsLeft", std::max(0, int(std::ceil(remain)))}};
    });
}

void MetaDump::OnDestroy() { Engine::AutomationDump::RemoveSection(_dailyRewardSection); }

}  // namespace Content
