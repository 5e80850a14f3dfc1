#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// The battle button was pressed: board input goes off, hints and the bubble go, the battle prepares.
struct EventBattleInit final : Quorix::Framework::IEvent {};

}  // namespace Game
