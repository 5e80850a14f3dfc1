#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "framework/events/EventList.h"
#include "framework/fsm/StateMachine.h"
#include "game/battle/state/CharacterState.h"
#include "game/battle/state/states/CharacterStateAttack.h"
#include "game/battle/state/states/CharacterStateChase.h"
#include "game/battle/state/states/CharacterStateDie.h"
#include "game/battle/state/states/CharacterStateIce.h"
#include "game/battle/state/states/CharacterStateIdle.h"
#include "game/battle/state/states/CharacterStateWin.h"

namespace Game {

class Character;

// A unit's state machine: Idle, Chase, Attack, Die, Win and Ice, ticked every frame. Built once by
// the unit when it is created; pooling keeps it.
class CharacterStateManager final : public Quorix::Framework::CachedComponent {
public:
    // `enemySpawnItem`: pool item of the enemy born where this unit dies as an enemy; empty for none.
    explicit CharacterStateManager(std::string enemySpawnItem = {}) : _enemySpawnItem(std::move(enemySpawnItem)) {}

    // Builds and wires the states and enters Idle.
    void Init(Character& character);

    void StartIdle() { Change(CharacterState::Idle); }
    void StartChase() { Change(CharacterState::Chase); }
    void StartAttack() { Change(CharacterState::Attack); }
    // Also stops a running freeze, which must not revive the dead.
    void StartDie();
    // Nothing for a dying unit.
    void StartWin();
    // Nothing for a dying unit; otherwise frozen for `time` seconds (a running freeze starts over),
    // then back to Chase.
    void StartIce(float time);
    void SetEnabled(bool enabled) { Component::SetEnabled(enabled); }

    // Idle before Init.
    CharacterState currentState() const;
    const std::string& enemySpawnItem() const { return _enemySpawnItem; }
    bool isFrozen() const { return _freeze.IsActive(); }
    // The Attack state's target; nullptr when it has none.
    Character* attackTarget() const { return _attack ? _attack->target() : nullptr; }

    Quorix::Framework::EventList<CharacterState> OnStateChanged;

protected:
    void Update() override;
    void OnDisable() override { _freeze.Kill(); }
    void OnDestroy() override { _freeze.Kill(); }

private:
    void Change(CharacterState state);
    void StateMachine_OnStateChanged();

    std::string _enemySpawnItem;
    Quorix::Framework::StateMachine<CharacterState> _stateMachine;
    Character* _character = nullptr;
    CharacterState _currentState = CharacterState::Idle;
    std::unique_ptr<CharacterStateIdle> _idle;
    std::unique_ptr<CharacterStateChase> _chase;
    std::unique_ptr<CharacterStateAttack> _attack;
    std::unique_ptr<CharacterStateWin> _win;
    std::unique_ptr<CharacterStateIce> _ice;
    std::unique_ptr<CharacterStateDie> _die;
    Engine::Tween _freeze;
};

}  // namespace Game
