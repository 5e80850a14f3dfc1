#include "game/economy/milestone/BattleMinestone.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/events/StaticBus.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/economy/milestone/IBattleProgress.h"

namespace Game {

using Quorix::Framework::StaticBus;

void BattleMinestone::Awake() {
    StaticBus<EventBattleStart>::Subscribe(this, &BattleMinestone::StaticBus_BattleStart);
}

void BattleMinestone::OnDestroy() {
    StaticBus<EventBattleStart>::Unsubscribe(this, &BattleMinestone::StaticBus_BattleStart);
}

void BattleMinestone::StaticBus_BattleStart(const EventBattleStart&) {
    if (!_progress) {
        Engine::Log::Error("BattleMinestone: '" + name() + "' has no battle progress");
        return;
    }
    // The template holds a bar for every wave count the tables use; a level past them is a data
    // error, which keeps the bars as they are.
    const int waves = _progress->waveCount();
    if (waves < 1 || waves > int(_milestones.size())) {
        Engine::Log::Error("BattleMinestone: no wave bar for " + std::to_string(waves) + " waves");
        return;
    }
    if (Engine::GameObject* bar = _milestones[std::size_t(waves - 1)].get()) bar->SetActive(true);
}

}  // namespace Game
