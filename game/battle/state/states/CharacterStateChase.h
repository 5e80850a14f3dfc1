#pragma once

#include "engine/core/Ref.h"
#include "game/battle/state/states/CharacterStateBase.h"

namespace Game {

class Character;

// An enemy walks toward the opponent nearest when it set out and attacks once closer than its range;
// a player unit, which never walks, passes straight to Attack.
class CharacterStateChase final : public CharacterStateBase {
public:
    using CharacterStateBase::CharacterStateBase;

    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    Engine::Ref<Character> _target;
};

}  // namespace Game
