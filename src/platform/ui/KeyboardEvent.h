#pragma once

#include "platform/core/Event.h"

namespace platform::ui {

// A key press or release on the stage. A listener that deals with the key marks it handled:
// later listeners do not hear it and the runtime leaves it alone (BACK then does not close
// the application).
class KeyboardEvent : public Event {
  public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, int keyCode)
        : Event(std::move(type), false, true), keyCode_(keyCode) {}

    int keyCode() const { return keyCode_; }
    bool handled() const { return handled_; }
    void markHandled() {
        handled_ = true;
        preventDefault();
        stopPropagation();
    }

  private:
    int keyCode_;
    bool handled_ = false;
};

}  // namespace platform::ui
