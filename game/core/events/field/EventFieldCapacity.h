#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// Whether the player's board has no free slot left.
class EventFieldCapacity final : public Quorix::Framework::IEvent {
public:
    explicit EventFieldCapacity(bool isFull) : _isFull(isFull) {}

    bool isFull() const { return _isFull; }

private:
    bool _isFull;
};

}  // namespace Game
