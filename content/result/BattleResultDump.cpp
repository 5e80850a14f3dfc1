/*
 * Publishes the wheel's state to the automation dump: Awake adds a section and keeps its id, and
 * OnDestroy removes the section by that id.
 */
#include "content/result/BattleResultDump.h"

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/economy/result/BattleResultSpin.h"
#include "game/economy/result/BattleResultSpinWheel.h"

namespace Content {

void BattleResultDump::Awake() {
    // The spin is looked up once, so it must be on this object before Awake runs.
    _section = Engine::AutomationDump::AddSection(
        "wheel", [spin = Engine::Ref<Game::BattleResultSpin>(gameObject()->GetComponent<Game::BattleResultSpin>())] {
            Game::BattleResultSpin* live = spin.get();
            Game::BattleResultSpinWheel* wheel = live ? live->wheel() : nullptr;
            // Without a spin or wheel the section is JSON null.
            if (!wheel) return nlohmann::json();
            return nlohmann::json{{"index", wheel->GetSplitIndex()},
                                  {"multiplier", wheel->GetCurrentMultiple()},
                                  {"reward", live->rewardAds()}};
        });
}

void BattleResultDump::OnDestroy() {
    Engine::AutomationDump::RemoveSection(_section);
}

}  // namespace Content
