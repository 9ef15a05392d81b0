/*
 * Checks LocalLeaderboard against real files in a temporary folder, one folder per case.
 * Persistence is tested by building a second board on the same folder and reading back what the
 * first one wrote. Damaged stores are written by hand before the board is built, then looked for
 * again under a ".rejected-" name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/services/LocalLeaderboard.h"
#include "support/TempFolder.h"

using namespace platform::services;

namespace {

std::string contentOf(const std::filesystem::path& file) {
    // Binary mode turns off newline translation, so a file can be compared byte for byte with what
    // was written.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::filesystem::path> asideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.path().filename().string().find(".rejected-") != std::string::npos) {
            out.push_back(e.path());
        }
    }
    return out;
}

// Keeps the order that entries returns, so comparisons with the result also check the sorting.
std::vector<int> scores(const LocalLeaderboard& board, const std::string& id) {
    std::vector<int> out;
    for (const auto& e : board.entries(id)) {
        out.push_back(e.score);
    }
    return out;
}

TEST(LocalLeaderboard, KeepsSubmittedScoresBestFirstAcrossRuns) {
    fakes::TempFolder data;
    {
        LocalLeaderboard board(data.path());
        board.submitScore("CgkBoardA", 120);
        board.submitScore("CgkBoardA", 560);
        // A repeated total adds no second entry: 120, 560 and 120 are listed as 560, 120.
        board.submitScore("CgkBoardA", 120);  // the same total again
        board.submitScore("CgkBoardB", 5);
        EXPECT_EQ(scores(board, "CgkBoardA"), (std::vector<int>{560, 120}));
        EXPECT_TRUE(board.lastError().empty());
    }
    // The first board is gone by now, so these scores can only have come from the folder.
    LocalLeaderboard again(data.path());
    EXPECT_EQ(scores(again, "CgkBoardA"), (std::vector<int>{560, 120}));
    EXPECT_EQ(scores(again, "CgkBoardB"), (std::vector<int>{5}));
    EXPECT_FALSE(again.entries("CgkBoardA").front().date.empty());
}

TEST(LocalLeaderboard, ShowOnlyAsksTheViewForTheList) {
    fakes::TempFolder data;
    LocalLeaderboard board(data.path());
    std::vector<std::string> asked;
    auto c = board.showRequested.connect([&](const std::string& id) { asked.push_back(id); });
    board.showLeaderboard("CgkBoardA");
    EXPECT_EQ(asked, std::vector<std::string>{"CgkBoardA"});
    // Asking for the list writes nothing; no store file appears for a board without scores.
    EXPECT_FALSE(std::filesystem::exists(board.file()));
}

TEST(LocalLeaderboard, ADamagedFileIsKeptAsideAndNeverOverwritten) {
    const char* damaged[] = {
        "{ not json",
        "[1, 2]",
        R"({"version": 1, "boards": {"a": [{"score": "high"}]}})",
        R"({"version": 99, "boards": {}})",
        // A wrongly typed file used to throw from the services' constructor at every start.
        R"({"version":"1","boards":{}})",
        R"({"version": 1, "boards": {"a": [{"score": 5, "date": ["2024"]}]}})",
        R"({"version": 1, "boards": {"a": [{"score": 99999999999, "date": "2024"}]}})",
        // Entries that are not records at all.
        R"({"version": 1, "boards": {"a": [5]}})",
        R"({"version": 1, "boards": {"a": [null]}})",
        R"({"version": 1, "boards": {"a": [["score", 5, "date", "2024"]]}})",
    };
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        fakes::TempFolder data;
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // disk before the board reads it.
        std::ofstream(data.path() / (std::string(LocalLeaderboard::STORE_NAME) + ".json"))
            << content;
        LocalLeaderboard board(data.path());
        EXPECT_FALSE(board.lastError().empty());
        EXPECT_TRUE(board.entries("a").empty());
        const auto aside = asideFiles(data.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(contentOf(aside.front()), content);

        // Saving after a rejection must start a new store: the set-aside copy keeps its bytes, and
        // a fresh board on the folder reads back just the 10.
        board.submitScore("a", 10);
        EXPECT_EQ(contentOf(aside.front()), content);
        EXPECT_EQ(scores(LocalLeaderboard(data.path()), "a"), std::vector<int>{10});
    }
}

}  // namespace
