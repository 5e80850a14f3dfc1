#pragma once

#include "framework/events/IEvent.h"
#include "game/core/types/CharacterType.h"

namespace Game {

// Switch the encyclopedia to this unit kind.
class EventEncyclopediaTab final : public Quorix::Framework::IEvent {
public:
    explicit EventEncyclopediaTab(CharacterType characterType) : _characterType(characterType) {}

    CharacterType characterType() const { return _characterType; }

private:
    CharacterType _characterType;
};

}  // namespace Game
