/*
 * Keeps the released objects of a non-concurrent ObjectPool in a vector whose back is the top of
 * the stack. ObjectPool calls Reserve after each creation, so a later Push normally finds room.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/pool/IPoolStackProxy.h"

namespace Quorix::Framework {

// A plain last-in-first-out store.
template <class T>
class PoolStackProxy final : public IPoolStackProxy<T> {
public:
    PoolStackProxy() = default;
    // Clamped first, because a negative int cast to size_t would become a huge request.
    explicit PoolStackProxy(int capacity) { m_Stack.reserve(static_cast<std::size_t>(std::max(capacity, 0))); }

    int count() const override { return static_cast<int>(m_Stack.size()); }
    void Clear() override { m_Stack.clear(); }
    bool Contains(const T& item) const override { return std::find(m_Stack.begin(), m_Stack.end(), item) != m_Stack.end(); }
    void Push(T item) override { m_Stack.push_back(std::move(item)); }
    // Doubling, so a pool that keeps making objects copies its store a few times, not each time.
    void Reserve(int count) override {
        const auto wanted = static_cast<std::size_t>(std::max(count, 0));
        // With capacity 4, a wanted 5 reserves 8, so requests for 6 to 8 change nothing.
        if (wanted > m_Stack.capacity()) m_Stack.reserve(std::max(wanted, 2 * m_Stack.capacity()));
    }
    bool TryPop(T& item) override {
        if (m_Stack.empty()) {
            // Drops whatever handle the caller passed in.
            item = T{};
            return false;
        }
        item = std::move(m_Stack.back());
        m_Stack.pop_back();
        return true;
    }

private:
    std::vector<T> m_Stack;
};

}  // namespace Quorix::Framework
