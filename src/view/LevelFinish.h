#pragma once

#include <functional>

#include "events/MainManagerEvent.h"
#include "view/PlaceholderScreen.h"

namespace vellodrim {

// The level-finish panel, laid over the battle screen.
class LevelFinish : public PlaceholderScreen {
  public:
    LevelFinish() : PlaceholderScreen("Level result") {}

    // Lent by the application view.
    std::function<void()> shareFunction;

    void loadLevel() {}
    void levelMenu_clickHandler() {
        MainManagerEvent event(MainManagerEvent::GO_TO_LEVEL_MAP);
        dispatchEvent(event);
    }
};

}  // namespace vellodrim
