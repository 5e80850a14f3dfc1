/*
 * Posts a healing event in a coroutine loop, first at once and then after each wait, until the
 * figure or the object itself is hidden; OnEnable stops the old loop before starting another, so
 * pulses never double.
 */
#include "game/battle/boss/CharacteSkillHealing.h"

#include "framework/events/StaticBus.h"
#include "game/core/events/battle/EventHealingEnemies.h"

namespace Game {

void CharacteSkillHealing::OnEnable() {
    StopRoutine(_routine);
    _routine = StartRoutine(Heal());
}

Engine::Routine CharacteSkillHealing::Heal() {
    for (;;) {
        const Engine::GameObject* figure = _renderObj.get();
        if (!figure || !figure->activeInHierarchy() || !cachedGameObject()->activeInHierarchy()) co_return;
        Quorix::Framework::StaticBus<EventHealingEnemies>::Post(EventHealingEnemies(_healingPerSecond));
        co_await Engine::WaitSeconds{_healingTime};
    }
}

}  // namespace Game
