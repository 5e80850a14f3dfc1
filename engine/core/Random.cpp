#include "engine/core/Random.h"

#include <chrono>
#include <cmath>

namespace Engine {
namespace {

struct Generator {
    Random::State state;
    std::uint64_t seed = 0;
};

constexpr std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// SplitMix64 spreads any seed (even 0) over the whole state; xoshiro must never start all-zero.
Random::State StateFromSeed(std::uint64_t seed) {
    Random::State st;
    std::uint64_t x = seed;
    for (std::size_t i = 0; i < 4; i += 2) {
        x += 0x9e3779b97f4a7c15ull;
        std::uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        st.s[i] = std::uint32_t(z);
        st.s[i + 1] = std::uint32_t(z >> 32);
    }
    return st;
}

Generator& Gen() {
    static Generator g = [] {
        Generator fresh;
        fresh.seed = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
        fresh.state = StateFromSeed(fresh.seed);
        return fresh;
    }();
    return g;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    Generator& g = Gen();
    g.seed = seed;
    g.state = StateFromSeed(seed);
}

std::uint64_t Random::seed() {
    return Gen().seed;
}

Random::State Random::state() {
    return Gen().state;
}

void Random::SetState(const State& state) {
    // An all-zero state would yield zeros forever; treat it as the seed-0 state instead.
    Gen().state = state == State{} ? StateFromSeed(0) : state;
}

std::uint32_t Random::NextUInt() {
    auto& s = Gen().state.s;
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Lemire's multiply-and-reject.
    std::uint64_t m = std::uint64_t(NextUInt()) * bound;
    std::uint32_t low = std::uint32_t(m);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = std::uint64_t(NextUInt()) * bound;
            low = std::uint32_t(m);
        }
    }
    return std::uint32_t(m >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Unsigned arithmetic: the span of (INT_MIN, INT_MAX) does not fit an int.
    const auto lo = std::uint32_t(minInclusive), hi = std::uint32_t(maxExclusive);
    if (minInclusive < maxExclusive) return int(lo + Below(hi - lo));
    if (minInclusive > maxExclusive) return int(lo - Below(lo - hi));
    return minInclusive;
}

float Random::Range(float min, float max) {
    // t takes the 2^24 + 1 values k / 2^24, so both ends are reachable; fma rounds once, identically
    // everywhere, whether or not the compiler would have fused a plain multiply-add.
    const double t = double(Below((1u << 24) + 1)) * 0x1p-24;
    const auto r = float(std::fma(double(max) - double(min), t, double(min)));
    const float lo = min < max ? min : max, hi = min < max ? max : min;
    return r < lo ? lo : (r > hi ? hi : r);
}

float Random::value() {
    return float(NextUInt() >> 8) * 0x1p-24f;
}

Vector2 Random::insideUnitCircle() {
    // Rejection from the square: only exact products and one rounded sum, so the accept test is
    // the same on every platform (unlike sin/cos, which differ between math libraries).
    for (;;) {
        const double x = double(NextUInt() >> 8) * 0x1p-23 - 1.0;
        const double y = double(NextUInt() >> 8) * 0x1p-23 - 1.0;
        if (x * x + y * y <= 1.0) return {float(x), float(y)};
    }
}

}  // namespace Engine
