/*
 * Keeps score lists by leaderboard id in memory and mirrors them to a JSON store. The constructor
 * fills boards_ from the stored document, whose shape checkDocument describes, and each accepted
 * score is written back through save. Showing a list only emits a signal with its id; entries
 * supplies the contents.
 */
#include "platform/services/LocalLeaderboard.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform::services {

namespace {

constexpr int FILE_VERSION = 1;

// Unsigned values are tested first, because a huge one read as int64 could wrap into range:
// 18446744073709551615 would turn into -1. 3000000000 is refused as larger than an int, and so is
// 5.0, which JSON holds as a float.
bool isInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        return v.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    return v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           v.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

std::string nowIso() {
    const auto t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

}  // namespace

// Gives the reason for refusing a document, or no value when it fits. The constructor reads scores
// and dates without tests of its own, so any field it comes to rely on must be checked here.
std::optional<std::string> LocalLeaderboard::checkDocument(const nlohmann::json& document) {
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != FILE_VERSION) {
        return std::string("it is not version ") + std::to_string(FILE_VERSION) +
               " of a leaderboard";
    }
    const auto boards = document.find("boards");
    if (boards == document.end() || !boards->is_object()) {
        return std::string("its boards are not a record");
    }
    for (const auto& list : *boards) {
        if (!list.is_array()) {
            return std::string("a board is not a list");
        }
        for (const auto& entry : list) {
            // find gives end() for an entry that is not a record.
            const auto score = entry.find("score");
            const auto date = entry.find("date");
            if (score == entry.end() || date == entry.end() || !isInt(*score) ||
                !date->is_string()) {
                return std::string("an entry is not a score with its date");
            }
        }
    }
    return std::nullopt;
}

LocalLeaderboard::LocalLeaderboard(std::filesystem::path dataFolder)
    : store_(std::move(dataFolder), STORE_NAME, checkDocument) {
    const auto& document = store_.data();
    const auto boards = document.find("boards");
    // Without a boards record the leaderboard simply starts empty.
    if (boards == document.end()) {
        return;
    }
    for (const auto& [id, list] : boards->items()) {
        auto& board = boards_[id];
        for (const auto& e : list) {
            board.push_back({e.find("score")->get<int>(), e.find("date")->get<std::string>()});
        }
    }
}

// Writes the whole document anew, every board included, in the shape checkDocument accepts. A
// change to one needs the same change in the other and in the constructor.
void LocalLeaderboard::save() {
    nlohmann::json boards = nlohmann::json::object();
    for (const auto& [id, board] : boards_) {
        auto& list = boards[id] = nlohmann::json::array();
        for (const auto& e : board) {
            list.push_back({{"score", e.score}, {"date", e.date}});
        }
    }
    store_.write({{"version", FILE_VERSION}, {"boards", std::move(boards)}});
}

// A problem reported by the store itself comes before the reason for the last document set aside;
// an empty string means neither exists.
std::string LocalLeaderboard::lastError() const {
    if (!store_.lastError().empty()) {
        return store_.lastError();
    }
    return store_.setAside().empty() ? std::string() : store_.setAside().back().reason;
}

void LocalLeaderboard::submitScore(const std::string& leaderboardId, int score) {
    // Creates the board on its first score. A repeated score returns early, keeping its first date
    // and writing nothing.
    auto& board = boards_[leaderboardId];
    // The same total is submitted after every battle; one line per score is enough.
    if (std::any_of(board.begin(), board.end(), [&](const Entry& e) { return e.score == score; })) {
        return;
    }
    board.push_back({score, nowIso()});
    // Highest first, so the cut below drops the lowest: 400 added to 500 and 300 gives 500, 400,
    // 300. A new score that ranks past MAX_ENTRIES is itself cut.
    std::stable_sort(board.begin(), board.end(),
                     [](const Entry& a, const Entry& b) { return a.score > b.score; });
    if (board.size() > MAX_ENTRIES) {
        board.resize(MAX_ENTRIES);
    }
    save();
}

void LocalLeaderboard::showLeaderboard(const std::string& leaderboardId) {
    showRequested.emit(leaderboardId);
}

// Returns a copy, which later scores do not change. An unknown id gives an empty list and, unlike
// submitScore, creates no board.
std::vector<LocalLeaderboard::Entry> LocalLeaderboard::entries(
    const std::string& leaderboardId) const {
    const auto it = boards_.find(leaderboardId);
    return it == boards_.end() ? std::vector<Entry>{} : it->second;
}

}  // namespace platform::services
