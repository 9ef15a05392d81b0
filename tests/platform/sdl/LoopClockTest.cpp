#include <gtest/gtest.h>

#include "platform/sdl/LoopClock.h"

using platform::sdl::LoopClock;

TEST(LoopClock, FollowsTheRealClockButCutsLongJumpsAndIgnoresBackwardSteps) {
    LoopClock clock(160);
    clock.start(10'000, 0);
    EXPECT_DOUBLE_EQ(clock.advance(10'032), 32);
    EXPECT_DOUBLE_EQ(clock.advance(10'100), 100);
    // The machine slept for an hour: the game goes on by one step, not by an hour of timers.
    EXPECT_DOUBLE_EQ(clock.advance(3'610'100), 260);
    EXPECT_DOUBLE_EQ(clock.advance(3'610'110), 270);
    // A clock that steps back adds nothing and the next step counts from the latest time.
    EXPECT_DOUBLE_EQ(clock.advance(3'600'000), 270);
    EXPECT_DOUBLE_EQ(clock.advance(3'610'120), 280);
}

TEST(LoopClock, TellsHowLongToSleepUntilAGameTime) {
    LoopClock clock(160);
    clock.start(500, 1000);  // the game clock already ran a second before the loop started
    EXPECT_DOUBLE_EQ(clock.realDelayUntil(1032.25), 32.25);
    clock.advance(540);
    EXPECT_DOUBLE_EQ(clock.realDelayUntil(1032.25), 0);
    EXPECT_DOUBLE_EQ(clock.realDelayUntil(1064.5), 24.5);
}
