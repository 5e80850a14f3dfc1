#pragma once

namespace Quorix::Framework {

// The store of released objects behind an ObjectPool.
template <class T>
class IPoolStackProxy {
public:
    virtual ~IPoolStackProxy() = default;

    virtual int count() const = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T& item) const = 0;
    virtual void Push(T item) = 0;
    // Room for `count` items, so releasing every object the pool made never grows the store.
    virtual void Reserve(int count) = 0;
    // False, with `item` left empty, when there is nothing to pop.
    virtual bool TryPop(T& item) = 0;
};

}  // namespace Quorix::Framework
