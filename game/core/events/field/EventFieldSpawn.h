#pragma once

#include "framework/events/IEvent.h"
#include "game/core/types/CharacterData.h"

namespace Game {

// Put a new unit of the given kind and level on the player's board.
class EventFieldSpawn final : public Quorix::Framework::IEvent {
public:
    static constexpr int s_anySlot = -1;

    // slotIndex -1: the first free slot the board picks for the kind.
    EventFieldSpawn(CharacterData data, int slotIndex) : _data(data), _slotIndex(slotIndex) {}

    const CharacterData& data() const { return _data; }
    int slotIndex() const { return _slotIndex; }

private:
    CharacterData _data;
    int _slotIndex;
};

}  // namespace Game
