/*
 * Carries a request to turn the game's pause on or off; the flag is fixed at construction, and
 * setPause() only reads it.
 */
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vellodrim {

class PauseEvent : public platform::Event {
  public:
    static constexpr const char* SET_GAME_PAUSE = "set_game_pause";

    PauseEvent(std::string type, bool setPause, bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), setPause_(setPause) {}

    bool setPause() const { return setPause_; }

  private:
    bool setPause_;
};

}  // namespace vellodrim
