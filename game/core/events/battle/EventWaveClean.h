#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// The current wave has been cleared.
struct EventWaveClean final : Quorix::Framework::IEvent {};

}  // namespace Game
