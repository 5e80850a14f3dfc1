#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// The battle button was pressed: the home screen's wanderers leave before the battle.
struct EventBattleIdleClean final : Quorix::Framework::IEvent {};

}  // namespace Game
