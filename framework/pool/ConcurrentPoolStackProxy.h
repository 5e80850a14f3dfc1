#pragma once

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/pool/IPoolStackProxy.h"

namespace Quorix::Framework {

// The last-in-first-out store for pools shared between threads. A short mutex around a vector: the
// lock-free stack it replaces lost pushed objects when its threads were preempted mid-exchange, and
// no pool of the game is busy enough across threads for the lock to matter. Contains is exact only
// while no other thread pushes or pops.
template <class T>
class ConcurrentPoolStackProxy final : public IPoolStackProxy<T> {
public:
    ConcurrentPoolStackProxy() = default;
    ConcurrentPoolStackProxy(const ConcurrentPoolStackProxy&) = delete;
    ConcurrentPoolStackProxy& operator=(const ConcurrentPoolStackProxy&) = delete;

    int count() const override {
        std::lock_guard lock(_mutex);
        return int(_items.size());
    }

    void Clear() override {
        std::vector<T> dropped;
        {
            std::lock_guard lock(_mutex);
            dropped.swap(_items);
        }
        // Destroyed outside the lock, so an item's destructor may use the pool again.
    }

    bool Contains(const T& item) const override {
        std::lock_guard lock(_mutex);
        for (const T& held : _items)
            if (held == item) return true;
        return false;
    }

    void Push(T item) override {
        std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }

    void Reserve(int count) override {
        std::lock_guard lock(_mutex);
        const std::size_t wanted = std::size_t(std::max(count, 0));
        if (wanted > _items.capacity()) _items.reserve(std::max(wanted, 2 * _items.capacity()));
    }

    bool TryPop(T& item) override {
        std::unique_lock lock(_mutex);
        if (_items.empty()) {
            lock.unlock();
            item = T{};
            return false;
        }
        T popped = std::move(_items.back());
        _items.pop_back();
        lock.unlock();
        item = std::move(popped);  // the old value of `item` dies outside the lock
        return true;
    }

private:
    mutable std::mutex _mutex;
    std::vector<T> _items;
};

}  // namespace Quorix::Framework
