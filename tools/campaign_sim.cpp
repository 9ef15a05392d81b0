// Plays the built-in campaign with the real battle rules on a manual clock, for every
// personage template and both player strategies, and prints per level the battles needed and
// the hero's level, then a summary. Usage:
//   campaign_sim [--seed N] [--levels N] [--template I] [--strategy careful|naive|both]
//                [--csv] [--cascades]
// With --csv it prints one line per level and campaign instead:
//   template,strategy,level,battles,won,heroLevel,maxHealth,damage,armor,intelligence
// With --cascades it prints instead, per block of ten levels and number of item kinds dealt,
// how many runs a move burns (each holds the battle for the turn cycle's one-second wait) and
// how many moves each side gets in a battle, over all the campaigns played.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/entity/ExperienceTable.h"
#include "model/entity/MainLibrary.h"
#include "model/entity/MainLibraryData.h"
#include "simulation/CampaignSimulation.h"

using namespace vellodrim;

namespace {

// Returns the exit status 2 so that main can print the help and leave in one statement.
int usage() {
    std::fprintf(stderr,
                 "usage: campaign_sim [--seed N] [--levels N] [--template I] "
                 "[--strategy careful|naive|both] [--csv] [--cascades]\n");
    return 2;
}

// Counts the distinct item types in the level's row, with 0 left out: a row of 0, 1, 2, 2, 3 gives
// 3. A level that has no row gives 0, which the cascade table then prints as its number of kinds.
int kindsDealt(int levelId) {
    for (const auto& row : MainLibraryData::levels()) {
        if (row.levelId == levelId) {
            // The set folds repeated entries, so a type listed several times counts once.
            std::set<int> kinds(row.itemTypes.begin(), row.itemTypes.end());
            kinds.erase(0);
            return static_cast<int>(kinds.size());
        }
    }
    return 0;
}

// Gives 0 for an empty list instead of dividing by zero, so a block without moves still prints a
// number. The sum is a double, which keeps the fraction.
double mean(const std::vector<int>& values) {
    double sum = 0;
    for (const int v : values) {
        sum += v;
    }
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// Nearest rank.
int percentile(std::vector<int> values, double p) {
    if (values.empty()) {
        return 0;
    }
    // Sorts the by-value copy, so the caller's list keeps its order.
    std::sort(values.begin(), values.end());
    // With ten values and p = 0.95 the rank is ceil(9.5) = 10, the largest value. Ranks count from
    // 1, hence the - 1 on the next line; the floor of 1 there keeps p = 0 from reaching before the
    // first element.
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

void append(std::vector<int>& to, const std::vector<int>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Pools the raw figures of all campaigns by block first and computes means and percentiles
// afterwards, so each move or battle weighs the same however many levels or templates it came
// from.
void printCascades(const std::vector<CampaignSimulation::Result>& results) {
    // The run lists hold one entry per move and the move lists one entry per battle. This is why
    // their sizes serve as the denominators of the shares printed below.
    struct Block {
        std::vector<int> playerRuns;
        std::vector<int> monsterRuns;
        std::vector<int> playerMoves;
        std::vector<int> monsterMoves;
        int levels = 0;
        int levelsWonInOneMove = 0;
    };
    // (strategy, first level of the block, kinds) -> figures
    std::map<std::tuple<int, int, int>, Block> blocks;
    for (const auto& r : results) {
        for (const auto& l : r.levels) {
            // Integer division finds the block's first level: 17 gives 16 / 10 * 10 + 1 = 11,
            // while 10 still gives 1.
            const int first = (l.levelId - 1) / 10 * 10 + 1;
            auto& block = blocks[{static_cast<int>(r.strategy), first, kindsDealt(l.levelId)}];
            append(block.playerRuns, l.playerRuns);
            append(block.monsterRuns, l.monsterRuns);
            append(block.playerMoves, l.playerMovesPerBattle);
            append(block.monsterMoves, l.monsterMovesPerBattle);
            ++block.levels;
            // Adds 1 or 0. The last entry is the battle that ended the level, and it is looked at
            // only when the level was won, so a lost level never reaches back().
            block.levelsWonInOneMove += l.won && l.playerMovesPerBattle.back() == 1;
        }
    }
    std::printf(
        "| levels | kinds | strategy | player moves | runs per move: mean | p95 | max | "
        "moves of 5+ runs | player moves per battle | monster moves per battle | battles "
        "the monster never moved | runs per monster move | levels won in one move |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& [key, b] : blocks) {
        // The strategy was stored as an int to serve as part of the key, and is cast back to the
        // enum when its name is printed.
        const auto [strategy, first, kinds] = key;
        const auto atLeastFive = std::count_if(b.playerRuns.begin(), b.playerRuns.end(),
                                               [](int runs) { return runs >= 5; });
        // Battles in which the monster made no move at all, shown as a share of all battles in the
        // block.
        const auto monsterIdle = std::count(b.monsterMoves.begin(), b.monsterMoves.end(), 0);
        std::printf(
            "| %d-%d | %d | %s | %zu | %.2f | %d | %d | %.0f%% | %.1f | %.1f | %.0f%% | %.2f | "
            "%d of %d |\n",
            first, first + 9, kinds,
            CampaignSimulation::strategyName(static_cast<CampaignSimulation::Strategy>(strategy)),
            b.playerRuns.size(), mean(b.playerRuns), percentile(b.playerRuns, 0.95),
            b.playerRuns.empty() ? 0 : *std::max_element(b.playerRuns.begin(), b.playerRuns.end()),
            b.playerRuns.empty() ? 0.0 : 100.0 * atLeastFive / b.playerRuns.size(),
            mean(b.playerMoves), mean(b.monsterMoves),
            b.monsterMoves.empty() ? 0.0 : 100.0 * monsterIdle / b.monsterMoves.size(),
            mean(b.monsterRuns), b.levelsWonInOneMove, b.levels);
    }
}

}  // namespace

// Parses the options, runs every selected campaign to its end and only then prints, in one of
// three forms. Bad arguments end with status 2 before any campaign has run.
int main(int argc, char** argv) {
    CampaignSimulation::Options options;
    // A negative number means every template.
    int onlyTemplate = -1;
    std::string strategies = "both";
    bool csv = false;
    bool cascades = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--csv") {
            csv = true;
            continue;
        }
        if (arg == "--cascades") {
            cascades = true;
            continue;
        }
        // All options from here on take a value, so a name in last place is an error. An unknown
        // name in last place ends here as well, with the same message.
        if (i + 1 >= argc) {
            return usage();
        }
        // Moves i past the value, so the loop does not read it as an option.
        const char* value = argv[++i];
        if (arg == "--seed") {
            options.seed = std::strtoull(value, nullptr, 10);
        } else if (arg == "--levels") {
            options.lastLevel = std::atoi(value);
        } else if (arg == "--template") {
            onlyTemplate = std::atoi(value);
        } else if (arg == "--strategy") {
            strategies = value;
        } else {
            return usage();
        }
    }
    // Checked once after parsing, because the filter further down compares names and an unknown
    // one would silently select no campaign.
    if (strategies != "both" && strategies != "careful" && strategies != "naive") {
        return usage();
    }

    auto library = std::make_shared<MainLibrary>();
    auto experienceTable = std::make_shared<ExperienceTable>();
    const CampaignSimulation simulation(library, experienceTable);
    // The number of templates comes from the library, so --template can be checked only after the
    // library has been built.
    const int templateCount = static_cast<int>(library->personageForCreateChoseType()->length());
    if (onlyTemplate >= templateCount) {
        std::fprintf(stderr, "campaign_sim: there are %d templates\n", templateCount);
        return 2;
    }

    std::vector<CampaignSimulation::Result> results;
    for (int t = 0; t < templateCount; ++t) {
        if (onlyTemplate >= 0 && t != onlyTemplate) {
            continue;
        }
        for (auto strategy :
             {CampaignSimulation::Strategy::Careful, CampaignSimulation::Strategy::Naive}) {
            // The option is compared with the same names that the tables print, so those names are
            // also the command-line spelling.
            if (strategies != "both" && strategies != CampaignSimulation::strategyName(strategy)) {
                continue;
            }
            // Only the strategy changes between runs. Seed and last level stay the same, so both
            // strategies are compared under the same settings.
            options.strategy = strategy;
            results.push_back(simulation.run(static_cast<std::size_t>(t), options));
        }
    }

    // Tested before --csv, so the cascade table wins when both flags are given.
    if (cascades) {
        printCascades(results);
        return 0;
    }
    if (csv) {
        for (const auto& r : results) {
            for (const auto& l : r.levels) {
                // No header line is printed; the columns follow the order given in the usage text
                // at the top.
                std::printf("%d,%s,%d,%d,%d,%d,%d,%d,%d,%d\n", r.idPersonage,
                            CampaignSimulation::strategyName(r.strategy), l.levelId, l.battles,
                            l.won ? 1 : 0, l.heroLevel, l.heroMaxHealth, l.heroDamage, l.heroArmor,
                            l.heroIntelligence);
            }
        }
        return 0;
    }

    // Per level: battles needed / hero level after them, one column per campaign.
    std::printf("level");
    // Each column is headed by the personage id and the strategy's letter, c for careful or n for
    // naive.
    for (const auto& r : results) {
        std::printf("  %d%c", r.idPersonage,
                    r.strategy == CampaignSimulation::Strategy::Careful ? 'c' : 'n');
        std::printf("      ");
    }
    std::printf("\n");
    for (int level = 1; level <= options.lastLevel; ++level) {
        std::printf("%5d", level);
        for (const auto& r : results) {
            // Level n is read from index n - 1, so a campaign's results must start at level 1 and
            // leave no gaps. A campaign that recorded fewer levels shows a dash in the remaining
            // rows.
            if (level <= static_cast<int>(r.levels.size())) {
                const auto& l = r.levels[static_cast<std::size_t>(level - 1)];
                // An exclamation mark flags a level that was not won: 12 battles without a win at
                // hero level 4 print as 12!/4.
                std::printf("  %3d%s/%-3d", l.battles, l.won ? " " : "!", l.heroLevel);
            } else {
                std::printf("  %9s", "-");
            }
        }
        std::printf("\n");
    }

    std::printf(
        "\n| template | type | strategy | levels won | battles | average | most | "
        "first-try wins 1-10 | first level over 10 battles | hero level |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& r : results) {
        int won = 0;
        for (const auto& l : r.levels) {
            won += l.won;
        }
        // Zero stands for no such level and is printed as "none".
        const int stuck = r.firstLevelOver(10);
        // The string made by to_string lives until the whole printf call ends, so passing its
        // c_str() is valid here. A campaign without levels reports hero level 1 instead of calling
        // back() on an empty list.
        std::printf("| %d | %s | %s | %d | %d | %.2f | %d | %d | %s | %d |\n", r.idPersonage,
                    r.battleType.c_str(), CampaignSimulation::strategyName(r.strategy), won,
                    r.totalBattles(), r.averageBattles(), r.maxBattles(), r.firstTryWins(1, 10),
                    stuck ? std::to_string(stuck).c_str() : "none",
                    r.levels.empty() ? 1 : r.levels.back().heroLevel);
    }
    return 0;
}
