#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace Quorix::Framework {

template <class T>
class ObjectPool;

// An object borrowed from a pool that goes back when this handle is disposed or destroyed. A handle
// thrown away releases its object at once, while the caller still uses it: every call that returns
// one is [[nodiscard]], and so is the type.
template <class T>
class [[nodiscard]] PooledObject {
public:
    PooledObject(T value, ObjectPool<T>* pool) : m_ToReturn(std::move(value)), m_Pool(pool) {}
    PooledObject(PooledObject&& o) noexcept : m_ToReturn(std::move(o.m_ToReturn)), m_Pool(std::exchange(o.m_Pool, nullptr)) {}
    PooledObject& operator=(PooledObject&& o) noexcept {
        if (this != &o) {
            Dispose();
            m_ToReturn = std::move(o.m_ToReturn);
            m_Pool = std::exchange(o.m_Pool, nullptr);
        }
        return *this;
    }
    PooledObject(const PooledObject&) = delete;
    PooledObject& operator=(const PooledObject&) = delete;
    ~PooledObject() { Dispose(); }

    // Releases the object to its pool; later calls do nothing.
    void Dispose() {
        if (ObjectPool<T>* pool = std::exchange(m_Pool, nullptr)) pool->Release(m_ToReturn);
    }

    bool operator==(const PooledObject& o) const { return m_ToReturn == o.m_ToReturn && m_Pool == o.m_Pool; }
    std::size_t hash() const {
        return (std::hash<T>{}(m_ToReturn) * 397) ^ std::hash<const ObjectPool<T>*>{}(m_Pool);
    }

private:
    T m_ToReturn;
    ObjectPool<T>* m_Pool;
};

}  // namespace Quorix::Framework

template <class T>
struct std::hash<Quorix::Framework::PooledObject<T>> {
    std::size_t operator()(const Quorix::Framework::PooledObject<T>& p) const { return p.hash(); }
};
