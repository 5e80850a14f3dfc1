#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// The guided step was done: remove the tutorial focus.
struct EventTutorialFocusStop final : Quorix::Framework::IEvent {};

}  // namespace Game
