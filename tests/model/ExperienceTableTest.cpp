/*
 * Level-up rules are checked first on a three-row table small enough to work out by hand, then at
 * the edges of the int range, and last on the built-in table. A row's experience is the step from
 * the level before, so reaching a level takes the sum of the rows up to it. Checking a hero for a
 * level-up changes the hero's level and free points and returns the levels gained, which is why
 * the tests look at both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "model/entity/ExperienceTable.h"
#include "support/RecordingGateway.h"

using namespace vellodrim;
using testsupport::RecordingGateway;

namespace {

// Each triple is level, experience for that step, and free points granted, in that order.
ExperienceRowList rows(std::vector<std::array<int, 3>> values) {
    auto list = std::make_shared<std::vector<std::shared_ptr<ExperienceTableItem>>>();
    for (const auto& [level, experience, point] : values) {
        list->push_back(std::make_shared<ExperienceTableItem>(level, experience, point));
    }
    return list;
}

void place(Personage& p, int level, int experience) {
    p.level = level;
    p.experience = experience;
}

// Runs each test twice, with the same three rows in level order and shuffled, so code that relied
// on a row's position instead of its level would fail in one of the runs.
class ThreeRowTable : public ::testing::TestWithParam<bool> {
  protected:
    ThreeRowTable() {
        table.setLevels(GetParam() ? rows({{3, 150, 3}, {1, 0, 0}, {2, 100, 3}})
                                   : rows({{1, 0, 0}, {2, 100, 3}, {3, 150, 3}}));
    }
    ExperienceTableBase table;
    RecordingGateway::Installed gateway;
};

}  // namespace

TEST_P(ThreeRowTable, CumulativeExperienceGoesByEachRowsLevel) {
    EXPECT_EQ(table.getLevelExperienceIncludingPrevious(1), 0);
    EXPECT_EQ(table.getLevelExperienceIncludingPrevious(2), 100);
    // Level 3 takes 100 + 150 = 250. Levels past the end of the table add nothing and stay at 250,
    // whereas asking for such a row gives null.
    EXPECT_EQ(table.getLevelExperienceIncludingPrevious(3), 250);
    EXPECT_EQ(table.getLevelExperienceIncludingPrevious(4), 250);
    EXPECT_EQ(table.getLevelExperienceIncludingPrevious(1000), 250);
    ASSERT_NE(table.getLevel(2), nullptr);
    EXPECT_EQ(table.getLevel(2)->experience(), 100);
    EXPECT_EQ(table.getLevel(4), nullptr);
}

TEST_P(ThreeRowTable, OneShortOfTheNextLevelGainsNothing) {
    Personage p;
    place(p, 1, 99);
    EXPECT_TRUE(table.checkLevelUp(p).empty());
    EXPECT_EQ(p.level(), 1);
    // Progress is the share of the next step already covered: 99 of the 100 needed for level 2.
    EXPECT_DOUBLE_EQ(table.levelProgress(p), 0.99);
    EXPECT_DOUBLE_EQ(table.levelProgressPercent(p), 99.0);
}

TEST_P(ThreeRowTable, ExactlyTheNeededExperienceIsEnough) {
    Personage p;
    place(p, 1, 100);
    p.freePoints = 1;
    EXPECT_EQ(table.checkLevelUp(p), std::vector<int>{2});
    EXPECT_EQ(p.level(), 2);
    // The one point already held is kept and the 3 from row 2 are added. Progress then starts over
    // at 0 of the 150 needed for level 3.
    EXPECT_EQ(p.freePoints(), 4);
    EXPECT_DOUBLE_EQ(table.levelProgress(p), 0.0);
}

TEST_P(ThreeRowTable, SeveralLevelsAtOnceAreGivenInAscendingOrder) {
    Personage p;
    place(p, 1, 260);
    // 260 reaches both 100 and 250, so both rows pay out, 3 + 3 = 6 points.
    EXPECT_EQ(table.checkLevelUp(p), (std::vector<int>{2, 3}));
    EXPECT_EQ(p.level(), 3);
    EXPECT_EQ(p.freePoints(), 6);
    // The rule reports nothing itself: its caller sends the analytics.
    EXPECT_TRUE(gateway->tracks.empty());

    p.experience = 1'000'000;
    EXPECT_TRUE(table.checkLevelUp(p).empty());
    EXPECT_EQ(p.level(), 3);
    // At the last level there is no next step to measure against, so progress is not a number.
    // Callers that display it have to allow for that.
    EXPECT_TRUE(std::isnan(table.levelProgress(p)));
    EXPECT_TRUE(std::isnan(table.levelProgressPercent(p)));
}

INSTANTIATE_TEST_SUITE_P(InTableOrderAndShuffled, ThreeRowTable, ::testing::Bool());

TEST(ExperienceTableBase, SumsNeverWrapAround) {
    constexpr int MAX = std::numeric_limits<int>::max();
    ExperienceTableBase table;
    table.setLevels(rows({{1, 0, 0}, {2, MAX, MAX}, {3, MAX, 1}}));
    // In 32 bits cum(3) would wrap to -2 and anyone would reach level 3.
    EXPECT_EQ(table.getLevelExperienceIncludingPrevious(3), MAX);
    Personage p;
    place(p, 1, MAX);
    p.freePoints = 5;
    EXPECT_EQ(table.checkLevelUp(p), std::vector<int>{2});
    EXPECT_EQ(p.level(), 2);
    EXPECT_EQ(p.freePoints(), MAX);
    EXPECT_DOUBLE_EQ(table.levelProgress(p), 0.0);

    Personage low;
    place(low, 1, std::numeric_limits<int>::min());
    EXPECT_TRUE(table.checkLevelUp(low).empty());
    // Progress is not clamped at zero, so experience below the level's start gives a negative
    // share.
    EXPECT_LT(table.levelProgress(low), 0.0);
}

TEST(ExperienceTableBase, AnEmptyTableHasNoLevels) {
    ExperienceTableBase table;
    Personage p;
    place(p, 1, 500);
    EXPECT_TRUE(table.checkLevelUp(p).empty());
    EXPECT_TRUE(std::isnan(table.levelProgress(p)));
    EXPECT_EQ(table.getLevelExperienceIncludingPrevious(5), 0);
}

TEST(ExperienceTable, TheBuiltInTableCoversLevelsOneToOneHundredTwenty) {
    ExperienceTable table;
    ASSERT_EQ(table.levels()->length(), 120u);
    std::set<int> seen;
    for (const auto& row : *table.levels()) {
        // With 120 rows, no level repeated, a lowest of 1 and a highest of 120, no level in
        // between can be missing.
        EXPECT_TRUE(seen.insert(row->level()).second) << "level " << row->level() << " twice";
        EXPECT_GE(row->point(), 0);
        if (row->level() > 1) {
            EXPECT_GT(row->experience(), 0) << "level " << row->level();
        }
    }
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 120);
    EXPECT_EQ(table.getLevel(1)->experience(), 0);

    // The whole table fits the int range with room to spare.
    std::int64_t total = 0;
    // Added up in 64 bits so that the check itself cannot overflow before it compares.
    for (const auto& row : *table.levels()) {
        total += row->experience();
    }
    EXPECT_LT(total, std::numeric_limits<int>::max() / 2);
    EXPECT_EQ(table.getLevelExperienceIncludingPrevious(120), total);

    Personage fresh;
    EXPECT_DOUBLE_EQ(table.levelProgress(fresh), 0.0);
}

TEST(ExperienceTable, AHeroWithAllTheExperienceStopsAtTheLastLevel) {
    ExperienceTable table;
    Personage p;
    p.experience = std::numeric_limits<int>::max();
    const auto gained = table.checkLevelUp(p);
    EXPECT_EQ(p.level(), 120);
    // Starting from level 1 there are 119 levels to gain. Entry 0 is level 2 and entry 118 is
    // level 120, hence the offset of 2 below.
    ASSERT_EQ(gained.size(), 119u);
    for (std::size_t i = 0; i < gained.size(); ++i) {
        EXPECT_EQ(gained[i], static_cast<int>(i) + 2);
    }
    EXPECT_TRUE(table.checkLevelUp(p).empty());
    EXPECT_TRUE(std::isnan(table.levelProgress(p)));
}
