/*
 * Answers a won battle with a timed sequence that takes effects from the shared pool and puts them
 * at random points on a slanted line. Awake opens the event subscription and OnDestroy closes it,
 * while Start fills the pool ahead of time. The sequence is the only running state: each of its
 * callbacks places one effect.
 */
#include "game/economy/result/BattleResultVfx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/events/StaticBus.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/pool/GamePool.h"
#include "game/core/pool/GamePoolItem.h"

namespace Game {

using Quorix::Framework::StaticBus;

void BattleResultVfx::Awake() {
    StaticBus<EventBattleResult>::Subscribe(this, &BattleResultVfx::StaticBus_BattleResult);
}

void BattleResultVfx::Start() {
    GamePool::PreWarm(_effect, _count);
    Engine::Transform* self = cachedTransform();
    self->ReserveChildren(self->childCount() + _count);
}

void BattleResultVfx::OnDestroy() {
    StaticBus<EventBattleResult>::Unsubscribe(this, &BattleResultVfx::StaticBus_BattleResult);
    _sequence.Kill();
}

void BattleResultVfx::StaticBus_BattleResult(const EventBattleResult& e) {
    if (!e.isWin()) return;
    // A second win restarts the burst: spawns still pending from the first are dropped.
    _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    // With the default values the five spawns come at 0.5, 0.7, 0.9, 1.1 and 1.3 seconds, and the
    // last interval keeps the sequence active until 1.5.
    _sequence.AppendInterval(_delayStart);
    for (int i = 0; i < _count; ++i) {
        _sequence.AppendCallback([this] { SpawnEffect(); });
        _sequence.AppendInterval(_delayBetween);
    }
    _sequence.SetLink(*this);
}

void BattleResultVfx::SpawnEffect() {
    GamePoolItem* item = GamePool::GetItem(_effect);
    if (!item) return;
    Engine::Transform* effect = item->transform();
    Engine::Transform* self = cachedTransform();
    if (effect->parent() != self) effect->SetParent(self, false);
    // One t for both axes: the effects fall along the rectangle's diagonal.
    const float t = Engine::Random::value();
    const Engine::Vector3 origin = self->position();
    effect->SetPosition({origin.x + _rect.x + t * _rect.width, origin.y + _rect.y + t * _rect.height, 0.f});
}

}  // namespace Game
