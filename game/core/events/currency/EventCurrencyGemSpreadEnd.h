#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// The flying gems reached the gem bar.
struct EventCurrencyGemSpreadEnd final : Quorix::Framework::IEvent {};

}  // namespace Game
