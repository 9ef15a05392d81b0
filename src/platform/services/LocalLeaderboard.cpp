#include "platform/services/LocalLeaderboard.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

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
    : store_(std::move(dataFolder), STORE_NAME) {
    lastError_ = store_.loadError();
    load();
}

void LocalLeaderboard::load() {
    const auto& json = store_.data();
    if (json.empty()) {
        return;
    }
    auto setAside = [&] {
        boards_.clear();
        store_.setAside("the leaderboard file is damaged");
        lastError_ = store_.loadError();
    };
    if (json.value("version", 0) != FILE_VERSION || !json.contains("boards") ||
        !json["boards"].is_object()) {
        setAside();
        return;
    }
    for (const auto& [id, list] : json["boards"].items()) {
        if (!list.is_array()) {
            setAside();
            return;
        }
        auto& board = boards_[id];
        for (const auto& e : list) {
            if (!e.is_object() || !e.contains("score") || !e["score"].is_number_integer() ||
                !e.value("date", nlohmann::json()).is_string()) {
                setAside();
                return;
            }
            board.push_back({e["score"].get<int>(), e["date"].get<std::string>()});
        }
    }
}

void LocalLeaderboard::save() {
    nlohmann::json boards = nlohmann::json::object();
    for (const auto& [id, board] : boards_) {
        auto& list = boards[id] = nlohmann::json::array();
        for (const auto& e : board) {
            list.push_back({{"score", e.score}, {"date", e.date}});
        }
    }
    store_.data() = {{"version", FILE_VERSION}, {"boards", boards}};
    if (!store_.flush()) {
        lastError_ = "the leaderboard could not be written to " + store_.file().string();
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
