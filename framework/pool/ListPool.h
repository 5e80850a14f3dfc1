#pragma once

#include <vector>

#include "framework/pool/CollectionPool.h"

namespace Quorix::Framework {

// Temporary lists to borrow and give back.
template <class T>
class ListPool final : public CollectionPool<std::vector<T>, T> {};

}  // namespace Quorix::Framework
