/*
 * Plays one battle to its end inside a single call, by moving the current scheduler from deadline
 * to deadline. Each animation request only takes the lock and queues its callback, while the
 * board's burn and move-end events feed the score and pass the turn. The loop in play() asks for a
 * player's move when the board is free and otherwise lets time run. The handlers report back
 * through finished_ and the two run lists.
 */
#include "simulation/HeadlessBattle.h"

#include "events/LevelPlayingEvent.h"
#include "platform/core/Scheduler.h"

namespace vellodrim {

HeadlessBattle::HeadlessBattle(std::shared_ptr<MainModel> model) : model_(std::move(model)) {
    battle.mainModel = model_;
    connections_ += board.addEventListener(LevelPlayingEvent::LEVEL_PLAYING_BURN_LINE,
                                           [this](platform::Event& e) { burnLineHandler(e); });
    connections_ += board.addEventListener(LevelPlayingEvent::LEVEL_PLAYING_CANCEL_MOVIE,
                                           [this](platform::Event& e) { cancelMovieHandler(e); });
}

// This class never releases the lock by itself: it stays on until something calls setLock(false),
// and until then play() will not ask for a move.
void HeadlessBattle::endLater(Callback callback) {
    lock_ = true;
    platform::Scheduler::current().callLater(std::move(callback));
}

void HeadlessBattle::burnItems(BurnCallback callback,
                               const std::shared_ptr<BurnLineProcessData>& record) {
    lock_ = true;
    // The record is captured as a shared pointer by value, so it lives until the delayed call.
    platform::Scheduler::current().callLater(
        [callback = std::move(callback), record] { callback(record); });
}

void HeadlessBattle::burnLineHandler(const platform::Event& event) {
    score_.burnLine(battle, event.as<LevelPlayingEvent>()->experience);
}

void HeadlessBattle::cancelMovieHandler(const platform::Event& event) {
    const auto& end = *event.as<LevelPlayingEvent>();
    // The side is read before nextTurn() below, so the runs are credited to the one who made the
    // move.
    const bool personageTurn = battle.currentTurn() == LevelBattleData::CURRENT_TURN_PERSONAGE;
    (personageTurn ? playerRuns_ : monsterRuns_).push_back(end.burnLineCount);
    if (score_.moveEnd(battle, end.burnLineCount, end.experienceInCombo).battleOver) {
        finished_ = true;
        // Returning here skips nextTurn(), so the losing side gets no further turn and the loop in
        // play() ends at its next check.
        return;
    }
    battle.nextTurn();
}

HeadlessBattle::Result HeadlessBattle::play(const Player& player,
                                            std::shared_ptr<platform::Random> boardRandom,
                                            int maxPlayerMoves) {
    Result result;
    finished_ = false;
    score_.reset();
    playerRuns_.clear();
    monsterRuns_.clear();
    board.setRandom(std::move(boardRandom));
    board.createNewItems(model_->currentLevelData());
    battle.createNewBattle();
    auto& scheduler = platform::Scheduler::current();
    while (!finished_) {
        const bool playersTurn = !lock_ && !board.moveInProgress() &&
                                 battle.currentTurn() == LevelBattleData::CURRENT_TURN_PERSONAGE;
        if (!playersTurn) {
            scheduler.advanceTo(scheduler.nextDeadline());
            continue;
        }
        // The limit is tested only when the player's turn comes round again. With a limit of 400,
        // the monster still answers move 400, and a battle won by that move is not a draw.
        if (result.playerMoves == maxPlayerMoves) {
            result.drawn = true;
            break;
        }
        board.makeMove(player(*this));
        ++result.playerMoves;
    }
    board.cancelPending();
    battle.cancelPending();
    // A battle without a winner is one the player would leave, and a left battle has no
    // result.
    if (finished_) {
        const auto finished = score_.result(battle);
        result.won = finished.playerWin;
        result.experience = finished.playerExperience;
        result.stars = finished.playStar;
    }
    result.playerRuns = playerRuns_;
    result.monsterRuns = monsterRuns_;
    return result;
}

}  // namespace vellodrim
