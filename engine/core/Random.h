#pragma once

#include <array>
#include <cstdint>
#include <ranges>
#include <utility>

#include "engine/core/Math.h"

namespace Engine {

// The one process-wide random generator, so a seed (--seed) replays a whole session. The generator
// (xoshiro128**) and every distribution are our own integer and exactly-rounded arithmetic, so a seed
// gives the same numbers on every compiler and platform. Main thread only.
class Random {
public:
    // The full generator state, for saving a replay point and returning to it.
    struct State {
        std::array<std::uint32_t, 4> s{};
        bool operator==(const State&) const = default;
    };

    static void InitState(std::uint64_t seed);
    // The seed of the last InitState, or the clock-derived one used at start-up (worth logging).
    static std::uint64_t seed();
    static State state();
    static void SetState(const State& state);

    // Raw 32 random bits.
    static std::uint32_t NextUInt();
    // [minInclusive, maxExclusive); when max < min the range is (max, min]; when equal, min.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included; the order of the bounds does not matter.
    static float Range(float min, float max);
    // [0, 1).
    static float value();
    // A point inside or on the unit circle, uniformly spread.
    static Vector2 insideUnitCircle();

    // Fisher-Yates from the last position down; works on vectors, arrays and spans.
    template <std::ranges::random_access_range R>
    static void Shuffle(R&& items) {
        auto first = std::ranges::begin(items);
        auto n = std::ranges::distance(items);
        for (auto i = n - 1; i > 0; --i) {
            auto j = static_cast<decltype(i)>(Below(static_cast<std::uint32_t>(i + 1)));
            using std::swap;
            swap(first[i], first[j]);
        }
    }

private:
    // Uniform in [0, bound), bound > 0, without modulo bias.
    static std::uint32_t Below(std::uint32_t bound);
};

}  // namespace Engine
