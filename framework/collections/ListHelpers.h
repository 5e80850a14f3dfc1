#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/ArgumentError.h"

namespace Quorix::Framework {

// Element access and reordering for lists (std::vector, std::span, std::array). Indexes are ints, as
// everywhere in the game. Reaching into an empty list, or swapping outside it, is an argument failure.
template <class R>
concept IndexableList =
    std::ranges::random_access_range<R> && std::ranges::sized_range<R> && std::ranges::borrowed_range<R>;

namespace Detail {
template <class R>
int CountOf(R&& items) {
    return static_cast<int>(std::ranges::size(items));
}
template <class R>
decltype(auto) At(R&& items, int index) {
    return std::ranges::begin(items)[index];
}
inline void RequireNotEmpty(int count) {
    if (count == 0)
        throw ArgumentOutOfRangeError("Index was out of range. Must be non-negative and less than the size of the collection.",
                                      "index");
}
}  // namespace Detail

// The element at index clamped into 0 .. count - 1.
template <IndexableList R>
decltype(auto) GetClamp(R&& items, int index) {
    const int count = Detail::CountOf(items);
    Detail::RequireNotEmpty(count);
    return Detail::At(items, std::clamp(index, 0, count - 1));
}

// The element at index modulo count; negative indexes count back from the end (-1 is the last).
template <IndexableList R>
decltype(auto) GetLoop(R&& items, int index) {
    const int count = Detail::CountOf(items);
    Detail::RequireNotEmpty(count);
    return Detail::At(items, (index % count + count) % count);
}

// A pointer to the element, or nullptr when index is out of range.
template <IndexableList R>
auto GetTry(R&& items, int index) {
    const bool inside = index >= 0 && index < Detail::CountOf(items);
    return inside ? &Detail::At(items, index) : nullptr;
}

// A uniformly random element, drawn from the engine generator so a seed replays it.
template <IndexableList R>
decltype(auto) GetRandom(R&& items) {
    const int count = Detail::CountOf(items);
    Detail::RequireNotEmpty(count);
    return Detail::At(items, Engine::Random::Range(0, count));
}

template <IndexableList R>
decltype(auto) First(R&& items) {
    Detail::RequireNotEmpty(Detail::CountOf(items));
    return Detail::At(items, 0);
}

template <IndexableList R>
decltype(auto) Last(R&& items) {
    const int count = Detail::CountOf(items);
    Detail::RequireNotEmpty(count);
    return Detail::At(items, count - 1);
}

template <IndexableList R>
void Swap(R&& items, int a, int b) {
    const int count = Detail::CountOf(items);
    if (a < 0 || a >= count)
        throw ArgumentOutOfRangeError("Index was out of range. Must be non-negative and less than the size of the collection.",
                                      "a");
    if (b < 0 || b >= count)
        throw ArgumentOutOfRangeError("Index was out of range. Must be non-negative and less than the size of the collection.",
                                      "b");
    using std::swap;
    swap(Detail::At(items, a), Detail::At(items, b));
}

// Grows with copies of `fill` or cuts the tail to reach `size` (a negative size empties the list).
template <class T, class A>
void Resize(std::vector<T, A>& items, int size, const T& fill = T{}) {
    items.resize(static_cast<std::size_t>(std::max(size, 0)), fill);
}

// Fisher-Yates from the last position down, on the engine generator.
template <IndexableList R>
void Shuffle(R&& items) {
    Engine::Random::Shuffle(items);
}

}  // namespace Quorix::Framework
