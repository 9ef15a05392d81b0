// Plays the built-in campaign with the real battle rules on a manual clock, for every
// personage template and both player strategies, and prints per level the battles needed and
// the hero's level, then a summary. Usage:
//   campaign_sim [--seed N] [--levels N] [--template I] [--strategy careful|naive|both]
//                [--csv]
// With --csv it prints one line per level and campaign instead:
//   template,strategy,level,battles,won,heroLevel,maxHealth,damage,armor,intelligence
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/entity/ExperienceTable.h"
#include "model/entity/MainLibrary.h"
#include "simulation/CampaignSimulation.h"

using namespace vellodrim;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: campaign_sim [--seed N] [--levels N] [--template I] "
                 "[--strategy careful|naive|both] [--csv]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    CampaignSimulation::Options options;
    int onlyTemplate = -1;
    std::string strategies = "both";
    bool csv = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--csv") {
            csv = true;
            continue;
        }
        if (i + 1 >= argc) {
            return usage();
        }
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
    if (strategies != "both" && strategies != "careful" && strategies != "naive") {
        return usage();
    }

    auto library = std::make_shared<MainLibrary>();
    auto experienceTable = std::make_shared<ExperienceTable>();
    const CampaignSimulation simulation(library, experienceTable);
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
            if (strategies != "both" && strategies != CampaignSimulation::strategyName(strategy)) {
                continue;
            }
            options.strategy = strategy;
            results.push_back(simulation.run(static_cast<std::size_t>(t), options));
        }
    }

    if (csv) {
        for (const auto& r : results) {
            for (const auto& l : r.levels) {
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
    for (const auto& r : results) {
        std::printf("  %d%c", r.idPersonage,
                    r.strategy == CampaignSimulation::Strategy::Careful ? 'c' : 'n');
        std::printf("      ");
    }
    std::printf("\n");
    for (int level = 1; level <= options.lastLevel; ++level) {
        std::printf("%5d", level);
        for (const auto& r : results) {
            if (level <= static_cast<int>(r.levels.size())) {
                const auto& l = r.levels[static_cast<std::size_t>(level - 1)];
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
        const int stuck = r.firstLevelOver(10);
        std::printf("| %d | %s | %s | %d | %d | %.2f | %d | %d | %s | %d |\n", r.idPersonage,
                    r.battleType.c_str(), CampaignSimulation::strategyName(r.strategy), won,
                    r.totalBattles(), r.averageBattles(), r.maxBattles(), r.firstTryWins(1, 10),
                    stuck ? std::to_string(stuck).c_str() : "none",
                    r.levels.empty() ? 1 : r.levels.back().heroLevel);
    }
    return 0;
}
