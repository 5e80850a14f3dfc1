/*
 * Halts movement, attack and animation on entry, and on exit gives the animation back the speed it
 * had.
 */
#include "game/battle/state/states/CharacterStateIce.h"

#include "game/battle/attack/CharacterAttack.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/battle/character/CharacterMovement.h"

namespace Game {

void CharacterStateIce::OnStart() {
    if (CharacterMovement* movement = _character.movement()) movement->SetEnabled(false);
    if (CharacterAttack* attack = _character.attack()) attack->SetEnabled(false);
    if (CharacterAnimation* anim = _character.anim()) {
        _oldTimeScale = anim->GetTimeScale();
        anim->SetTimeScale(0.f);
    }
}

void CharacterStateIce::OnUpdate() {}

// Only the animation is restored here. Movement and attack stay off until Chase or Attack switches
// its own part back on when it starts.
void CharacterStateIce::OnStop() {
    if (CharacterAnimation* anim = _character.anim()) anim->SetTimeScale(_oldTimeScale);
}

}  // namespace Game
