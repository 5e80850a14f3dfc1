/*
 * Exercises a pool stack and an object pool, first from a single thread and then from several at
 * once. In the threaded tests the workers share the container and atomic counters by reference,
 * and the main thread joins them before it drains or counts, so the final checks race with nobody.
 * A lost item shows as a gap in the drained values, and an item handed out twice shows as a
 * counter that one owner could not have left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <numeric>
#include <thread>
#include <vector>

#include "framework/pool/ConcurrentPoolStackProxy.h"
#include "framework/pool/ObjectPool.h"

using Quorix::Framework::ConcurrentPoolStackProxy;
using Quorix::Framework::ObjectPool;

namespace FrameworkTests {

constexpr int kThreads = 4;

TEST(ConcurrentPoolStackProxyTest, BehavesAsAStackOnOneThread) {
    ConcurrentPoolStackProxy<int*> stack;
    int a = 1, b = 2;
    // Starts non-null so that the null check after the failed pop proves TryPop overwrites its
    // output.
    int* out = &a;
    EXPECT_FALSE(stack.TryPop(out));
    EXPECT_EQ(out, nullptr);
    stack.Push(&a);
    stack.Push(&b);
    EXPECT_EQ(stack.count(), 2);
    EXPECT_TRUE(stack.Contains(&a));
    ASSERT_TRUE(stack.TryPop(out));
    EXPECT_EQ(out, &b);
    EXPECT_FALSE(stack.Contains(&b));
    stack.Clear();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_FALSE(stack.TryPop(out));
}

// Threads keep popping an item and pushing it back, so nodes are reused all the time: the ABA case.
// Nothing may be lost or handed to two threads at once.
TEST(ConcurrentPoolStackProxyTest, ItemsCirculatingBetweenThreadsAreNeverLostOrShared) {
    constexpr int kItems = 64;
    constexpr int kRounds = 20000;
    ConcurrentPoolStackProxy<std::shared_ptr<int>> stack;
    // One counter per item, indexed by the item's own value. fetch_add returns the old count, so
    // anything but 0 means another thread holds the same item.
    std::vector<std::atomic<int>> holders(kItems);
    for (int i = 0; i < kItems; ++i) stack.Push(std::make_shared<int>(i));

    std::atomic<bool> shared{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            std::shared_ptr<int> item;
            for (int r = 0; r < kRounds; ++r) {
                if (!stack.TryPop(item)) continue;
                if (holders[std::size_t(*item)].fetch_add(1) != 0) shared = true;
                // Must come before the push: afterwards another thread may pop the item at once
                // and would find the count still at 1.
                holders[std::size_t(*item)].fetch_sub(1);
                stack.Push(std::move(item));
            }
        });
    for (auto& th : threads) th.join();

    EXPECT_FALSE(shared);
    EXPECT_EQ(stack.count(), kItems);
    std::vector<int> seen;
    std::shared_ptr<int> item;
    while (stack.TryPop(item)) seen.push_back(*item);
    std::sort(seen.begin(), seen.end());
    std::vector<int> expected(kItems);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(seen, expected);
}

TEST(ConcurrentPoolStackProxyTest, ProducersAndConsumersHandOverEveryItemExactlyOnce) {
    constexpr int kPerProducer = 50000;
    ConcurrentPoolStackProxy<std::intptr_t> stack;
    std::vector<std::atomic<int>> popped(std::size_t(kThreads / 2 * kPerProducer));
    std::atomic<int> remaining{kThreads / 2 * kPerProducer};

    std::vector<std::thread> threads;
    for (int p = 0; p < kThreads / 2; ++p)
        threads.emplace_back([&, p] {
            // Each producer has its own range: p = 1, i = 0 pushes 50001, which the consumer
            // counts in popped[50000].
            for (int i = 0; i < kPerProducer; ++i) stack.Push(std::intptr_t(p * kPerProducer + i + 1));
        });
    for (int c = 0; c < kThreads / 2; ++c)
        threads.emplace_back([&] {
            std::intptr_t value = 0;
            // An empty stack does not end the loop, since producers may still be running; a lost
            // item would keep it spinning.
            while (remaining.load() > 0)
                if (stack.TryPop(value)) {
                    popped[std::size_t(value - 1)].fetch_add(1);
                    remaining.fetch_sub(1);
                }
        });
    for (auto& th : threads) th.join();

    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(std::all_of(popped.begin(), popped.end(), [](const std::atomic<int>& n) { return n.load() == 1; }));
}

TEST(ConcurrentObjectPoolTest, CountsEveryObjectItCreatedAndGetsEveryOneBack) {
    ObjectPool<std::shared_ptr<int>> pool([] { return std::make_shared<int>(0); }, {}, {}, true);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int r = 0; r < 5000; ++r) {
                auto a = pool.Get();
                // Holding two objects per thread bounds the pool's size: at least 2, and at most 2
                // * 4 = 8.
                auto b = pool.Get();
                ++*a;
                pool.Release(std::move(b));
                pool.Release(std::move(a));
            }
        });
    for (auto& th : threads) th.join();

    EXPECT_EQ(pool.countActive(), 0);
    EXPECT_GE(pool.countAll(), 2);
    EXPECT_LE(pool.countAll(), 2 * kThreads);
    // The objects taken below are not released, so the inactive count falls to 0 and the loop
    // ends.
    long uses = 0;
    while (pool.countInactive() > 0) uses += *pool.Get();
    EXPECT_EQ(uses, 5000L * kThreads);  // every round's object came back
}

}  // namespace FrameworkTests
