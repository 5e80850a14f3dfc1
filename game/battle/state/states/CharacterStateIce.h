#pragma once

#include "game/battle/state/states/CharacterStateBase.h"

namespace Game {

// Frozen: no walking, no attacking, the figure stopped until the freeze ends.
class CharacterStateIce final : public CharacterStateBase {
public:
    using CharacterStateBase::CharacterStateBase;

    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    float _oldTimeScale = 1.f;
};

}  // namespace Game
