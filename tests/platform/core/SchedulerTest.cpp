/*
 * Drives a scheduler by hand and checks which callbacks run, when and in what order. A test
 * registers callbacks, then moves the clock with advanceBy in milliseconds or advanceFrames in
 * whole frames, and the callbacks write to a local log or counter that is compared afterwards. A
 * frame lasts 1000/31 ms. The last test checks seeded random streams instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"

using namespace platform;

TEST(Scheduler, RunsTimersAndFramesInTimeOrder) {
    Scheduler s;
    std::vector<std::string> log;
    auto frames =
        s.onFrame([&] { log.push_back("frame@" + std::to_string(static_cast<int>(s.now()))); });
    s.setTimeout(40,
                 [&] { log.push_back("timeout@" + std::to_string(static_cast<int>(s.now()))); });
    s.setTimeout(10, [&] { log.push_back("early@" + std::to_string(static_cast<int>(s.now()))); });
    s.advanceBy(70);
    // Frames fall at 1000/31 = 32.26 ms and 64.52 ms, which the cast to int in the log cuts to 32
    // and 64.
    EXPECT_EQ(log, (std::vector<std::string>{"early@10", "frame@32", "timeout@40", "frame@64"}));
    EXPECT_DOUBLE_EQ(s.now(), 70);
}

TEST(Scheduler, ThirtyOneFramesMakeOneSecondWithoutDrift) {
    Scheduler s;
    int frames = 0;
    auto c = s.onFrame([&] { ++frames; });
    s.advanceBy(1000 * 60);
    // A minute ends exactly on frame 1860, so a frame time that had drifted late through rounding
    // would lose that frame from the count.
    EXPECT_EQ(frames, 31 * 60);
}

TEST(Scheduler, RepeatingTimerRepeatsUntilCancelledEvenFromInside) {
    Scheduler s;
    int ticks = 0;
    // Declared before the callback that captures it by reference, because the callback cancels
    // through it on the third tick, after setInterval has returned.
    TimerHandle h;
    h = s.setInterval(100, [&] {
        if (++ticks == 3) {
            h.cancel();
        }
    });
    s.advanceBy(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(h.active());
}

TEST(Scheduler, CancelledAndScopedTimersNeverRun) {
    Scheduler s;
    int runs = 0;
    auto h = s.setTimeout(5, [&] { ++runs; });
    h.cancel();
    {
        ScopedTimer scoped = s.setTimeout(5, [&] { ++runs; });
    }
    auto later = s.callLater([&] { ++runs; });
    later.cancel();
    s.advanceBy(100);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(s.hasPendingTimers());
}

TEST(Scheduler, CallLaterRunsOnTheNextFrameBeforeFrameListenersNeverInline) {
    Scheduler s;
    std::vector<std::string> log;
    auto c = s.onFrame([&] { log.push_back("frame"); });
    s.callLater([&] {
        log.push_back("later");
        s.callLater([&] { log.push_back("later again"); });
    });
    EXPECT_TRUE(log.empty());
    s.advanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"later", "frame"}));
    s.advanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"later", "frame", "later again", "frame"}));
}

TEST(Scheduler, NextDeadlineIsTheEarlierOfTimerAndFrame) {
    Scheduler s;
    EXPECT_NEAR(s.nextDeadline(), 1000.0 / 31, 1e-9);
    auto h = s.setTimeout(5, [] {});
    EXPECT_DOUBLE_EQ(s.nextDeadline(), 5);
    h.cancel();
    EXPECT_NEAR(s.nextDeadline(), 1000.0 / 31, 1e-9);
}

TEST(Random, SeededStreamsRepeatAndStayInTheUnitInterval) {
    SeededRandom a(42), b(42);
    for (int i = 0; i < 10000; ++i) {
        const double v = a.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        ASSERT_EQ(v, b.next());
    }
    auto unseeded = makeUnseededRandom();
    EXPECT_LT(unseeded->next(), 1.0);
}
