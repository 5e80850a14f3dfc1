#pragma once

#include "framework/fsm/IStateMachine.h"

namespace Game {

class Character;

// What every state of a unit shares: the unit it drives, and nothing to do on registration.
class CharacterStateBase : public Quorix::Framework::IStateMachine {
public:
    explicit CharacterStateBase(Character& character) : _character(character) {}

    void Init() override {}

protected:
    Character& _character;
};

}  // namespace Game
