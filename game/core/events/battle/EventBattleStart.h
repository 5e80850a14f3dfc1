#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// Fighting begins.
struct EventBattleStart final : Quorix::Framework::IEvent {};

}  // namespace Game
