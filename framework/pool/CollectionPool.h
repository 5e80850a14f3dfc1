#pragma once

#include <memory>
#include <type_traits>

#include "framework/pool/ObjectPool.h"

namespace Quorix::Framework {

// One shared pool of empty collections per collection type, made on first use; a released collection
// is cleared (keeping its capacity, so a warmed-up borrower allocates nothing).
template <class TCollection, class TItem>
class CollectionPool {
public:
    static_assert(std::is_same_v<typename TCollection::value_type, TItem>);
    using Handle = std::shared_ptr<TCollection>;

    static Handle Get() { return Pool().Get(); }
    [[nodiscard]] static PooledObject<Handle> Get(Handle& value) { return Pool().Get(value); }
    static void Release(Handle collection) { Pool().Release(std::move(collection)); }

private:
    static ObjectPool<Handle>& Pool() {
        static ObjectPool<Handle> s_pool([] { return std::make_shared<TCollection>(); }, {},
                                         [](Handle& c) { c->clear(); }, false, true,
                                         ObjectPool<Handle>::k_UnsetCapacityValue,
                                         ObjectPool<Handle>::kDefaultMaxSize);
        return s_pool;
    }
};

}  // namespace Quorix::Framework
