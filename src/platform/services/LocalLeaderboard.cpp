#include "platform/services/LocalLeaderboard.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/services/AtomicFile.h"

namespace platform::services {

namespace {

constexpr int FILE_VERSION = 1;

std::string nowIso() {
    const auto t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)) {
    load();
}

void LocalLeaderboard::load() {
    std::error_code ec;
    if (!std::filesystem::exists(file(), ec)) {
        return;
    }
    auto setAside = [&](const std::string& why) {
        boards_.clear();
        const auto aside = AtomicFile::moveAside(file());
        // A damaged file we could not move is never written over.
        writable_ = aside.has_value();
        lastError_ = why + (aside ? "; kept as " + aside->filename().string()
                                  : "; it could not be moved aside");
    };
    const auto content = AtomicFile::read(file());
    if (!content) {
        setAside("the leaderboard file cannot be read");
        return;
    }
    const auto json = nlohmann::json::parse(*content, nullptr, false);
    if (json.is_discarded() || !json.is_object() || json.value("version", 0) != FILE_VERSION ||
        !json.contains("boards") || !json["boards"].is_object()) {
        setAside("the leaderboard file is damaged");
        return;
    }
    for (const auto& [id, list] : json["boards"].items()) {
        if (!list.is_array()) {
            setAside("the leaderboard file is damaged");
            return;
        }
        auto& board = boards_[id];
        for (const auto& e : list) {
            if (!e.is_object() || !e.contains("score") || !e["score"].is_number_integer() ||
                !e.value("date", nlohmann::json()).is_string()) {
                setAside("the leaderboard file is damaged");
                return;
            }
            board.push_back({e["score"].get<int>(), e["date"].get<std::string>()});
        }
    }
}

void LocalLeaderboard::save() {
    if (!writable_) {
        return;
    }
    nlohmann::json boards = nlohmann::json::object();
    for (const auto& [id, board] : boards_) {
        auto& list = boards[id] = nlohmann::json::array();
        for (const auto& e : board) {
            list.push_back({{"score", e.score}, {"date", e.date}});
        }
    }
    const nlohmann::json document{{"version", FILE_VERSION}, {"boards", boards}};
    std::string error;
    if (!AtomicFile::write(file(), document.dump(2), &error)) {
        lastError_ = error;
    }
}

void LocalLeaderboard::submitScore(const std::string& leaderboardId, int score) {
    auto& board = boards_[leaderboardId];
    // The same total is submitted after every battle; one line per score is enough.
    if (std::any_of(board.begin(), board.end(), [&](const Entry& e) { return e.score == score; })) {
        return;
    }
    board.push_back({score, nowIso()});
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

std::vector<LocalLeaderboard::Entry> LocalLeaderboard::entries(
    const std::string& leaderboardId) const {
    const auto it = boards_.find(leaderboardId);
    return it == boards_.end() ? std::vector<Entry>{} : it->second;
}

}  // namespace platform::services
