/*
 * Plays a campaign with a simulated player and records how each level went. run builds its own
 * model and hero, then repeats a level until it is won or the battle limit is reached, carrying
 * experience and stat points from one battle to the next. Moves come either from the board's own
 * search or from carefulMove, which scores the swaps that make a run with swapValue. Battle seeds
 * depend on the options' seed, the template, the level and the attempt, but not on the strategy.
 * The Result methods sum up the recorded levels.
 */
#include "simulation/CampaignSimulation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "model/KindGrid.h"
#include "model/MainModel.h"
#include "model/StatPointFactors.h"
#include "platform/core/Scheduler.h"
#include "simulation/HeadlessBattle.h"

namespace vellodrim {

namespace {

// A seed per battle, so that the two strategies meet the same first boards.
std::uint64_t battleSeed(std::uint64_t seed, std::size_t templateIndex, int level, int battle) {
    // Unsigned arithmetic wraps, so overflow is well defined here. Each input but the battle has
    // its own multiplier, which keeps simple swaps such as level 1, battle 2 and level 2, battle 1
    // apart. The shifts and the multiplication below then spread a difference of 1 over many bits.
    std::uint64_t x = seed * 0x9E3779B97F4A7C15ULL + templateIndex * 0xBF58476D1CE4E5B9ULL +
                      static_cast<std::uint64_t>(level) * 0x94D049BB133111EBULL +
                      static_cast<std::uint64_t>(battle);
    x ^= x >> 31;
    x *= 0xD6E8FEB86659FD93ULL;
    return x ^ (x >> 32);
}

// What the runs of a swap do before the first fall, seen from the hero's side.
double swapValue(KindGrid grid, const std::unordered_map<int, const Action*>& actions,
                 const Personage& hero, const Monster& monster) {
    const bool mage = hero.battleType() == Personage::BATTLE_TYPE_MAGE;
    // Health and bonus armor are copied and used up run by run, so a later run of the same swap
    // meets the monster as the earlier ones left it. The personages themselves are not changed.
    int monsterHealth = monster.health();
    int monsterBonusArmor = monster.addArmorValue();
    int missingHealth = hero.maxHealth() - hero.health();
    double value = 0;
    // Each pass empties the run it found, so the search moves on to the next. Nothing falls into
    // the gaps, and a cell shared by two runs counts only for the first one found.
    while (const auto run = grid.findRun()) {
        const auto found = actions.find(grid.at(run->column, run->row));
        for (int i = 0; i < run->length; ++i) {
            grid.set(run->horizontal ? run->column + i : run->column,
                     run->horizontal ? run->row : run->row + i, KindGrid::EMPTY);
        }
        // A kind that the level does not list scores nothing. The test comes after the clearing,
        // since the same run would otherwise be found again.
        if (found == actions.end()) {
            continue;
        }
        const Action& action = *found->second;
        const int amount = action.value() * run->length;
        // Weighted so low that it mainly decides between swaps of otherwise equal value: 10
        // experience over 3 tiles adds 0.03.
        value += 0.001 * action.experience() * run->length;
        switch (action.actionType()) {
            case Action::ACTION_ATTACK_DAMAGE:
            case Action::ACTION_ATTACK_ARCHER:
            case Action::ACTION_ATTACK_MAGIC: {
                // Magic passes both kinds of armor. Other attacks lose the monster's armor by
                // subtraction, with at least 1 left, and then use up the bonus armor: damage 10,
                // amount 6, armor 4 and bonus 5 give 12, of which 5 is absorbed and 7 reaches
                // health.
                int d = action.actionType() == Action::ACTION_ATTACK_MAGIC
                            ? std::max(1, hero.intelligence() + amount)
                            : std::max(1, hero.damage() + amount - monster.armor());
                if (action.actionType() != Action::ACTION_ATTACK_MAGIC) {
                    const int absorbed = std::min(d, monsterBonusArmor);
                    d -= absorbed;
                    monsterBonusArmor -= absorbed;
                }
                // Only health the monster still has counts, so a blow of 7 against 5 left scores
                // 5.
                value += std::min(d, std::max(0, monsterHealth));
                monsterHealth -= d;
                if (monsterHealth <= 0) {
                    value += 1000;  // the winning blow
                }
                break;
            }
            case Action::ACTION_UP_HEALTH: {
                // A mage heals half as much again, rounded up: an amount of 5 heals 8.
                const int h = mage ? static_cast<int>(std::ceil(amount * 1.5)) : amount;
                // Healing beyond the missing health is worth nothing, so a hero at full health
                // gains no score from it.
                value += std::min(h, missingHealth);
                missingHealth = std::max(0, missingHealth - h);
                break;
            }
            case Action::ACTION_UP_ARMOR:
                // A point of armor is rated at half a point of damage or healing.
                value += 0.5 * amount;
                break;
            default:
                break;
        }
    }
    return value;
}

}  // namespace

const char* CampaignSimulation::strategyName(Strategy strategy) {
    return strategy == Strategy::Careful ? "careful" : "naive";
}

bool CampaignSimulation::Result::completed(int lastLevel) const {
    // run stops after the first level it fails to win, so the last record alone tells whether the
    // campaign got through.
    return !levels.empty() && levels.back().won && levels.back().levelId == lastLevel;
}

int CampaignSimulation::Result::totalBattles() const {
    int total = 0;
    for (const auto& level : levels) {
        total += level.battles;
    }
    return total;
}

double CampaignSimulation::Result::averageBattles() const {
    // No levels gives 0 rather than a division by zero.
    return levels.empty() ? 0 : static_cast<double>(totalBattles()) / levels.size();
}

int CampaignSimulation::Result::maxBattles() const {
    int most = 0;
    for (const auto& level : levels) {
        most = std::max(most, level.battles);
    }
    return most;
}

int CampaignSimulation::Result::firstTryWins(int from, int to) const {
    int wins = 0;
    for (const auto& level : levels) {
        // Both ends of the range count, and the whole condition adds 0 or 1.
        wins += level.levelId >= from && level.levelId <= to && level.won && level.battles == 1;
    }
    return wins;
}

int CampaignSimulation::Result::firstLevelOver(int battles) const {
    for (const auto& level : levels) {
        if (level.battles > battles) {
            return level.levelId;
        }
    }
    // 0 means that no level took more battles; run numbers its levels from 1.
    return 0;
}

CampaignSimulation::CampaignSimulation(std::shared_ptr<MainLibrary> library,
                                       std::shared_ptr<ExperienceTable> experienceTable)
    : library_(std::move(library)), experienceTable_(std::move(experienceTable)) {}

MoveItem CampaignSimulation::naiveMove(const HeadlessBattle& battle) {
    return naiveMove(battle.board);
}

MoveItem CampaignSimulation::naiveMove(const LevelPlayingData& board) {
    // The result is used without a test, so the board must still have a move that resolves.
    return *board.findMoveItemResolve();
}

MoveItem CampaignSimulation::carefulMove(const HeadlessBattle& battle) {
    return carefulMove(battle.board, *battle.battle.personage(), *battle.battle.monster());
}

MoveItem CampaignSimulation::carefulMove(const LevelPlayingData& board, const Personage& hero,
                                         const Monster& monster) {
    std::unordered_map<int, const Action*> actions;
    for (const auto& kind : *board.levelData()->itemTypes()) {
        actions[kind->itemId()] = kind->action().get();
    }
    const int columns = board.levelData()->columnCount();
    const int rows = board.levelData()->rowsCount();
    KindGrid grid(columns, rows);
    for (int i = 0; i < columns * rows; ++i) {
        // Items are stored row by row: with 8 columns, index 10 is column 2 of row 1.
        grid.set(i % columns, i / columns, board.items[i]->itemType()->itemId());
    }
    std::optional<MoveItem> best;
    // Starts below 0, so a swap that makes a run but scores 0 can still be chosen.
    double bestValue = -1;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // Looking only down and to the right visits each pair of neighbours once, since the
            // pairs above and to the left belong to the other cell.
            for (const bool down : {true, false}) {
                const Coordinates a(c, r);
                const Coordinates b = down ? Coordinates(c, r + 1) : Coordinates(c + 1, r);
                // The bounds are tested first, so swapMakesRun is not asked about a cell outside
                // the grid.
                if (b.column >= columns || b.row >= rows || !grid.swapMakesRun(a, b)) {
                    continue;
                }
                KindGrid swapped = grid;
                swapped.set(a.column, a.row, grid.at(b.column, b.row));
                swapped.set(b.column, b.row, grid.at(a.column, a.row));
                const double value = swapValue(std::move(swapped), actions, hero, monster);
                // Strictly greater, so the first of several equal swaps wins, which keeps the
                // choice repeatable.
                if (value > bestValue) {
                    bestValue = value;
                    best = MoveItem(a, b);
                }
            }
        }
    }
    // Without a swap that makes a run, the board's own search decides.
    return best ? *best : naiveMove(board);
}

// Spends all free points in a fixed rota by battle type. The caller keeps spentSoFar between
// calls, so the rota goes on where the last battle left it instead of starting again.
void CampaignSimulation::spendPoints(Personage& hero, int& spentSoFar) {
    const auto& type = hero.battleType();
    while (hero.freePoints() > 0) {
        const int step = spentSoFar++;
        if (type == Personage::BATTLE_TYPE_MAGE) {
            // Of every six points a mage puts three into intelligence (steps 0, 2 and 3), two into
            // health and one into armor.
            switch (step % 6) {
                case 1:
                case 4:
                    hero.maxHealth = hero.maxHealth() + StatPointFactors::MAX_HEALTH;
                    break;
                case 5:
                    hero.armor = hero.armor() + StatPointFactors::ARMOR;
                    break;
                default:
                    hero.intelligence = hero.intelligence() + StatPointFactors::INTELLIGENCE;
                    break;
            }
        } else if (type == Personage::BATTLE_TYPE_WARRIOR) {
            // Of every four points a warrior puts two into damage (steps 0 and 3), one into health
            // and one into armor.
            switch (step % 4) {
                case 1:
                    hero.maxHealth = hero.maxHealth() + StatPointFactors::MAX_HEALTH;
                    break;
                case 2:
                    hero.armor = hero.armor() + StatPointFactors::ARMOR;
                    break;
                default:
                    hero.damage = hero.damage() + StatPointFactors::DAMAGE;
                    break;
            }
        } else if (step % 3 == 1) {
            // Other types put the second of every three points into health and the rest into
            // damage.
            hero.maxHealth = hero.maxHealth() + StatPointFactors::MAX_HEALTH;
        } else {
            hero.damage = hero.damage() + StatPointFactors::DAMAGE;
        }
        hero.freePoints = hero.freePoints() - 1;
    }
}

CampaignSimulation::Result CampaignSimulation::run(std::size_t templateIndex,
                                                   const Options& options) const {
    const auto& templates = library_->personageForCreateChoseType();
    if (templateIndex >= templates->length()) {
        throw std::out_of_range("CampaignSimulation: no personage template " +
                                std::to_string(templateIndex));
    }
    platform::Scheduler scheduler;
    // Declared after the scheduler and before the model and the battle, so it is destroyed before
    // the scheduler but after everything that runs under it.
    platform::Scheduler::ScopedInstall install(scheduler);

    auto model = std::make_shared<MainModel>();
    model->mainLibrary = library_;
    auto game = std::make_shared<GameSharedObject>();
    // A clone, because the hero grows during the run and the library's template must stay as it
    // was for the next one.
    auto hero = templates->getItemAt(templateIndex)->clone();
    // The game holds this same object, so experience and points given to hero below count in the
    // next battle.
    game->personage = hero;
    game->currentOpenLevel = 1;
    model->currentGame = game;

    Result result;
    result.idPersonage = hero->idPersonage();
    result.battleType = hero->battleType().value_or("");
    result.strategy = options.strategy;
    const bool careful = options.strategy == Strategy::Careful;
    const HeadlessBattle::Player player = [careful](const HeadlessBattle& b) {
        return careful ? carefulMove(b) : naiveMove(b);
    };

    HeadlessBattle battle(model);
    int spent = 0;
    for (int levelId = 1; levelId <= options.lastLevel; ++levelId) {
        LevelOutcome outcome;
        outcome.levelId = levelId;
        game->currentLevel = levelId;
        while (!outcome.won && outcome.battles < options.maxBattlesPerLevel) {
            // The seed takes the number of battles already played on this level, 0 for the first
            // try, so each retry gets its own seed.
            const auto played =
                battle.play(player,
                            std::make_shared<platform::SeededRandom>(
                                battleSeed(options.seed, templateIndex, levelId, outcome.battles)),
                            options.maxMovesPerBattle);
            ++outcome.battles;
            outcome.won = played.won;
            outcome.playerMovesPerBattle.push_back(static_cast<int>(played.playerRuns.size()));
            outcome.monsterMovesPerBattle.push_back(static_cast<int>(played.monsterRuns.size()));
            outcome.playerRuns.insert(outcome.playerRuns.end(), played.playerRuns.begin(),
                                      played.playerRuns.end());
            outcome.monsterRuns.insert(outcome.monsterRuns.end(), played.monsterRuns.begin(),
                                       played.monsterRuns.end());
            // Lost battles bring their experience too, so a retry may be fought by a stronger
            // hero. The level check comes before spendPoints, so any points it gives are spent
            // before the next battle.
            if (played.experience != 0) {
                hero->experience = hero->experience() + played.experience;
                experienceTable_->checkLevelUp(*hero);
            }
            spendPoints(*hero, spent);
        }
        // Taken after the last points are spent, so these are the values the hero takes into the
        // next level, not those of the deciding battle.
        outcome.heroLevel = hero->level();
        outcome.heroMaxHealth = hero->maxHealth();
        outcome.heroDamage = hero->damage();
        outcome.heroArmor = hero->armor();
        outcome.heroIntelligence = hero->intelligence();
        result.levels.push_back(outcome);
        // The lost level is already recorded, so the result ends with it and completed() is false.
        if (!outcome.won) {
            break;
        }
        // Opens the next level but stays within the campaign: with lastLevel 10, winning level 10
        // leaves 10.
        game->currentOpenLevel = std::min(levelId + 1, options.lastLevel);
    }
    return result;
}

}  // namespace vellodrim
