#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/services/ILeaderboard.h"
#include "platform/services/LocalStore.h"

namespace platform::services {

// The desktop's leaderboard: the scores submitted on this machine, kept per leaderboard id in
// the local store "leaderboard" of the data folder. A file that cannot be read, or whose
// contents are not a leaderboard, is set aside by the store and the board starts empty.
class LocalLeaderboard final : public ILeaderboard {
  public:
    static constexpr const char* STORE_NAME = "leaderboard";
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
    std::filesystem::path file() const { return store_.file(); }

  private:
    void load();
    void save();

    LocalStore store_;
    std::map<std::string, std::vector<Entry>> boards_;
    std::string lastError_;
};

}  // namespace platform::services
