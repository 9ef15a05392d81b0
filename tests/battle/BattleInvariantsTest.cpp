/*
 * Plays seeded battles through one HeadlessBattle, whose model, game and board serve them all. A
 * listener on the board counts burned runs and checks both fighters, while a wrapper around the
 * move strategy checks the board before it picks the player's move. After each battle the runs
 * reported in the result are compared with those the listener counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/LevelPlayingEvent.h"
#include "model/MainModel.h"
#include "model/entity/MainLibrary.h"
#include "platform/core/Scheduler.h"
#include "simulation/CampaignSimulation.h"
#include "simulation/HeadlessBattle.h"

using namespace vellodrim;

namespace {

// A failed ASSERT leaves only this helper, not the test that called it, so the test has to ask for
// fatal failures itself once the battle returns.
void expectWithinBounds(const Unit& unit, const char* who) {
    ASSERT_GE(unit.health(), 0) << who;
    ASSERT_LE(unit.health(), unit.maxHealth()) << who;
    ASSERT_GE(unit.addArmorValue(), 0) << who;
}

}  // namespace

// Whole battles of the built-in levels with the real rules: after every burned run both
// fighters' health lies within 0 and their maximum, and every time the player is to move the
// board is at rest, full, without a run and with a swap. The battle's count of runs per move
// accounts for every run burned, one entry per move of each side.
TEST(BattleInvariants, HealthStaysInBoundsAndEveryTurnStartsFromABoardAtRest) {
    platform::Scheduler scheduler;
    platform::Scheduler::ScopedInstall install(scheduler);
    auto model = std::make_shared<MainModel>();
    auto library = std::make_shared<MainLibrary>();
    model->mainLibrary = library;
    auto game = std::make_shared<GameSharedObject>();
    model->currentGame = game;
    HeadlessBattle battle(model);

    int runs = 0;
    int playerTurns = 0;
    auto checkRun = battle.board.addEventListener(
        LevelPlayingEvent::LEVEL_PLAYING_BURN_LINE, [&](platform::Event&) {
            ++runs;
            expectWithinBounds(*battle.battle.personage(), "personage");
            expectWithinBounds(*battle.battle.monster(), "monster");
        });
    // Wraps a strategy in a callback that checks the board first and then chooses the move. The
    // strategy is captured by value because the parameter is gone by the time the battle calls the
    // inner lambda. The checks are EXPECTs since a gtest ASSERT cannot be used in a lambda that
    // returns a move.
    const auto checkedPlayer = [&](CampaignSimulation::Strategy strategy) {
        return [&, strategy](const HeadlessBattle& b) {
            ++playerTurns;
            for (const auto& cell : b.board.items) {
                EXPECT_TRUE(cell->itemType());
            }
            EXPECT_TRUE(b.board.findBurnItems().empty());
            EXPECT_TRUE(b.board.findMoveItemResolve().has_value());
            EXPECT_FALSE(b.lock());
            return strategy == CampaignSimulation::Strategy::Careful
                       ? CampaignSimulation::carefulMove(b)
                       : CampaignSimulation::naiveMove(b);
        };
    };

    std::uint64_t seed = 1;
    for (int levelId : {1, 10, 20, 30, 35, 60, 90, 120}) {
        for (std::size_t t = 0; t < library->personageForCreateChoseType()->length(); t += 2) {
            // Two careful and three naive battles for each hero, each with its own seed, so
            // repeated entries are not repeated games.
            for (auto strategy :
                 {CampaignSimulation::Strategy::Careful, CampaignSimulation::Strategy::Naive,
                  CampaignSimulation::Strategy::Careful, CampaignSimulation::Strategy::Naive,
                  CampaignSimulation::Strategy::Naive}) {
                // A hero of about the level's strength, so that both sides land blows.
                auto hero = library->personageForCreateChoseType()->getItemAt(t)->clone();
                // The bonuses go on a clone, not on the library's hero. Level 35 gives 105 more
                // maximum health and 11 more damage and intelligence; level 1 gives 3 health and,
                // as 1 / 3 is 0, nothing else.
                hero->maxHealth = hero->maxHealth() + 3 * levelId;
                hero->damage = hero->damage() + levelId / 3;
                hero->intelligence = hero->intelligence() + levelId / 3;
                game->personage = hero;
                game->currentLevel = levelId;
                const int runsBefore = runs;
                const auto result = battle.play(
                    checkedPlayer(strategy), std::make_shared<platform::SeededRandom>(seed++), 60);
                if (::testing::Test::HasFatalFailure()) {
                    return;
                }
                const auto where =
                    "level " + std::to_string(levelId) + ", seed " + std::to_string(seed - 1);
                ASSERT_EQ(static_cast<int>(result.playerRuns.size()), result.playerMoves) << where;
                const auto monsterMoves = static_cast<int>(result.monsterRuns.size());
                // The monster answers each player move except possibly the last, which may end the
                // battle, so it has as many moves or one fewer.
                EXPECT_GE(monsterMoves, result.playerMoves - 1) << where;
                EXPECT_LE(monsterMoves, result.playerMoves) << where;
                int counted = 0;
                for (const auto* side : {&result.playerRuns, &result.monsterRuns}) {
                    for (const int moveRuns : *side) {
                        EXPECT_GE(moveRuns, 1) << where;
                        counted += moveRuns;
                    }
                }
                // The counter runs on across battles, so only its growth since this one began is
                // compared.
                EXPECT_EQ(counted, runs - runsBefore) << where;
            }
        }
    }
    // Without these floors the test could pass with its callbacks hardly called.
    EXPECT_GT(playerTurns, 2000);
    EXPECT_GT(runs, 5000);
}
