#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// The next wave may spawn.
struct EventWaveNextPrepareComplete final : Quorix::Framework::IEvent {};

}  // namespace Game
