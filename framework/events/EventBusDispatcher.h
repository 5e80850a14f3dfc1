#pragma once

#include <memory>
#include <unordered_map>

#include "framework/events/EventBusRegistry.h"
#include "framework/events/EventList.h"
#include "framework/events/IEvent.h"

namespace Quorix::Framework {

// The channels of event type T for every bus object: bus -> listener list. A bus gets its entry on its
// first subscription to T; the entry goes when the bus is destroyed, so a later bus at the same address
// never inherits its listeners.
template <Event T>
class EventBusDispatcher {
public:
    using ListenerType = Listener<const T&>;

    EventBusDispatcher() = delete;

    static void Subscribe(const IReadOnlyEventBus* bus, const ListenerType& listener) {
        auto& actions = Actions();
        auto it = actions.find(bus);
        if (it == actions.end()) it = actions.emplace(bus, std::make_unique<EventList<const T&>>()).first;
        it->second->Subscribe(listener);
    }

    static void Unsubscribe(const IReadOnlyEventBus* bus, const ListenerType& listener) {
        auto& actions = Actions();
        if (auto it = actions.find(bus); it != actions.end()) it->second->Unsubscribe(listener);
    }

    static void Post(const IReadOnlyEventBus* bus, const T& event) {
        auto& actions = Actions();
        // Lists are held by pointer: a listener that subscribes another bus may rehash the map.
        if (auto it = actions.find(bus); it != actions.end()) it->second->Invoke(event);
    }

private:
    using Map = std::unordered_map<const IReadOnlyEventBus*, std::unique_ptr<EventList<const T&>>>;

    static Map& Actions() {
        static Map s_Actions = [] {
            EventBusRegistry::Add(&Forget);
            return Map{};
        }();
        return s_Actions;
    }

    static void Forget(const IReadOnlyEventBus* bus) { Actions().erase(bus); }
};

}  // namespace Quorix::Framework
