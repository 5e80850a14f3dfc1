/*
 * Turns booster events into flying objects: each launch builds an object from a template, checks
 * that it carries the expected component, places or aims it and hands over control. Nothing is
 * kept afterwards, since the rocket and the wave destroy themselves, so several may be under way
 * at once.
 */
#include "game/battle/booster/RocketBullseye.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "framework/events/StaticBus.h"
#include "game/battle/booster/ClusterAim.h"
#include "game/battle/booster/KnockBackInstance.h"
#include "game/battle/booster/Rocket.h"
#include "game/battle/roster/CharacterBattleManager.h"

namespace Game {

using Quorix::Framework::StaticBus;

void RocketBullseye::Awake() { StaticBus<EventBoosterActive>::Subscribe(this, &RocketBullseye::StaticBus_BoosterActive); }

void RocketBullseye::OnDestroy() {
    // Pairs with the subscription in Awake; the bus must not keep a handler for a destroyed
    // component.
    StaticBus<EventBoosterActive>::Unsubscribe(this, &RocketBullseye::StaticBus_BoosterActive);
}

Engine::Vector3 RocketBullseye::AimPoint() {
    return ClusterAim::Pick(CharacterBattleManager::Enemies(), s_pairDistance, s_noEnemyAim);
}

void RocketBullseye::StaticBus_BoosterActive(const EventBoosterActive& e) {
    // Other booster types launch nothing here.
    if (e.type() == BoosterType::Rocket) LaunchRocket();
    if (e.type() == BoosterType::KnockBack) LaunchKnockBack();
}

void RocketBullseye::LaunchRocket() {
    Engine::GameObject* object = Engine::Templates::Instantiate(_rocketTemplate);
    Rocket* rocket = object ? object->GetComponent<Rocket>() : nullptr;
    if (!rocket) {
        Engine::Log::Error("RocketBullseye: template '" + _rocketTemplate + "' builds no Rocket; no rocket flies");
        // The object may exist without a Rocket on it; nothing else would remove it then, as only
        // a Rocket ends its own flight.
        if (object) Engine::GameObject::Destroy(object);
        return;
    }
    // The aim is worked out once, from where the enemies stand at this moment.
    rocket->Launch(AimPoint());
}

void RocketBullseye::LaunchKnockBack() {
    Engine::GameObject* object = Engine::Templates::Instantiate(_knockBackTemplate);
    KnockBackInstance* wave = object ? object->GetComponent<KnockBackInstance>() : nullptr;
    if (!wave) {
        Engine::Log::Error("RocketBullseye: template '" + _knockBackTemplate +
                           "' builds no KnockBackInstance; no wave sweeps");
        if (object) Engine::GameObject::Destroy(object);
        return;
    }
    // Has to precede Launch, because the sweep starts from where the wave stands. Without a start
    // point the wave sweeps from where its template put it.
    if (Engine::Transform* start = _startPoint.get()) wave->cachedTransform()->SetPosition(start->position());
    wave->Launch(s_knockBackEnd);
}

}  // namespace Game
