/*
 * Checks the static generator in three ways: exact numbers for a fixed seed, replay from a seed or
 * saved state, and the bounds and evenness of what it returns. The generator is one shared state,
 * so tests seed it first and the order of draws inside a test matters. Extreme raw draws, which
 * sampling would hardly ever hit, are forced by building a state for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <span>
#include <vector>

#include "engine/core/Random.h"

using Engine::Random;

namespace {

// The generator's output depends only on the second state word, so a state can be built that makes
// the next raw draw any value: this reaches the exact ends of the distributions.
Random::State StateYielding(std::uint32_t output) {
    // The output is s1 * 5, rotated left by 7, times 9, so the steps are undone in reverse:
    // inverse of 9, rotate right by 7, inverse of 5. As a check, 5 * 0xcccccccd = 0x400000001,
    // which is 1 mod 2^32.
    constexpr std::uint32_t kInv5 = 0xcccccccd, kInv9 = 0x38e38e39;  // inverses mod 2^32
    std::uint32_t r = output * kInv9;
    std::uint32_t s1 = ((r >> 7) | (r << 25)) * kInv5;
    // The other three words are arbitrary; they affect only the draws after the first.
    return Random::State{{0x12345678u, s1, 0x9abcdef0u, 0x0fedcba9u}};
}

TEST(RandomTest, FixedSeedGivesKnownNumbers) {
    // Values from an independent reference implementation of SplitMix64 seeding + xoshiro128**.
    Random::InitState(12345);
    EXPECT_EQ(Random::seed(), 12345u);
    for (std::uint32_t expected : {0x89f4befdu, 0x94e95a78u, 0x7a8293bcu, 0xf0f3ccf8u, 0x4b9122d4u})
        EXPECT_EQ(Random::NextUInt(), expected);

    // Reseeding makes these ints come from the raw draws above, scaled to the span: 0x89f4befd is
    // about 0.5389 of 2^32 and gives 53, 0x94e95a78 is about 0.5817 and gives 58.
    Random::InitState(12345);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{53, 58, 47, 94, 29, 11, 33, 80}));

    Random::InitState(2024);
    std::vector<int> deck(10);
    std::iota(deck.begin(), deck.end(), 0);
    Random::Shuffle(deck);
    EXPECT_EQ(deck, (std::vector<int>{8, 9, 7, 5, 3, 4, 0, 6, 2, 1}));
}

// Mixes the kinds of draw so that one call consuming a different number of raw draws shifts what
// follows. The deck is carried from round to round, so its front card depends on the earlier
// shuffles too.
std::vector<float> MixedDraws() {
    std::vector<float> out;
    std::vector<int> deck{1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 50; ++i) {
        out.push_back(float(Random::Range(-10, 10)));
        out.push_back(Random::Range(-1.5f, 2.5f));
        out.push_back(Random::value());
        Engine::Vector2 p = Random::insideUnitCircle();
        out.push_back(p.x);
        out.push_back(p.y);
        Random::Shuffle(deck);
        out.push_back(float(deck.front()));
    }
    return out;
}

TEST(RandomTest, SeedAndSavedStateReplayTheSameSession) {
    Random::InitState(7);
    const std::vector<float> first = MixedDraws();
    Random::InitState(7);
    EXPECT_EQ(MixedDraws(), first);
    Random::InitState(8);
    EXPECT_NE(MixedDraws(), first);

    Random::InitState(7);
    // Moves into the middle of a session, so the checkpoint is not just a fresh seed.
    MixedDraws();
    const Random::State checkpoint = Random::state();
    const std::vector<float> afterCheckpoint = MixedDraws();
    Random::SetState(checkpoint);
    EXPECT_EQ(MixedDraws(), afterCheckpoint);

    // An all-zero state would be stuck at zero forever.
    Random::SetState(Random::State{});
    // Two draws are joined because a single zero is a legitimate result.
    EXPECT_NE(Random::NextUInt() | Random::NextUInt(), 0u);
}

TEST(RandomTest, IntRangeStaysInBoundsAndCoversThem) {
    struct Case {
        int min, maxExclusive;
        int lo, hi;  // inclusive bounds of the result
    };
    // Equal ends return that value. In the reversed case the second argument stays the excluded
    // one, so 10, 0 gives 1 to 10. The widest span, 2^32 - 1, does not fit an int.
    const std::vector<Case> cases{
        {0, 10, 0, 9},
        {-5, 5, -5, 4},
        {3, 4, 3, 3},
        {5, 5, 5, 5},
        {10, 0, 1, 10},  // reversed: (max, min]
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
        {INT_MAX - 2, INT_MAX, INT_MAX - 2, INT_MAX - 1},
    };
    Random::InitState(99);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.maxExclusive));
        std::vector<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.min, c.maxExclusive);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            seen.push_back(v);
        }
        // The width is taken in 64 bits because hi - lo overflows int for the widest case. Only
        // narrow ranges can be covered by 2000 draws.
        if (std::int64_t(c.hi) - c.lo < 20) {
            std::sort(seen.begin(), seen.end());
            seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
            EXPECT_EQ(std::int64_t(seen.size()), std::int64_t(c.hi) - c.lo + 1);
        }
    }

    // No bias toward the low values of a span that does not divide 2^32.
    std::array<int, 3> counts{};
    // The standard deviation of each count is about 82, so the tolerance of 400 is nearly five of
    // them.
    for (int i = 0; i < 30000; ++i) ++counts[std::size_t(Random::Range(0, 3))];
    for (int n : counts) EXPECT_NEAR(n, 10000, 400);

    Random::SetState(StateYielding(0xffffffffu));
    EXPECT_EQ(Random::Range(0, 10), 9);  // the top raw draw still stays below the exclusive end
}

TEST(RandomTest, FloatRangeIncludesBothEndsAndValueExcludesOne) {
    const std::vector<std::pair<float, float>> ranges{{0.f, 1.f}, {-2.5f, 7.f}, {3.f, 3.f}, {5.f, -5.f}};
    Random::InitState(5);
    for (auto [a, b] : ranges) {
        const float lo = std::min(a, b), hi = std::max(a, b);
        for (int i = 0; i < 2000; ++i) {
            float v = Random::Range(a, b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LT(v, 1.f);
        sum += v;
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);

    // The top raw draw must land on the upper end exactly, and a raw draw of 1 on the lower end,
    // its tiny fraction being lost in the conversion.
    Random::SetState(StateYielding(0xffffffffu));
    EXPECT_EQ(Random::Range(-2.5f, 7.f), 7.f);
    Random::SetState(StateYielding(1u));
    EXPECT_EQ(Random::Range(-2.5f, 7.f), -2.5f);
    // Dividing this raw draw by 2^32 in float arithmetic would round up to 1, which value() must
    // not return.
    Random::SetState(StateYielding(0xffffffffu));
    EXPECT_LT(Random::value(), 1.f);
}

TEST(RandomTest, InsideUnitCircleFillsTheWholeDisc) {
    Random::InitState(11);
    std::array<int, 4> quadrants{};
    int nearEdge = 0;
    for (int i = 0; i < 10000; ++i) {
        Engine::Vector2 p = Random::insideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.f);
        // A negative x adds 2 and a negative y adds 1, so (-0.3, 0.5) is counted in quadrant 2.
        ++quadrants[std::size_t((p.x < 0) * 2 + (p.y < 0))];
        // 0.81 is 0.9 squared. A radius drawn evenly would put only about 1000 points out here,
        // crowding the centre.
        nearEdge += p.sqrMagnitude() > 0.81f;
    }
    for (int n : quadrants) EXPECT_NEAR(n, 2500, 250);
    EXPECT_NEAR(nearEdge, 1900, 250);  // area outside radius 0.9 is 19% of the disc
}

TEST(RandomTest, ShuffleIsAPermutationOfOnlyTheGivenItems) {
    Random::InitState(3);
    std::vector<int> items(50);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> shuffled = items;
    Random::Shuffle(shuffled);
    EXPECT_NE(shuffled, items);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));

    std::vector<int> framed = items;
    // The span views the vector's own storage, so only positions 10 to 29 may change.
    Random::Shuffle(std::span(framed).subspan(10, 20));
    EXPECT_TRUE(std::equal(framed.begin(), framed.begin() + 10, items.begin()));
    EXPECT_TRUE(std::equal(framed.begin() + 30, framed.end(), items.begin() + 30));
    EXPECT_TRUE(std::is_permutation(framed.begin() + 10, framed.begin() + 30, items.begin() + 10));

    std::array<int, 1> one{42};
    std::vector<int> none;
    // One item and no items are the sizes at which there is nothing to swap.
    Random::Shuffle(one);
    Random::Shuffle(none);
    EXPECT_EQ(one[0], 42);
}

}  // namespace
