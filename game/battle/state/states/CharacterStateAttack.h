#pragma once

#include "engine/core/Ref.h"
#include "game/battle/state/states/CharacterStateBase.h"

namespace Game {

class Character;

// Lets the attack cycle strike the nearest opponent while it stays within range; then a player unit
// stands again and an enemy chases.
class CharacterStateAttack final : public CharacterStateBase {
public:
    using CharacterStateBase::CharacterStateBase;

    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

    Character* target() const { return _target.get(); }

private:
    Engine::Ref<Character> _target;
};

}  // namespace Game
