#pragma once

#include "game/battle/state/states/CharacterStateBase.h"

namespace Game {

// Stands and waits: attacks the nearest opponent once it is within range.
class CharacterStateIdle final : public CharacterStateBase {
public:
    using CharacterStateBase::CharacterStateBase;

    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;
};

}  // namespace Game
