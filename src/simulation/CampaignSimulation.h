#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/entity/ExperienceTable.h"
#include "model/entity/MainLibrary.h"
#include "model/entity/MoveItem.h"
#include "model/entity/rpg/Personage.h"

namespace vellodrim {

class HeadlessBattle;
class LevelPlayingData;
class Monster;

// Plays the campaign as a player would: a hero from a template fights the levels in order,
// replaying each until it is won; experience is added after every battle, won or lost, the
// experience table raises the hero's level, and the stat points are spent by a simple rule
// for the hero's battle type. The battles run on a manual clock of their own.
class CampaignSimulation {
  public:
    enum class Strategy {
        // The swap whose runs before the first fall do the most for the hero.
        Careful,
        // The solver's first swap, as the monster plays.
        Naive,
    };
    struct Options {
        std::uint64_t seed = 1;
        Strategy strategy = Strategy::Careful;
        int lastLevel = 120;
        // A level not won in this many battles ends the campaign.
        int maxBattlesPerLevel = 40;
        // A battle without a winner after this many of the player's moves is left.
        int maxMovesPerBattle = 400;
    };
    struct LevelOutcome {
        int levelId = 0;
        int battles = 0;
        bool won = false;
        // The hero after the level's last battle.
        int heroLevel = 1;
        int heroMaxHealth = 0;
        int heroDamage = 0;
        int heroArmor = 0;
        int heroIntelligence = 0;
        // Over all of the level's battles: each side's finished moves per battle, and the runs
        // that each of those moves burned, chained ones included.
        std::vector<int> playerMovesPerBattle;
        std::vector<int> monsterMovesPerBattle;
        std::vector<int> playerRuns;
        std::vector<int> monsterRuns;
    };
    struct Result {
        int idPersonage = 0;
        std::string battleType;
        Strategy strategy = Strategy::Careful;
        std::vector<LevelOutcome> levels;

        bool completed(int lastLevel) const;
        int totalBattles() const;
        double averageBattles() const;
        int maxBattles() const;
        // Levels among from..to won at the first battle.
        int firstTryWins(int from, int to) const;
        // The first level that took more than the given number of battles; 0 when none did.
        int firstLevelOver(int battles) const;
    };

    CampaignSimulation(std::shared_ptr<MainLibrary> library,
                       std::shared_ptr<ExperienceTable> experienceTable);

    Result run(std::size_t templateIndex, const Options& options) const;

    static MoveItem naiveMove(const HeadlessBattle& battle);
    static MoveItem carefulMove(const HeadlessBattle& battle);
    // The same choices on any board at rest and its fighters (the battle screen's, say).
    static MoveItem naiveMove(const LevelPlayingData& board);
    static MoveItem carefulMove(const LevelPlayingData& board, const Personage& hero,
                                const Monster& monster);
    // Spends every free point: warriors on damage, health and armour, mages on intelligence,
    // health and armour, archers on damage and health.
    static void spendPoints(Personage& hero, int& spentSoFar);
    static const char* strategyName(Strategy strategy);

  private:
    std::shared_ptr<MainLibrary> library_;
    std::shared_ptr<ExperienceTable> experienceTable_;
};

}  // namespace vellodrim
