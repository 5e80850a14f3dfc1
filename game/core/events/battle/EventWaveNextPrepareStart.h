#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// The next wave is being brought in.
struct EventWaveNextPrepareStart final : Quorix::Framework::IEvent {
    explicit EventWaveNextPrepareStart(float delay_) : delay(delay_) {}

    float delay;  // seconds
};

}  // namespace Game
