#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"

namespace {

std::vector<double> draws(platform::Random& random) {
    return {random.next(), random.next(), random.next()};
}

}  // namespace

// Under fixed seeds the generators come out as a fixed sequence, each seeded one further than
// the last; an inner scope starts a sequence of its own and gives the outer one back unbroken.
TEST(FixedSeeds, GeneratorsFollowAFixedSequenceAndScopesNest) {
    platform::ScopedFixedSeeds outer(40);
    auto first = platform::makeUnseededRandom();
    {
        platform::ScopedFixedSeeds inner(7);
        auto innerFirst = platform::makeUnseededRandom();
        platform::SeededRandom seven(7);
        EXPECT_EQ(draws(*innerFirst), draws(seven));
    }
    auto second = platform::makeUnseededRandom();
    platform::SeededRandom forty(40);
    platform::SeededRandom fortyOne(41);
    EXPECT_EQ(draws(*first), draws(forty));
    EXPECT_EQ(draws(*second), draws(fortyOne));
}

// Without them every generator has a seed of its own.
TEST(FixedSeeds, WithoutThemGeneratorsDiffer) {
    auto a = platform::makeUnseededRandom();
    auto b = platform::makeUnseededRandom();
    EXPECT_NE(draws(*a), draws(*b));
}
