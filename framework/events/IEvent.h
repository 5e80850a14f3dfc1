#pragma once

#include <concepts>

namespace Quorix::Framework {

// Marker base of every event class. Events are posted by reference, so the poster may keep them on its
// stack; nothing ever owns one through this base.
struct IEvent {};

template <class T>
concept Event = std::derived_from<T, IEvent>;

}  // namespace Quorix::Framework
