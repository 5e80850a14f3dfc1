#pragma once

namespace Quorix::Framework {

class IReadOnlyEventBus;

// The per-event-type dispatchers a bus may have entries in, so a dying bus can take its entries with it.
class EventBusRegistry {
public:
    using Forget = void (*)(const IReadOnlyEventBus* bus);

    static void Add(Forget forget);
    static void ForgetBus(const IReadOnlyEventBus* bus);
};

}  // namespace Quorix::Framework
