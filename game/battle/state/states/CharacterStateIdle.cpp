/*
 * Looks up the nearest opponent on each update and switches to Attack once it is within range, the
 * exact range included. The target is not handed over, since Attack makes its own lookup.
 */
#include "game/battle/state/states/CharacterStateIdle.h"

#include "game/battle/character/Character.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/battle/state/CharacterStateManager.h"

namespace Game {

void CharacterStateIdle::OnStart() {}

void CharacterStateIdle::OnUpdate() {
    Character* target = CharacterBattleManager::GetClosestCharacter(_character);
    if (!target) return;
    if (Engine::Vector3::Distance(_character.position(), target->position()) <= _character.config().attackRange())
        _character.stateManager()->StartAttack();
}

void CharacterStateIdle::OnStop() {}

}  // namespace Game
