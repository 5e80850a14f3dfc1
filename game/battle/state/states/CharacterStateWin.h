#pragma once

#include "game/battle/state/states/CharacterStateBase.h"

namespace Game {

// Celebrates the won battle, each unit after its own short random pause.
class CharacterStateWin final : public CharacterStateBase {
public:
    using CharacterStateBase::CharacterStateBase;

    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    float _animDelay = 0.f;
    bool _played = false;
};

}  // namespace Game
