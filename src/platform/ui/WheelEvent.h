#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Point.h"

namespace platform::ui {

// A turn of the mouse wheel, sent to the component under the pointer and bubbling up its
// parents. The amounts are in notches (a trackpad gives fractions); positive moves the content
// towards its end: down the list, or to the right. The scroller that moves for it takes it, so
// scrollers further out do not move as well.
class WheelEvent : public Event {
  public:
    static constexpr const char* WHEEL = "mouseWheel";

    WheelEvent(Point stagePoint, float notchesX, float notchesY)
        : Event(WHEEL, true, true),
          stagePoint_(stagePoint),
          notchesX_(notchesX),
          notchesY_(notchesY) {}

    Point stagePoint() const { return stagePoint_; }
    float notchesX() const { return notchesX_; }
    float notchesY() const { return notchesY_; }

    bool taken() const { return taken_; }
    void take() {
        taken_ = true;
        preventDefault();
        stopPropagation();
    }

  private:
    Point stagePoint_;
    float notchesX_;
    float notchesY_;
    bool taken_ = false;
};

}  // namespace platform::ui
