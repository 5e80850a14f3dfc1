/*
 * Keeps the scene's battle state and answers static questions about it through the live component.
 * The battle-start event moves the state to Started; without a live component the reads fall back
 * to None, false or nullptr.
 */
#include "game/core/boot/GameManager.h"

#include "framework/events/StaticBus.h"

namespace Game {

using Quorix::Framework::StaticBus;

void GameManager::Awake() {
    s_instance = this;
    StaticBus<EventBattleStart>::Subscribe(this, &GameManager::StaticBus_BattleStart);
}

void GameManager::OnDestroy() {
    StaticBus<EventBattleStart>::Unsubscribe(this, &GameManager::StaticBus_BattleStart);
}

void GameManager::StaticBus_BattleStart(const EventBattleStart&) {
    _state = GameState::Started;
}

GameState GameManager::state() {
    const GameManager* live = instance();
    return live ? live->_state : GameState::None;
}

void GameManager::SetState(GameState state) {
    if (GameManager* live = instance()) live->_state = state;
}

bool GameManager::useWaveConfig() {
    const GameManager* live = instance();
    return live && live->_useWaveConfig;
}

// A nullptr has two possible causes, no live manager or a scene that set no point, and callers
// cannot tell them apart.
Engine::Transform* GameManager::pumpkinBulletStart() {
    const GameManager* live = instance();
    return live ? live->_pumpkinBulletStart.get() : nullptr;
}

Engine::Transform* GameManager::BossPos() {
    const GameManager* live = instance();
    return live ? live->_bossPos.get() : nullptr;
}

}  // namespace Game
