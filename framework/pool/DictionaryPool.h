#pragma once

#include <unordered_map>
#include <utility>

#include "framework/pool/CollectionPool.h"

namespace Quorix::Framework {

// Temporary maps to borrow and give back.
template <class TKey, class TValue>
class DictionaryPool final
    : public CollectionPool<std::unordered_map<TKey, TValue>, std::pair<const TKey, TValue>> {};

}  // namespace Quorix::Framework
