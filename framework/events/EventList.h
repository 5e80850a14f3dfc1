#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "framework/events/Listener.h"

namespace Quorix::Framework {

// An ordered list of listeners, each called in subscription order. The list itself is immutable:
// subscribing and unsubscribing build a new one and swap it in with a compare-and-exchange loop, so a
// post runs on the list as it was when the post began (changes made by a listener count from the next
// post) and posting allocates nothing. The same listener may appear several times.
template <class... Args>
class EventList {
public:
    using ListenerType = Listener<Args...>;

    constexpr EventList() = default;
    EventList(const EventList&) = delete;
    EventList& operator=(const EventList&) = delete;

    void Subscribe(const ListenerType& listener) {
        Replace([&](Snapshot& list) {
            list.push_back(listener);
            return true;
        });
    }
    template <class C, class Method>
    void Subscribe(C* target, Method method) {
        Subscribe(ListenerType(target, method));
    }

    // Removes the last equal occurrence; nothing happens when there is none.
    void Unsubscribe(const ListenerType& listener) {
        Replace([&](Snapshot& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (*it == listener) {
                    list.erase(std::next(it).base());
                    return true;
                }
            return false;
        });
    }
    template <class C, class Method>
    void Unsubscribe(C* target, Method method) {
        Unsubscribe(ListenerType(target, method));
    }

    bool Contains(const ListenerType& listener) const {
        const auto list = _list.load(std::memory_order_acquire);
        if (!list) return false;
        for (const ListenerType& l : *list)
            if (l == listener) return true;
        return false;
    }

    void Clear() { _list.store(nullptr, std::memory_order_release); }

    // Calls every listener of the current list; listeners of destroyed engine objects are skipped.
    // Only the local snapshot is touched after the load, so a listener may even destroy this list.
    void Invoke(Args... args) const {
        const auto list = _list.load(std::memory_order_acquire);
        if (!list) return;
        for (const ListenerType& l : *list)
            if (!l.expired()) l(args...);
    }

private:
    using Snapshot = std::vector<ListenerType>;

    // Copies the current list without its dead entries, lets `edit` change the copy, and swaps it in
    // unless another thread replaced the list meanwhile, in which case it starts over.
    template <class Edit>
    void Replace(Edit&& edit) {
        std::shared_ptr<const Snapshot> current = _list.load(std::memory_order_acquire);
        for (;;) {
            auto next = std::make_shared<Snapshot>();
            if (current) {
                next->reserve(current->size() + 1);
                for (const ListenerType& l : *current)
                    if (!l.expired()) next->push_back(l);
            }
            if (!edit(*next)) return;
            std::shared_ptr<const Snapshot> replacement = next->empty() ? nullptr : std::move(next);
            if (_list.compare_exchange_weak(current, std::move(replacement), std::memory_order_acq_rel,
                                            std::memory_order_acquire))
                return;
        }
    }

    std::atomic<std::shared_ptr<const Snapshot>> _list;
};

}  // namespace Quorix::Framework
