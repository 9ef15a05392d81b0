#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/services/ILeaderboard.h"
#include "platform/services/LocalStore.h"

namespace platform::services {

// The desktop's leaderboard: the scores submitted on this machine, kept per leaderboard id in
// the local store "leaderboard" of the data folder. A file that cannot be read, or whose
// contents are not a leaderboard, is set aside by the store, which then takes its backup when
// that one is a leaderboard, and the board starts empty when neither is.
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

    // Why a stored document is not a leaderboard, or none when it is.
    static std::optional<std::string> checkDocument(const nlohmann::json& document);

    // Why the last write failed, else why a file was set aside; empty when neither happened.
    std::string lastError() const;
    std::filesystem::path file() const { return store_.file(); }
    const LocalStore& store() const { return store_; }

  private:
    void save();

    LocalStore store_;
    std::map<std::string, std::vector<Entry>> boards_;
};

}  // namespace platform::services
