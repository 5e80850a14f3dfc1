/*
 * Owns one object per unit state and routes each change through a single state machine. The Start
 * methods request a state, the machine reports the change, and the handler copies it and passes it
 * on to outside listeners. Init has to come first: until then requests are ignored and the state
 * reads as Idle. The freeze is a delayed call that ends in Chase, so whatever overrides it has to
 * kill that call.
 */
#include "game/battle/state/CharacterStateManager.h"

#include "engine/tween/Tweens.h"
#include "game/battle/character/Character.h"

namespace Game {

void CharacterStateManager::Init(Character& character) {
    // A second Init changes nothing, so the states stay bound to the first unit and are registered
    // once.
    if (_character) return;
    _character = &character;
    _idle = std::make_unique<CharacterStateIdle>(character);
    _chase = std::make_unique<CharacterStateChase>(character);
    _attack = std::make_unique<CharacterStateAttack>(character);
    _win = std::make_unique<CharacterStateWin>(character);
    _ice = std::make_unique<CharacterStateIce>(character);
    _die = std::make_unique<CharacterStateDie>(character, _enemySpawnItem);
    // Subscribed before the first ChangeState below, so that entering Idle can be reported as
    // well.
    _stateMachine.OnStateChanged.Subscribe(this, &CharacterStateManager::StateMachine_OnStateChanged);
    // The booster and a boss's saw listen from their Start, which a pooled unit runs in a battle frame.
    OnStateChanged.Reserve(2);
    _stateMachine.AddState(CharacterState::Idle, *_idle);
    _stateMachine.AddState(CharacterState::Chase, *_chase);
    _stateMachine.AddState(CharacterState::Attack, *_attack);
    _stateMachine.AddState(CharacterState::Win, *_win);
    _stateMachine.AddState(CharacterState::Ice, *_ice);
    _stateMachine.AddState(CharacterState::Die, *_die);
    _stateMachine.ChangeState(CharacterState::Idle);
}

CharacterState CharacterStateManager::currentState() const {
    return _character ? _stateMachine.currentState() : CharacterState::Idle;
}

void CharacterStateManager::Change(CharacterState state) {
    if (_character) _stateMachine.ChangeState(state);
}

void CharacterStateManager::StateMachine_OnStateChanged() {
    _currentState = _stateMachine.currentState();
    OnStateChanged.Invoke(_currentState);
}

void CharacterStateManager::StartDie() {
    _freeze.Kill();
    Change(CharacterState::Die);
}

void CharacterStateManager::StartWin() {
    if (currentState() != CharacterState::Die) Change(CharacterState::Win);
}

void CharacterStateManager::StartIce(float time) {
    if (!_character || currentState() == CharacterState::Die) return;
    // Without this the older call would cut the new freeze short: with 3 seconds each and a
    // restart at second 2, the unit would thaw at second 3 instead of 5.
    _freeze.Kill();
    Change(CharacterState::Ice);
    _freeze = Engine::Tweens::DelayedCall(
                  time,
                  [this] {
                      if (currentState() != CharacterState::Die) StartChase();
                  },
                  false)
                  .SetLink(*this);
}

void CharacterStateManager::Update() {
    if (!_character) return;
    _stateMachine.Update();
    // A state may switch to another during its own update, so the copy is refreshed afterwards.
    _currentState = _stateMachine.currentState();
}

}  // namespace Game
