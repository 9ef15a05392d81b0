#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform::ui {

// Sent by a component whose view state changed, after the new state's overrides are applied.
class StateChangeEvent : public Event {
  public:
    static constexpr const char* CURRENT_STATE_CHANGE = "currentStateChange";

    StateChangeEvent(std::string oldState, std::string newState)
        : Event(CURRENT_STATE_CHANGE),
          oldState_(std::move(oldState)),
          newState_(std::move(newState)) {}

    const std::string& oldState() const { return oldState_; }
    const std::string& newState() const { return newState_; }

  private:
    std::string oldState_;
    std::string newState_;
};

}  // namespace platform::ui
