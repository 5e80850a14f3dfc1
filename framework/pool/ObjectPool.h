#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "framework/core/ArgumentError.h"
#include "framework/pool/ConcurrentPoolStackProxy.h"
#include "framework/pool/PoolStackProxy.h"
#include "framework/pool/PooledObject.h"

namespace Quorix::Framework {

template <class T>
class ListPool;

// Hands out released objects again instead of making new ones; the last one released comes out first.
// T is the handle the pool deals in: a raw pointer, an Engine::Ref or a std::shared_ptr. Objects the
// pool does not keep (Clear, or a release beyond maxSize) are dropped, not destroyed: their owner (the
// scene, or the last shared_ptr) decides. With a concurrent store, Get, Release and PreWarm may run on
// several threads; the count of created objects is then only a relaxed tally, and TryGet, which
// borrows from ListPool, stays on the main thread.
template <class T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(T&)>;

    static constexpr int k_UnsetCapacityValue = -1;
    static constexpr std::uint32_t kDefaultMaxSize = 10000;

    // Checked in this order: maxSize, then capacity with concurrent, then create.
    ObjectPool(Create create, Action onGet = {}, Action onRelease = {}, bool concurrent = false,
               bool collectionCheck = true, int defaultCapacity = k_UnsetCapacityValue,
               std::uint32_t maxSize = kDefaultMaxSize) {
        if (maxSize == 0) throw ArgumentError("Limit must be greater than 0", "maxSize");
        if (defaultCapacity != k_UnsetCapacityValue && concurrent)
            throw ArgumentError("Concurrent pool variant can't have custom default capacity.", "defaultCapacity");
        if (concurrent)
            m_PoolStack = std::make_unique<ConcurrentPoolStackProxy<T>>();
        else if (defaultCapacity != k_UnsetCapacityValue)
            m_PoolStack = std::make_unique<PoolStackProxy<T>>(defaultCapacity);
        else
            m_PoolStack = std::make_unique<PoolStackProxy<T>>();
        if (!create) throw ArgumentError("Value cannot be null.", "actionCreate");
        m_ActionCreate = std::move(create);
        m_ActionOnGet = std::move(onGet);
        m_ActionOnRelease = std::move(onRelease);
        m_MaxSize = maxSize;
        m_CollectionCheck = collectionCheck;
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int countAll() const { return _countAll.load(std::memory_order_relaxed); }
    int countInactive() const { return m_PoolStack->count(); }
    int countActive() const { return countAll() - countInactive(); }
    bool collectionCheck() const { return m_CollectionCheck; }

    T Get() {
        T item;
        if (!m_PoolStack->TryPop(item)) {
            item = m_ActionCreate();
            Counted();
        }
        if (m_ActionOnGet) m_ActionOnGet(item);
        return item;
    }

    [[nodiscard]] PooledObject<T> Get(T& value) {
        value = Get();
        return PooledObject<T>(value, this);
    }

    // Pops until an object satisfies the predicate; the others go back in the order they came out
    // (reversing their order). Never creates an object.
    template <class Predicate>
    bool TryGet(Predicate&& predicate, T& result);

    // The object is kept only while the store holds fewer than maxSize; nothing stops a double release.
    void Release(T element) {
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        if (static_cast<std::uint32_t>(countInactive()) < m_MaxSize) m_PoolStack->Push(std::move(element));
    }

    void PreWarm(int count) {
        for (int i = 0; i < count; ++i) {
            T item = m_ActionCreate();
            Counted();
            Release(std::move(item));
        }
    }

    void Clear() {
        m_PoolStack->Clear();
        _countAll.store(0, std::memory_order_relaxed);
    }

private:
    // Counts a new object and makes room to take it back: a release never grows the store mid-game.
    void Counted() {
        const int all = _countAll.fetch_add(1, std::memory_order_relaxed) + 1;
        m_PoolStack->Reserve(int(std::min<std::uint32_t>(std::uint32_t(all), m_MaxSize)));
    }

    Create m_ActionCreate;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    std::uint32_t m_MaxSize = kDefaultMaxSize;
    std::unique_ptr<IPoolStackProxy<T>> m_PoolStack;
    bool m_CollectionCheck = true;
    std::atomic<int> _countAll{0};
};

}  // namespace Quorix::Framework

// TryGet borrows its scratch list from ListPool, which is itself built on ObjectPool.
#include "framework/pool/ListPool.h"

namespace Quorix::Framework {

template <class T>
template <class Predicate>
bool ObjectPool<T>::TryGet(Predicate&& predicate, T& result) {
    auto rejected = ListPool<T>::Get();
    bool found = false;
    T item;
    while (m_PoolStack->TryPop(item)) {
        if (predicate(static_cast<const T&>(item))) {
            found = true;
            break;
        }
        rejected->push_back(std::move(item));
    }
    for (T& back : *rejected) m_PoolStack->Push(std::move(back));
    ListPool<T>::Release(std::move(rejected));
    if (!found) {
        result = T{};
        return false;
    }
    if (m_ActionOnGet) m_ActionOnGet(item);
    result = std::move(item);
    return true;
}

}  // namespace Quorix::Framework
