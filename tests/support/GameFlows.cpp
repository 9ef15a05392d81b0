/*
 * Moves the game between its screens by posting events on the EventBus instead of tapping
 * components. After the steps that end in a new screen, the harness clock runs two frames.
 */
#include "support/GameFlows.h"

#include "events/CreatePersonageEvent.h"
#include "events/MainManagerEvent.h"
#include "model/entity/GameSharedObject.h"
#include "model/entity/MainLibrary.h"
#include "platform/core/EventBus.h"

namespace testsupport {

void GameFlows::post(const std::string& type, int level) {
    vellodrim::MainManagerEvent event(type, level);
    platform::EventBus::post(event);
}

void GameFlows::newGame(GameHarness& h, std::size_t templateIndex) {
    post(vellodrim::MainManagerEvent::START_NEW_GAME);
    // Read after START_NEW_GAME has been posted; the index must exist in this list.
    auto templates = h.model().mainLibrary()->personageForCreateChoseType();
    vellodrim::CreatePersonageEvent chosen(vellodrim::CreatePersonageEvent::CREATE_PERSONAGE,
                                           templates->getItemAt(templateIndex));
    platform::EventBus::post(chosen);
    h.advanceFrames(2);
}

void GameFlows::finishBattle(GameHarness& h, bool win, int stars, int score, int experience) {
    auto game = h.model().currentGame();
    // The results must be in the current game before the event that finishes the level is posted.
    game->playScore = score;
    game->playStar = stars;
    game->playerExperience = experience;
    game->playerWin = win;
    post(vellodrim::MainManagerEvent::GO_TO_FINISH_LEVEL);
    h.advanceFrames(2);
}

void GameFlows::playLevel(GameHarness& h, int level, bool win, int stars, int score,
                          int experience) {
    // No frames run between entering the level and finishing it.
    post(vellodrim::MainManagerEvent::GO_TO_PLAY_LEVEL, level);
    finishBattle(h, win, stars, score, experience);
}

}  // namespace testsupport
