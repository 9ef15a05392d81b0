#pragma once

#include <string>

#include "support/GameHarness.h"

namespace testsupport {

// Steps of a play through the real application that several flows share.
class GameFlows {
  public:
    // Posts a navigation event as a screen would.
    static void post(const std::string& type, int level = 0);
    // A new game with template `templateIndex`, which lands on the level map.
    static void newGame(GameHarness& h, std::size_t templateIndex = 0);
    // Ends the battle under way as the battle screen does: the results go into the current game,
    // then "go_to_finish_level".
    static void finishBattle(GameHarness& h, bool win, int stars, int score, int experience);
    // Plays level `level` from the map to its result.
    static void playLevel(GameHarness& h, int level, bool win, int stars, int score,
                          int experience);
};

}  // namespace testsupport
