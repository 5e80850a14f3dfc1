#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// Start the daily-mission tutorial.
struct EventTutorialDailyMission final : Quorix::Framework::IEvent {};

}  // namespace Game
