#pragma once

#include "events/MainManagerEvent.h"
#include "view/PlaceholderScreen.h"

namespace vellodrim {

// The battle screen.
class GameArea : public PlaceholderScreen {
  public:
    GameArea() : PlaceholderScreen("Battle") {}

    void open() {}
    // Leaves the battle for the level map.
    void backButton_clickHandler() {
        MainManagerEvent event(MainManagerEvent::GO_TO_LEVEL_MAP);
        dispatchEvent(event);
    }
};

}  // namespace vellodrim
