#pragma once

#include "events/MainManagerEvent.h"
#include "view/PlaceholderScreen.h"

namespace vellodrim {

class CreatePersonage : public PlaceholderScreen {
  public:
    CreatePersonage() : PlaceholderScreen("Personage creation") {}

    void open() {}
    void backToMainMenu() {
        MainManagerEvent event(MainManagerEvent::OPEN_START_PAGE);
        dispatchEvent(event);
    }
};

}  // namespace vellodrim
