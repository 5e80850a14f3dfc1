#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// Open the special gift.
struct EventSpecialGiftShow final : Quorix::Framework::IEvent {};

}  // namespace Game
