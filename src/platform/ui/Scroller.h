#pragma once

#include <functional>
#include <memory>

#include "platform/core/Scheduler.h"
#include "platform/core/Signal.h"
#include "platform/ui/Component.h"
#include "platform/ui/Group.h"
#include "platform/ui/WheelEvent.h"

namespace platform::ui {

// Shows a scrollable group (its viewport) in its own bounds and lets the player drag it. A
// drag starts once the touch has moved DRAG_THRESHOLD pixels along a scrolling axis; from then
// on the touch makes no click. Dragging beyond an end moves at half speed; on release the
// content flings on with the drag's speed, slowing down each frame of Scheduler::current(),
// and content pulled beyond an end springs back. The viewport's scroll positions announce
// every change (Group); onScroll is a shortcut for listening to both.
//
// A turn of the mouse wheel over it moves the content WHEEL_STEP pixels a notch along each
// enabled axis, kept within the content, at once and without a fling. A scroller whose content
// has no room to move along the wheel's axes leaves the turn to a scroller further out.
class Scroller : public Component {
  public:
    static constexpr float DRAG_THRESHOLD = 8;
    // Share of the speed kept per frame of a fling.
    static constexpr float FRICTION = 0.92f;
    // Pixels a wheel notch moves the content.
    static constexpr float WHEEL_STEP = 60;

    Scroller();
    ~Scroller() override;

    void setViewport(std::shared_ptr<Group> viewport);
    Group* viewport() const { return viewport_.get(); }

    bool horizontalScrollEnabled() const { return horizontal_; }
    bool verticalScrollEnabled() const { return vertical_; }
    void setScrollEnabled(bool horizontal, bool vertical);

    float horizontalScrollPosition() const;
    float verticalScrollPosition() const;
    void setHorizontalScrollPosition(float position);
    void setVerticalScrollPosition(float position);

    [[nodiscard]] Connection onScroll(std::function<void(float x, float y)> fn);
    bool isDragging() const { return dragging_; }
    bool isMoving() const { return static_cast<bool>(motion_.connected()); }
    // Stops a fling or spring-back where it is.
    void stopMotion();

  protected:
    void measure(float& width, float& height) override;
    void layoutChildren(float width, float height) override;

  private:
    void touchBegan(int touchId, Point p);
    void touchMoved(Point p);
    void touchEnded();
    void wheelTurned(WheelEvent& wheel);
    void startMotion();
    void motionFrame();
    float limit(float position, float max) const;

    std::shared_ptr<Group> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool tracking_ = false;
    bool dragging_ = false;
    int touchId_ = -1;
    Point start_{};
    Point startScroll_{};
    Point last_{};
    double lastTime_ = 0;
    Point velocity_{};  // pixels per millisecond
    double motionTime_ = 0;
    Connection motion_;
    ConnectionSet touchConnections_;
    ConnectionSet connections_;
};

}  // namespace platform::ui
