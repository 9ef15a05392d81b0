#pragma once

#include "platform/core/Event.h"

namespace platform::ui {

// A list's selection changed by the player ("change").
class IndexChangeEvent : public Event {
  public:
    static constexpr const char* CHANGE = "change";

    IndexChangeEvent(long oldIndex, long newIndex)
        : Event(CHANGE), oldIndex_(oldIndex), newIndex_(newIndex) {}

    long oldIndex() const { return oldIndex_; }
    long newIndex() const { return newIndex_; }

  private:
    long oldIndex_;
    long newIndex_;
};

}  // namespace platform::ui
