#pragma once

#include "framework/events/EventList.h"
#include "framework/events/IEvent.h"

namespace Quorix::Framework {

// The process-wide channel of one event class. Posting is synchronous: every listener has run when Post
// returns. An exception from a listener ends the post and reaches the poster.
template <Event T>
class StaticBus {
public:
    using ListenerType = Listener<const T&>;

    StaticBus() = delete;

    static void Subscribe(const ListenerType& listener) { s_Action.Subscribe(listener); }
    template <class C, class Method>
    static void Subscribe(C* target, Method method) {
        s_Action.Subscribe(target, method);
    }

    // Removes the last equal occurrence.
    static void Unsubscribe(const ListenerType& listener) { s_Action.Unsubscribe(listener); }
    template <class C, class Method>
    static void Unsubscribe(C* target, Method method) {
        s_Action.Unsubscribe(target, method);
    }

    static void Post(const T& event) { s_Action.Invoke(event); }

private:
    // Constant-initialised, so a subscription from another file's static initialiser is safe.
    static constinit inline EventList<const T&> s_Action;
};

}  // namespace Quorix::Framework
