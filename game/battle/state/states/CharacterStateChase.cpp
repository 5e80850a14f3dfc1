/*
 * Walks an enemy toward one opponent chosen on entry, and hands over to Attack when that opponent
 * is in reach or no longer valid. Movement is switched on at the start and off at the stop, so it
 * does not outlast the state.
 */
#include "game/battle/state/states/CharacterStateChase.h"

#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/battle/character/CharacterMovement.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/battle/state/CharacterStateManager.h"

namespace Game {

void CharacterStateChase::OnStart() {
    _target.Reset();
    // A player unit leaves with its target cleared, so its first OnUpdate finds no valid target
    // and moves on to Attack.
    if (_character.isPlayer()) return;
    if (CharacterMovement* movement = _character.movement()) movement->SetEnabled(true);
    if (_character.IsNeedChangeAnimMove())
        if (CharacterAnimation* anim = _character.anim()) anim->PlayMove();
    _target = CharacterBattleManager::GetClosestCharacter(_character);
}

void CharacterStateChase::OnUpdate() {
    Character* target = _target.get();
    // Attack looks up a target of its own when it starts, so a lost one is replaced there and not
    // here.
    if (!CharacterExtensions::IsValidTarget(target)) {
        _character.stateManager()->StartAttack();
        return;
    }
    const Engine::Vector3 from = _character.position();
    // Lower on screen draws in front.
    if (CharacterRenderer* renderer = _character.render()) renderer->SetZ(from.y);
    const Engine::Vector3 to = target->position();
    // A unit exactly at its range keeps walking: with a range of 2, distance 2 still moves and 1.9
    // attacks.
    if (Engine::Vector3::Distance(from, to) >= _character.config().attackRange()) {
        if (CharacterMovement* movement = _character.movement()) movement->SetDirection(to - from);
        return;
    }
    _character.stateManager()->StartAttack();
}

void CharacterStateChase::OnStop() {
    if (CharacterMovement* movement = _character.movement()) movement->SetEnabled(false);
}

}  // namespace Game
