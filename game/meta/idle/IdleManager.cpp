/*
 * Feeds the home screen with wanderers from a routine that tops the count up to its limit, and
 * serves the edge points they walk between. Each spawn hooks the wanderer's death event, which
 * lowers the count and lets the routine send another. The idle-clean event stops the routine.
 */
#include "game/meta/idle/IdleManager.h"

#include <algorithm>

#include "framework/events/StaticBus.h"
#include "game/core/events/battle/EventBattleIdleClean.h"
#include "game/meta/idle/IdleCharacter.h"
#include "game/meta/idle/IdleCharacterPool.h"

namespace Game {

using Quorix::Framework::StaticBus;

namespace {
// The getters return references, so the empty fallback has to outlive the call.
const IdleManager::Points kNone;
}  // namespace

const IdleManager::Points& IdleManager::topPoints() { return s_instance ? s_instance->_topPoints : kNone; }
const IdleManager::Points& IdleManager::bottomPoints() { return s_instance ? s_instance->_bottomPoints : kNone; }
const IdleManager::Points& IdleManager::leftPoints() { return s_instance ? s_instance->_leftPoints : kNone; }
const IdleManager::Points& IdleManager::rightPoints() { return s_instance ? s_instance->_rightPoints : kNone; }

void IdleManager::Awake() {
    s_instance = this;
    StaticBus<EventBattleIdleClean>::Subscribe(this, &IdleManager::StaticBus_BattleIdleClean);
}

void IdleManager::OnDestroy() {
    StaticBus<EventBattleIdleClean>::Unsubscribe(this, &IdleManager::StaticBus_BattleIdleClean);
}

void IdleManager::Start() { _c = StartRoutine(Spawn()); }

Engine::Routine IdleManager::Spawn() {
    // The pool may wake after this manager starts, so spawning waits for it.
    co_await Engine::WaitUntil([] { return IdleCharacterPool::hasInstance(); });
    for (;;) {
        if (_count < _idleCount) {
            if (IdleCharacter* character = IdleCharacterPool::Get()) {
                // A reused wanderer still carries the listener of its last run; left in place, one
                // death would lower the count twice.
                character->ClearEvent();
                character->eventIdleCharacterDie.Add([this] { OnIdleCharacterDie(); });
                character->Construct();
                ++_count;
                co_await Engine::WaitSeconds{_spawnDelay};
            }
        }
        // Yields on every pass. Without it the loop would spin inside one frame when the count is
        // full or the pool gives nothing.
        co_await Engine::NextFrame{};
    }
}

void IdleManager::OnIdleCharacterDie() { _count = std::max(0, _count - 1); }

void IdleManager::StaticBus_BattleIdleClean(const EventBattleIdleClean&) { StopRoutine(_c); }

}  // namespace Game
