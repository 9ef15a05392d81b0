#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Point.h"

namespace platform::ui {

class Component;

// A touch (the mouse is touch 0) at a stage position. TOUCH_BEGIN, TOUCH_MOVE, TOUCH_END,
// TOUCH_ROLL_OUT and CLICK bubble from the component under the touch to the stage; ROLL_OVER and
// ROLL_OUT go only to the component the touch entered or left.
class TouchEvent : public Event {
  public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    // The touch left the application (it ends without a click).
    static constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";
    // Begin and end of one touch on the same component.
    static constexpr const char* CLICK = "click";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";

    TouchEvent(std::string type, int touchId, Point stagePoint, bool pressed, bool bubbles = true)
        : Event(std::move(type), bubbles),
          touchId_(touchId),
          stage_(stagePoint),
          pressed_(pressed) {}

    int touchId() const { return touchId_; }
    float stageX() const { return stage_.x; }
    float stageY() const { return stage_.y; }
    Point stagePoint() const { return stage_; }
    // False for a mouse moving with no button down (hover).
    bool pressed() const { return pressed_; }
    // The position in a component's own space.
    Point localPoint(const Component& component) const;

  private:
    int touchId_;
    Point stage_;
    bool pressed_;
};

}  // namespace platform::ui
