#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// The flying coins reached the coin bar.
struct EventCurrencyCoinSpreadEnd final : Quorix::Framework::IEvent {};

}  // namespace Game
