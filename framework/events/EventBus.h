#pragma once

#include "framework/events/IEventBus.h"

namespace Quorix::Framework {

// A bus object with its own channel per event type, independent of other buses and of StaticBus.
class EventBus final : public IEventBus {
public:
    EventBus() = default;
};

}  // namespace Quorix::Framework
