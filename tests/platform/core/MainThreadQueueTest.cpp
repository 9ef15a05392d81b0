/*
 * Checks that work posted from several threads runs on the thread that calls drain, in each
 * poster's own order, and that a drain leaves work posted meanwhile for the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/MainThreadQueue.h"

using namespace platform;

TEST(MainThreadQueue, RunsPostsFromManyThreadsOnTheDrainingThreadInOrderPerThread) {
    MainThreadQueue queue;
    // Atomic, as four threads post at once and each post wakes.
    std::atomic<int> woken = 0;
    queue.setWakeHandler([&] { ++woken; });
    const auto gameThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(4);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&, w] {
            for (int i = 0; i < 100; ++i) {
                queue.post([&, w, i] {
                    EXPECT_EQ(std::this_thread::get_id(), gameThread);
                    // Needs no lock, because only the draining thread runs the tasks.
                    seen[w].push_back(i);
                });
            }
        });
    }
    // Joining first guarantees that all 400 posts are queued before the drain.
    for (auto& t : workers) {
        t.join();
    }
    EXPECT_EQ(queue.drain(), 400u);
    EXPECT_EQ(woken, 400);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), 100u);
        EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    }
    EXPECT_TRUE(queue.empty());
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    queue.post([&] {
        ++runs;
        queue.post([&] { ++runs; });
    });
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(runs, 1);
    // The nested task is pending, so even a zero wait succeeds.
    EXPECT_TRUE(queue.waitFor(std::chrono::milliseconds(0)));
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(queue.waitFor(std::chrono::milliseconds(1)));
}
