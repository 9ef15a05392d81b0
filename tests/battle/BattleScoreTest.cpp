/*
 * Drives BattleScore with hand-made moves and checks what each move returns and what the battle
 * adds up to. The fixture holds a battle and a score, and its play helper reports a move in the
 * order the score expects: the turn, each run, then the end. Tests set health before the move
 * whose end they check, because that is when the battle is tested for being over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "model/BattleScore.h"
#include "model/LevelBattleData.h"

using namespace vellodrim;

namespace {

constexpr int HERO = LevelBattleData::CURRENT_TURN_PERSONAGE;
constexpr int MONSTER = LevelBattleData::CURRENT_TURN_MONSTER;

// A battle's fighters and turn, set by hand: the score reads nothing else of the battle.
class BattleScoreTest : public ::testing::Test {
  protected:
    BattleScoreTest() {
        battle.personage = std::make_shared<Personage>();
        battle.monster = std::make_shared<Monster>();
    }

    // One move as the board rules report it: each run's experience, then the end of the move.
    BattleScore::MoveEnd play(int turn, const std::vector<int>& runs) {
        // The turn comes first because the score credits runs by whose turn it is: the same runs
        // earn points for the hero and none for the monster.
        battle.currentTurn = turn;
        for (int experience : runs) {
            score.burnLine(battle, experience);
        }
        // The end of the move gets the number of runs and their total, so {9, 6} ends with 2 and
        // 15, which yields a bonus of 8 on top of the 15 already scored.
        return score.moveEnd(battle, static_cast<int>(runs.size()),
                             std::accumulate(runs.begin(), runs.end(), 0));
    }

    LevelBattleData battle;
    BattleScore score;
};

// One move and what is expected of it. The expected score stands for the experience too, as a
// single move raises both alike.
struct MoveCase {
    const char* name;
    int turn;
    std::vector<int> runs;
    // The fighters' health at the end of the move.
    int heroHealth;
    int monsterHealth;
    int score;
    bool combo;
    int comboBonus;
    bool over;
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const MoveCase& c) {
    return out << c.name;
}

class OneMove : public BattleScoreTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(OneMove, ScoresTheRunsAddsTheComboBonusAndTestsTheEnd) {
    const MoveCase& c = GetParam();
    battle.personage()->setHealth(c.heroHealth);
    battle.monster()->setHealth(c.monsterHealth);
    const auto end = play(c.turn, c.runs);
    EXPECT_EQ(end.combo, c.combo);
    EXPECT_EQ(end.comboBonus, c.comboBonus);
    EXPECT_EQ(end.battleOver, c.over);
    EXPECT_EQ(score.score(), c.score);
    EXPECT_EQ(score.experience(), c.score);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Moves, OneMove,
    ::testing::Values(
        MoveCase{
            "OneRunScoresItsExperienceWithoutCombo", HERO, {12}, 100, 100, 12, false, 0, false},
        // 9 + 6 from the runs, then half of 15 rounded up.
        MoveCase{
            "TwoRunsAddHalfTheirExperienceRoundedUp", HERO, {9, 6}, 100, 100, 23, true, 8, false},
        MoveCase{"AnEvenComboHalvesExactly", HERO, {4, 4, 4, 4}, 100, 100, 24, true, 8, false},
        // The banner and the burst still show for a combo that earns nothing.
        MoveCase{"ACombosOfRunsWithoutExperienceIsStillACombo",
                 HERO,
                 {0, 0},
                 100,
                 100,
                 0,
                 true,
                 0,
                 false},
        MoveCase{"TheMonstersRunsEarnNothingAndMakeNoCombo",
                 MONSTER,
                 {5, 5, 5},
                 100,
                 100,
                 0,
                 false,
                 0,
                 false},
        // The end is tested after the bonus, so the winning move's bonus counts.
        MoveCase{"AWinningMoveKeepsItsComboBonus", HERO, {4, 4, 4}, 60, 0, 18, true, 6, true},
        MoveCase{"TheHerosFallEndsTheBattle", MONSTER, {7, 7}, 0, 40, 0, false, 0, true},
        MoveCase{"TheHeroFallingInItsOwnMoveEndsItToo", HERO, {3}, 0, 40, 3, false, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The first move gives 15 plus a bonus of 8, the monster's runs add nothing, and the last single
// run adds 10 without a bonus, making 33.
TEST_F(BattleScoreTest, AWonBattleHandsOverItsScoreExperienceAndStars) {
    play(HERO, {9, 6});
    play(MONSTER, {5, 5});
    battle.personage()->setHealth(51);
    battle.monster()->setHealth(0);
    ASSERT_TRUE(play(HERO, {10}).battleOver);
    const auto result = score.result(battle);
    EXPECT_EQ(result.playScore, 33);
    EXPECT_EQ(result.playerExperience, 33);
    EXPECT_EQ(result.playStar, 3);
    EXPECT_TRUE(result.playerWin);
}

// The hero's combo gives 12 plus 6. The monster's run of 20 ends the battle but leaves the 18 as
// it was.
TEST_F(BattleScoreTest, ALostBattleKeepsItsExperienceWithoutStarsOrWin) {
    play(HERO, {4, 4, 4});
    battle.personage()->setHealth(0);
    ASSERT_TRUE(play(MONSTER, {20}).battleOver);
    const auto result = score.result(battle);
    EXPECT_EQ(result.playScore, 18);
    EXPECT_EQ(result.playerExperience, 18);
    EXPECT_EQ(result.playStar, 0);
    EXPECT_FALSE(result.playerWin);
}

TEST_F(BattleScoreTest, ANewBattleStartsFromNothing) {
    play(HERO, {9, 6});
    score.reset();
    EXPECT_EQ(score.score(), 0);
    EXPECT_EQ(score.experience(), 0);
    // Had the first move's 23 survived the reset, this would come to 28.
    play(HERO, {5});
    EXPECT_EQ(score.result(battle).playScore, 5);
}

}  // namespace
