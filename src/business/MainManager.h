#pragma once

#include <memory>

#include "events/CreatePersonageEvent.h"
#include "events/MainManagerEvent.h"
#include "events/PauseEvent.h"
#include "model/MainModel.h"
#include "platform/core/Event.h"

namespace vellodrim {

class Personage;

// The game's progression rules: start-up, new games and their personage, the level map and
// its statuses, playing and finishing a level, saving and loading, pause and background. It
// changes only the model and posts its follow-up events (music, pause, navigation) on the
// event bus; it never calls a screen or another manager.
class MainManager : public platform::EventDispatcher {
  public:
    std::shared_ptr<MainModel> mainModel;

    void initApplication();
    void openStartPage();
    void startNewGame();
    void createPersonage(const CreatePersonageEvent& event);
    void saveGame();
    void loadGame();
    void openLevelMap();
    void reloadLevelsMap();
    void goToLevelMap();
    void goToPlayLevel(const MainManagerEvent& event);
    void goToFinishLevel();
    void openCharacterPage();
    void setGamePause(const PauseEvent& event);
    void navigatorStateSaving();
    void navigatorStateLoading();

  private:
    void createLevelMap();
    void findSaveGame();
    void openCreatePersonageView();
    std::shared_ptr<Personage> getImageById(const std::shared_ptr<Personage>& personage) const;
    void setState(const char* state);
    // Posts onto the event bus, where the event map handles it before this returns.
    void dispatch(platform::Event& event);
    void dispatch(platform::Event&& event) { dispatch(event); }
};

}  // namespace vellodrim
