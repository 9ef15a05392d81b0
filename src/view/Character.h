#pragma once

#include "events/MainManagerEvent.h"
#include "view/PlaceholderScreen.h"

namespace vellodrim {

class Character : public PlaceholderScreen {
  public:
    Character() : PlaceholderScreen("Character page") {}

    void open() {}
    void mapClickHandler() {
        MainManagerEvent event(MainManagerEvent::GO_TO_LEVEL_MAP);
        dispatchEvent(event);
    }
};

}  // namespace vellodrim
