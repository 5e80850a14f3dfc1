#pragma once

#include <memory>

#include "framework/pool/ObjectPool.h"

namespace Quorix::Framework {

// A pool of plain objects made with their parameterless constructor; an object the pool drops lives
// on while someone still holds it.
template <class T>
class DefaultPool final : public ObjectPool<std::shared_ptr<T>> {
public:
    DefaultPool() : ObjectPool<std::shared_ptr<T>>([] { return std::make_shared<T>(); }) {}
};

}  // namespace Quorix::Framework
