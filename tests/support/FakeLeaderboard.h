/*
 * Writes score submissions and leaderboard openings into one list of strings, so their relative
 * order can be checked; 50 points for "top" read "submitScore top 50".
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/ILeaderboard.h"

namespace fakes {

class FakeLeaderboard final : public platform::services::ILeaderboard {
  public:
    void submitScore(const std::string& leaderboardId, int score) override {
        calls.push_back("submitScore " + leaderboardId + " " + std::to_string(score));
    }
    void showLeaderboard(const std::string& leaderboardId) override {
        calls.push_back("showLeaderboard " + leaderboardId);
    }
    std::vector<std::string> calls;
};

}  // namespace fakes
