#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// The board content changed (merge, move, swap or spawn).
struct EventFieldChanged final : Quorix::Framework::IEvent {};

}  // namespace Game
