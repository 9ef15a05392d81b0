#pragma once

#include "events/MainManagerEvent.h"
#include "view/PlaceholderScreen.h"

namespace vellodrim {

class LevelMap : public PlaceholderScreen {
  public:
    LevelMap() : PlaceholderScreen("Level map") {}

    void open() {}
    void backToMainMenu() {
        MainManagerEvent event(MainManagerEvent::OPEN_START_PAGE);
        dispatchEvent(event);
    }
};

}  // namespace vellodrim
