/*
 * Lets callers such as HouseAdPlugin pass on scores and display requests without knowing how
 * either is handled.
 */
#pragma once

#include <string>

namespace platform::services {

class ILeaderboard {
  public:
    virtual ~ILeaderboard() = default;
    virtual void submitScore(const std::string& leaderboardId, int score) = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
};

}  // namespace platform::services
