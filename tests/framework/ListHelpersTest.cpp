/*
 * Exercises the index-based list helpers on small vectors: access that clamps, wraps or misses,
 * first and last, swapping, resizing, and random picks and shuffles. Failures are expected either
 * as a null pointer or as an ArgumentOutOfRangeError, depending on the helper. The random test
 * depends on the engine's shared generator, which it seeds itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/collections/ListHelpers.h"

using namespace Quorix::Framework;

namespace FrameworkTests {

TEST(ListHelpersTest, IndexedAccessClampsLoopsOrMisses) {
    std::vector<int> items{10, 20, 30};
    struct Case {
        int index;
        int clamp;
        int loop;
        int tried;  // -1: nothing
    };
    // With three items, index 7 clamps to 2 and loops to 7 - 6 = 1. Index -4 loops to -4 + 6 = 2,
    // where a bare C++ % would leave -1.
    const Case cases[] = {{0, 10, 10, 10}, {2, 30, 30, 30}, {3, 30, 10, -1},
                          {7, 30, 20, -1}, {-1, 10, 30, -1}, {-4, 10, 30, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index));
        EXPECT_EQ(GetClamp(items, c.index), c.clamp);
        EXPECT_EQ(GetLoop(items, c.index), c.loop);
        const int* tried = GetTry(items, c.index);
        EXPECT_EQ(tried ? *tried : -1, c.tried);
    }
    EXPECT_EQ(First(items), 10);
    EXPECT_EQ(Last(items), 30);
    GetClamp(items, 9) = 33;  // access gives the element itself
    EXPECT_EQ(items[2], 33);
}

TEST(ListHelpersTest, AnEmptyListHasNothingToGive) {
    std::vector<int> empty;
    EXPECT_EQ(GetTry(empty, 0), nullptr);
    EXPECT_THROW(GetClamp(empty, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(GetLoop(empty, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(GetRandom(empty), ArgumentOutOfRangeError);
    EXPECT_THROW(First(empty), ArgumentOutOfRangeError);
    EXPECT_THROW(Last(empty), ArgumentOutOfRangeError);
}

TEST(ListHelpersTest, SwapAndResizeWorkOnPlace) {
    std::vector<std::string> items{"a", "b", "c"};
    Swap(items, 0, 2);
    EXPECT_EQ(items, (std::vector<std::string>{"c", "b", "a"}));
    // Index 1 is valid and 3 is one past the end, so the error has to name the second index.
    try {
        Swap(items, 1, 3);
        ADD_FAILURE() << "no failure";
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.paramName(), "b");
    }

    Resize(items, 5, std::string("-"));
    EXPECT_EQ(items, (std::vector<std::string>{"c", "b", "a", "-", "-"}));
    Resize(items, 2);
    EXPECT_EQ(items, (std::vector<std::string>{"c", "b"}));

    std::array<int, 3> fixed{1, 2, 3};
    // The span owns nothing, so the swap shows up in the array beneath it.
    std::span<int> view(fixed);
    Swap(view, 0, 1);
    EXPECT_EQ(fixed, (std::array<int, 3>{2, 1, 3}));
}

TEST(ListHelpersTest, RandomPicksAndShufflesReplayUnderASeed) {
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    auto run = [&] {
        // Reseeding inside the lambda makes both runs start from the same generator state.
        Engine::Random::InitState(1234);
        std::vector<int> picks;
        for (int i = 0; i < 200; ++i) picks.push_back(GetRandom(items));
        std::vector<int> shuffled = items;
        Shuffle(shuffled);
        return std::make_pair(picks, shuffled);
    };
    const auto [picks, shuffled] = run();
    EXPECT_EQ(run(), std::make_pair(picks, shuffled));
    // The chance that 200 fair draws miss a given one of 8 items is (7/8)^200, about 2.5e-12.
    EXPECT_EQ(std::set<int>(picks.begin(), picks.end()), std::set<int>(items.begin(), items.end()));
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));
    // A shuffle may give back the original order, 1 time in 40320 for 8 items; the fixed seed
    // keeps this check stable.
    EXPECT_NE(shuffled, items);
}

}  // namespace FrameworkTests
