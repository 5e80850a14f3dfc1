#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// Start the gift-box tutorial.
struct EventTutorialBox final : Quorix::Framework::IEvent {};

}  // namespace Game
