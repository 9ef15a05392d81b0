/*
 * Checks that a callback guarded by an Epoch runs at most once, and not after a renewal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/Epoch.h"

using platform::Epoch;

TEST(Epoch, AGuardedContinuationRunsOnceAndOnlyInItsEra) {
    Epoch epoch;
    int runs = 0;
    auto once = epoch.guard([&runs](int n) { runs += n; });
    once(2);
    once(5);
    EXPECT_EQ(runs, 2);

    auto stale = epoch.guard([&runs] { ++runs; });
    const auto mark = epoch.mark();
    epoch.renew();
    stale();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(mark.current());
    EXPECT_TRUE(epoch.mark().current());

    std::function<void()> orphan;
    {
        Epoch gone;
        // The wrapper outlives its epoch, so calling it must do nothing without touching the
        // destroyed object.
        orphan = gone.guard([&runs] { ++runs; });
    }
    orphan();
    EXPECT_EQ(runs, 2);
}
