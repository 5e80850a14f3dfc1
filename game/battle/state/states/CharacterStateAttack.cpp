#include "game/battle/state/states/CharacterStateAttack.h"

#include "engine/core/GameObject.h"
#include "game/battle/attack/CharacterAttack.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/battle/state/CharacterStateManager.h"

namespace Game {

void CharacterStateAttack::OnStart() {
    _target = CharacterBattleManager::GetClosestCharacter(_character);
    if (_character.IsNeedChangeAnimMove())
        if (CharacterAnimation* anim = _character.anim()) anim->PlayIdle();
    if (CharacterAttack* attack = _character.attack()) {
        if (Character* target = _target.get()) attack->SetTarget(*target);
        attack->SetEnabled(true);
    }
}

void CharacterStateAttack::OnUpdate() {
    Character* target = _target.get();
    if (!target || !target->gameObject()->activeInHierarchy()) {
        _target.Reset();
        // Nobody else hands a waiting unit a new target: while an opponent lives it goes looking
        // again, or a unit that lost its target (or never had one) would hold its wave open forever.
        if (!CharacterBattleManager::GetClosestCharacter(_character)) return;
    } else if (CharacterExtensions::IsValidTarget(target) &&
               Engine::Vector3::Distance(_character.position(), target->position()) <=
                   _character.config().attackRange()) {
        return;
    }
    if (_character.isPlayer())
        _character.stateManager()->StartIdle();
    else
        _character.stateManager()->StartChase();
}

void CharacterStateAttack::OnStop() {
    if (CharacterAttack* attack = _character.attack()) attack->SetEnabled(false);
}

}  // namespace Game
