#pragma once

#include "framework/events/IEvent.h"
#include "game/core/types/CharacterData.h"

namespace Game {

// A merge produced a unit of this kind and level.
class EventFieldMerge final : public Quorix::Framework::IEvent {
public:
    explicit EventFieldMerge(CharacterData characterData) : _characterData(characterData) {}
    EventFieldMerge(CharacterType type, int level) : _characterData(type, level) {}

    const CharacterData& characterData() const { return _characterData; }

private:
    CharacterData _characterData;
};

}  // namespace Game
