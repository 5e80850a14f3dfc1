#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/events/Listener.h"

namespace Quorix::Framework {

// An ordered list of listeners, each called in subscription order. The list itself is immutable:
// subscribing and unsubscribing build a new one and swap it in with a compare-and-exchange loop, so a
// post runs on the list as it was when the post began (changes made by a listener count from the next
// post) and posting allocates nothing; a change reuses a list it replaced before. The same listener
// may appear several times.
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

    // Readies room for `count` listeners, so that the first subscriptions allocate nothing: for a list
    // built while a scene loads whose listeners come in a battle frame (a pooled unit's first chase).
    void Reserve(std::size_t count) {
        std::lock_guard<std::mutex> lock(_spareLock);
        // Two lists: the one swapped in and the one it replaces, the spare of the next change.
        for (std::size_t i = 0; i < 2; ++i) {
            std::shared_ptr<Snapshot>& spare = _spares[i];
            if (!spare || spare.use_count() > 1) spare = std::make_shared<Snapshot>();
            if (spare->capacity() < count) spare->reserve(count);
        }
    }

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
    // unless another thread replaced the list meanwhile, in which case it starts over. The copy goes
    // into a list replaced before that no post holds any more, so subscribing in a warm game (a pooled
    // unit joining a battle, a coin drop leaving during a post) allocates nothing.
    template <class Edit>
    void Replace(Edit&& edit) {
        std::shared_ptr<const Snapshot> current = _list.load(std::memory_order_acquire);
        for (;;) {
            std::shared_ptr<Snapshot> next = TakeSpare();
            if (current) {
                // Grown by doubling, so a spare soon has room for the list as it grows.
                if (const std::size_t needed = current->size() + 1; next->capacity() < needed)
                    next->reserve(std::max(needed, 2 * next->capacity()));
                for (const ListenerType& l : *current)
                    if (!l.expired()) next->push_back(l);
            }
            if (!edit(*next)) {
                KeepSpare(std::move(next));
                return;
            }
            std::shared_ptr<const Snapshot> replacement;
            if (next->empty())
                KeepSpare(std::move(next));
            else
                replacement = std::move(next);
            if (_list.compare_exchange_weak(current, replacement, std::memory_order_acq_rel,
                                            std::memory_order_acquire)) {
                // Built here as a mutable list; a post may still hold it, which TakeSpare checks.
                if (current) KeepSpare(std::const_pointer_cast<Snapshot>(std::move(current)));
                return;
            }
            if (replacement) KeepSpare(std::const_pointer_cast<Snapshot>(std::move(replacement)));
        }
    }

    // The free spare with the most room; a spare still held by a post is left alone.
    std::shared_ptr<Snapshot> TakeSpare() {
        {
            std::lock_guard<std::mutex> lock(_spareLock);
            std::shared_ptr<Snapshot>* best = nullptr;
            for (std::shared_ptr<Snapshot>& spare : _spares)
                // Out of the list, so nobody can take it again: held by us alone, nobody reads it any more.
                if (spare && spare.use_count() == 1 && (!best || (*best)->capacity() < spare->capacity()))
                    best = &spare;
            if (best) {
                std::atomic_thread_fence(std::memory_order_acquire);
                std::shared_ptr<Snapshot> spare = std::move(*best);
                spare->clear();
                return spare;
            }
        }
        return std::make_shared<Snapshot>();
    }

    // Into an empty slot, else over one a post still holds, else over the smallest if this one is bigger.
    void KeepSpare(std::shared_ptr<Snapshot> list) {
        std::lock_guard<std::mutex> lock(_spareLock);
        std::shared_ptr<Snapshot>* slot = nullptr;
        for (std::shared_ptr<Snapshot>& spare : _spares)
            if (!spare) {
                slot = &spare;
                break;
            }
        if (!slot)
            for (std::shared_ptr<Snapshot>& spare : _spares)
                if (spare.use_count() > 1) {
                    slot = &spare;
                    break;
                }
        if (!slot) {
            slot = &*std::min_element(_spares.begin(), _spares.end(),
                                      [](const auto& a, const auto& b) { return a->capacity() < b->capacity(); });
            if ((*slot)->capacity() >= list->capacity()) return;
        }
        *slot = std::move(list);
    }

    std::atomic<std::shared_ptr<const Snapshot>> _list;
    std::mutex _spareLock;
    // Replaced lists, for the next changes. Three, so that changes made while a post holds one list
    // alternate between the other two.
    std::array<std::shared_ptr<Snapshot>, 3> _spares;
};

}  // namespace Quorix::Framework
