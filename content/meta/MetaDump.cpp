/*
 * Publishes the state of the daily reward, the gift box and the encyclopedia as JSON sections of
 * the automation dump. Awake registers one callback per section and keeps the handles, and
 * OnDestroy uses them to take the sections out again. The callbacks capture nothing and look up
 * the game state each time they run.
 */
#include "content/meta/MetaDump.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationDump.h"
#include "engine/core/SceneManager.h"
#include "game/meta/encyclopedia/EncyclopediaItem.h"
#include "game/meta/encyclopedia/EncyclopediaPopup.h"
#include "game/meta/box/Box.h"
#include "game/meta/box/BoxCountTime.h"
#include "game/meta/daily/DailyReward.h"

namespace Content {

void MetaDump::Awake() {
    _dailyRewardSection = Engine::AutomationDump::AddSection("dailyReward", [] {
        using Game::DailyReward;
        // Rounded up below, so 0.2 seconds left reads as 1 and 0 is not reported while time
        // remains; a negative remainder is clamped to 0.
        const float remain = DailyReward::GetTimeRemain();
        return nlohmann::json{{"index", DailyReward::index()},
                              {"ready", !DailyReward::isFinished() && remain <= 0.f},
                              {"secondsLeft", std::max(0, int(std::ceil(remain)))}};
    });

    _giftBoxSection = Engine::AutomationDump::AddSection("giftBox", [] {
        using Game::BoxCountTime;
        // The existence check comes first, so Instance() is called only when there is one;
        // otherwise the section's value is JSON null.
        const BoxCountTime* count = BoxCountTime::hasInstance() ? BoxCountTime::Instance() : nullptr;
        if (!count) return nlohmann::json();
        // countNumber counts what is left, so the opened boxes are the bundle size minus it. With
        // none left, ready is false and the seconds are 0, whatever the timer holds.
        return nlohmann::json{{"opened", Game::Box::s_bundleCount - count->countNumber},
                              {"ready", count->countNumber > 0 && count->timeCountDown <= 0},
                              {"secondsLeft", count->countNumber > 0 ? std::max(0, count->timeCountDown) : 0}};
    });
    _encyclopediaSection = Engine::AutomationDump::AddSection("encyclopedia", [] {
        const auto* popup = Engine::SceneManager::FindObjectOfType<Game::EncyclopediaPopup>();
        // Null means that no popup was found, while an empty array means a popup without entries.
        if (!popup) return nlohmann::json();
        nlohmann::json entries = nlohmann::json::array();
        // An entry's reference may no longer resolve to an object; such entries are skipped.
        for (const Engine::Ref<Game::EncyclopediaItem>& entry : popup->items())
            if (const Game::EncyclopediaItem* item = entry.get())
                entries.push_back({{"id", item->id()},
                                   {"unlocked", item->unlocked()},
                                   {"shown", item->characterType() == popup->tab()}});
        return entries;
    });
}

// Each handle from Awake is released here, so the callbacks do not stay registered after this
// component is gone.
void MetaDump::OnDestroy() {
    Engine::AutomationDump::RemoveSection(_dailyRewardSection);
    Engine::AutomationDump::RemoveSection(_giftBoxSection);
    Engine::AutomationDump::RemoveSection(_encyclopediaSection);
}

}  // namespace Content
