#pragma once

#include "framework/events/EventBusDispatcher.h"

namespace Quorix::Framework {

// The subscribing side of a bus object, for code that may listen but not post. C++ has no virtual
// member templates, so the operations are plain templates on the bus's own channels.
class IReadOnlyEventBus {
public:
    IReadOnlyEventBus(const IReadOnlyEventBus&) = delete;
    IReadOnlyEventBus& operator=(const IReadOnlyEventBus&) = delete;

    template <Event T>
    void Subscribe(const Listener<const T&>& listener) {
        EventBusDispatcher<T>::Subscribe(this, listener);
    }
    template <Event T, class C, class Method>
    void Subscribe(C* target, Method method) {
        Subscribe<T>(Listener<const T&>(target, method));
    }

    // Removes the last equal occurrence; nothing happens when this bus never had a listener for T.
    template <Event T>
    void Unsubscribe(const Listener<const T&>& listener) {
        EventBusDispatcher<T>::Unsubscribe(this, listener);
    }
    template <Event T, class C, class Method>
    void Unsubscribe(C* target, Method method) {
        Unsubscribe<T>(Listener<const T&>(target, method));
    }

protected:
    IReadOnlyEventBus() = default;
    ~IReadOnlyEventBus() { EventBusRegistry::ForgetBus(this); }
};

}  // namespace Quorix::Framework
