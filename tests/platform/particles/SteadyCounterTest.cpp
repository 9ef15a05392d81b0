/*
 * Checks how a steady emission rate becomes a whole number of particles per update: the whole part
 * comes out at each step and the fraction is the chance of one more. Scripted draws pin down
 * single decisions and count the draws used, while a seeded stream compares the long-run average
 * with the rate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/particles/SteadyCounter.h"
#include "support/ScriptedRandom.h"

using namespace platform;
using namespace platform::particles;

TEST(SteadyCounter, WholeRatesEmitExactlyAndDrawNothing) {
    for (double rate : {0.0, 1.0, 20.0}) {
        testsupport::ScriptedRandom random;
        SteadyCounter counter(rate);
        for (int step = 0; step < 10; ++step) {
            EXPECT_EQ(counter.updateCount(random), static_cast<int>(rate));
        }
        EXPECT_EQ(random.draws(), 0u) << "rate " << rate;
    }
}

TEST(SteadyCounter, FractionIsTheChanceOfOneMore) {
    // One draw per step; a draw below the fraction adds a particle.
    testsupport::ScriptedRandom random({0.0, 0.3333, 0.3334, 0.9});
    // The fraction of 16 / 3 is 0.33333..., so 0.0 and 0.3333 lie below it and give 5 + 1 = 6,
    // while 0.3334 and 0.9 give 5.
    SteadyCounter counter(16.0 / 3);
    EXPECT_EQ(counter.updateCount(random), 6);
    EXPECT_EQ(counter.updateCount(random), 6);
    EXPECT_EQ(counter.updateCount(random), 5);
    EXPECT_EQ(counter.updateCount(random), 5);
    EXPECT_EQ(random.draws(), 4u);
}

TEST(SteadyCounter, FractionalRatesHoldOnAverageOnASeededStream) {
    struct Case {
        double rate;
    };
    for (Case c : {Case{0.25}, Case{16.0 / 3}, Case{26.0 + 2.0 / 3}}) {
        SeededRandom random(7);
        // Having the same seed, this generator repeats the counter's draws. The prediction below
        // stays in step only while the counter takes exactly one draw per update.
        SeededRandom replay(7);
        SteadyCounter counter(c.rate);
        const int whole = static_cast<int>(std::floor(c.rate));
        const double fraction = c.rate - whole;
        const int steps = 20000;
        long total = 0;
        for (int step = 0; step < steps; ++step) {
            const int n = counter.updateCount(random);
            ASSERT_EQ(n, whole + (replay.next() < fraction ? 1 : 0)) << "step " << step;
            total += n;
        }
        // Bernoulli spread over 20000 steps is below 0.0036 per step; allow four of those.
        EXPECT_NEAR(static_cast<double>(total) / steps, c.rate, 0.015) << "rate " << c.rate;
    }
}

TEST(SteadyCounter, NegativeOrUndefinedRatesEmitNothing) {
    testsupport::ScriptedRandom random({0.0});
    for (double rate : {-3.5, std::numeric_limits<double>::quiet_NaN()}) {
        SteadyCounter counter(rate);
        // NaN is unequal to everything, itself included, so this also shows that an undefined rate
        // is stored as 0.
        EXPECT_EQ(counter.rate(), 0);
        EXPECT_EQ(counter.updateCount(random), 0);
    }
}
