#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// Start the buy-booster tutorial.
struct EventTutorialBuyBooster final : Quorix::Framework::IEvent {};

}  // namespace Game
