#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/services/ILeaderboard.h"

namespace platform::services {

// The desktop's leaderboard: the scores submitted on this machine, kept per leaderboard id in
// one JSON file of the data folder. A file that cannot be read is moved aside and the board
// starts empty; the file is only ever replaced whole.
class LocalLeaderboard final : public ILeaderboard {
  public:
    static constexpr const char* FILE_NAME = "leaderboard.json";
    // The best scores kept per board.
    static constexpr std::size_t MAX_ENTRIES = 100;

    struct Entry {
        int score = 0;
        std::string date;  // UTC, ISO 8601
        bool operator==(const Entry&) const = default;
    };

    explicit LocalLeaderboard(std::filesystem::path dataFolder);

    void submitScore(const std::string& leaderboardId, int score) override;
    void showLeaderboard(const std::string& leaderboardId) override;

    // Best first.
    std::vector<Entry> entries(const std::string& leaderboardId) const;

    // A view opens the modal list when asked.
    Signal<const std::string&> showRequested;

    // Why the file was set aside or could not be written, or empty.
    const std::string& lastError() const { return lastError_; }
    std::filesystem::path file() const { return dataFolder_ / FILE_NAME; }

  private:
    void load();
    void save();

    std::filesystem::path dataFolder_;
    std::map<std::string, std::vector<Entry>> boards_;
    std::string lastError_;
    bool writable_ = true;
};

}  // namespace platform::services
