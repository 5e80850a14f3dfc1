/*
 * Carries the type of the used booster to listeners, set at construction and read through type().
 */
#pragma once

#include "framework/events/IEvent.h"
#include "game/core/types/BoosterType.h"

namespace Game {

// A booster was used.
class EventBoosterActive final : public Quorix::Framework::IEvent {
public:
    explicit EventBoosterActive(BoosterType type) : _type(type) {}

    BoosterType type() const { return _type; }

private:
    BoosterType _type;
};

}  // namespace Game
