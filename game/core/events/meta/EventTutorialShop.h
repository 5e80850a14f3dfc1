#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// Shop tutorial; declared, nobody posts or hears it yet.
struct EventTutorialShop final : Quorix::Framework::IEvent {};

}  // namespace Game
