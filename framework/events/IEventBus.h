#pragma once

#include "framework/events/IReadOnlyEventBus.h"

namespace Quorix::Framework {

// A bus that can also post. Posting on a bus nobody subscribed to does nothing.
class IEventBus : public IReadOnlyEventBus {
public:
    template <Event T>
    void Post(const T& event) {
        EventBusDispatcher<T>::Post(this, event);
    }

protected:
    IEventBus() = default;
    ~IEventBus() = default;
};

}  // namespace Quorix::Framework
