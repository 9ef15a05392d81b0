// The balance of the built-in campaign, played by the simulation on a fixed seed: a data
// change that breaks one of these figures fails here. docs/campaign-balance.md shows the
// whole table.
#include <gtest/gtest.h>

#include <memory>

#include "model/entity/ExperienceTable.h"
#include "model/entity/MainLibrary.h"
#include "simulation/CampaignSimulation.h"

using namespace vellodrim;

namespace {

constexpr std::uint64_t SEED = 1;
constexpr int TEMPLATES = 6;

CampaignSimulation::Result play(int templateIndex, CampaignSimulation::Strategy strategy,
                                int lastLevel) {
    const CampaignSimulation simulation(std::make_shared<MainLibrary>(),
                                        std::make_shared<ExperienceTable>());
    CampaignSimulation::Options options;
    options.seed = SEED;
    options.strategy = strategy;
    options.lastLevel = lastLevel;
    return simulation.run(static_cast<std::size_t>(templateIndex), options);
}

int battlesUpTo(const CampaignSimulation::Result& result, int lastLevel) {
    int battles = 0;
    for (const auto& level : result.levels) {
        battles += level.levelId <= lastLevel ? level.battles : 0;
    }
    return battles;
}

// The sanitizer build plays about three times slower; there one template of each battle type
// plays the campaign, which still meets every kind of level and trial.
bool playedInThisBuild(int templateIndex) {
#if defined(__SANITIZE_ADDRESS__)
    return templateIndex % 2 == 0;
#else
    (void)templateIndex;
    return true;
#endif
}

class CampaignBalance : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(CampaignBalance, CarefulPlayerWinsEveryLevelWithinFewBattles) {
    if (!playedInThisBuild(GetParam())) {
        GTEST_SKIP() << "one template of each battle type under the sanitizers";
    }
    const auto careful = play(GetParam(), CampaignSimulation::Strategy::Careful, 120);
    ASSERT_TRUE(careful.completed(120))
        << careful.battleType << " stopped at level " << careful.levels.back().levelId;
    EXPECT_LE(careful.averageBattles(), 4.0);
    EXPECT_LE(careful.maxBattles(), 10);
    EXPECT_GE(careful.firstTryWins(1, 10), 6);
}

TEST_P(CampaignBalance, NaivePlayerNeedsClearlyMoreAndGetsStuckBeforeLevel40) {
    if (!playedInThisBuild(GetParam())) {
        GTEST_SKIP() << "one template of each battle type under the sanitizers";
    }
    const auto careful = play(GetParam(), CampaignSimulation::Strategy::Careful, 40);
    const auto naive = play(GetParam(), CampaignSimulation::Strategy::Naive, 40);
    const int stuck = naive.firstLevelOver(10);
    EXPECT_GT(stuck, 0) << naive.battleType << " never needed more than 10 battles";
    EXPECT_LT(stuck, 40);
    // Over the levels the naive player reached, it needs at least half as many battles again.
    const int reached = naive.levels.back().levelId;
    EXPECT_GE(battlesUpTo(naive, reached) * 2, battlesUpTo(careful, reached) * 3)
        << naive.battleType << ": naive " << battlesUpTo(naive, reached) << ", careful "
        << battlesUpTo(careful, reached) << " battles up to level " << reached;
}

INSTANTIATE_TEST_SUITE_P(Templates, CampaignBalance, ::testing::Range(0, TEMPLATES));
