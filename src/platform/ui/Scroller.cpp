/*
 * Scrolls a viewport by finger, by wheel and by its own motion after a drag. A touch on the
 * scroller starts tracking and listens on the stage; its moves become a drag once they pass the
 * threshold, and its end hands over to a per-frame motion that flings or springs back. The scroll
 * positions live in the viewport, and all three ways write them there. Only a drag places content
 * beyond an end, and a new touch or a wheel turn stops a running motion first.
 */
#include "platform/ui/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Stage.h"
#include "platform/ui/TouchEvent.h"

namespace platform::ui {

namespace {
constexpr float STOP_SPEED = 0.01f;  // px/ms below which a fling ends
constexpr float SPRING = 0.3f;       // share of the overshoot taken back per frame
}  // namespace

Scroller::Scroller() {
    setClipContent(true);
    connections_ += addEventListener(TouchEvent::TOUCH_BEGIN, [this](Event& e) {
        auto* t = e.as<TouchEvent>();
        touchBegan(t->touchId(), t->stagePoint());
    });
    connections_ += addEventListener(WheelEvent::WHEEL, [this](Event& e) {
        if (auto* wheel = dynamic_cast<WheelEvent*>(&e)) {
            wheelTurned(*wheel);
        }
    });
}

Scroller::~Scroller() = default;

void Scroller::setViewport(std::shared_ptr<Group> viewport) {
    if (viewport_) {
        removeChild(*viewport_);
    }
    viewport_ = std::move(viewport);
    if (viewport_) {
        addChild(viewport_);
    }
}

void Scroller::setScrollEnabled(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

float Scroller::horizontalScrollPosition() const {
    return viewport_ ? viewport_->horizontalScrollPosition() : 0;
}

float Scroller::verticalScrollPosition() const {
    return viewport_ ? viewport_->verticalScrollPosition() : 0;
}

// Passes the position on without limiting it, because a drag needs to place the content past its
// ends; callers limit it where they have to.
void Scroller::setHorizontalScrollPosition(float position) {
    if (viewport_) {
        viewport_->horizontalScrollPosition = position;
    }
}

void Scroller::setVerticalScrollPosition(float position) {
    if (viewport_) {
        viewport_->verticalScrollPosition = position;
    }
}

// Calls fn with both positions whenever either changes. It listens to the viewport set at the time
// of the call, so the viewport has to be set first; without one the connection is empty.
Connection Scroller::onScroll(std::function<void(float x, float y)> fn) {
    if (!viewport_) {
        return {};
    }
    auto shared = std::make_shared<std::function<void(float, float)>>(std::move(fn));
    auto set = std::make_shared<ConnectionSet>();
    Group* v = viewport_.get();
    *set += v->horizontalScrollPosition.onChange([shared, v](float, float) {
        (*shared)(v->horizontalScrollPosition(), v->verticalScrollPosition());
    });
    *set += v->verticalScrollPosition.onChange([shared, v](float, float) {
        (*shared)(v->horizontalScrollPosition(), v->verticalScrollPosition());
    });
    // One connection stands for both listeners: disconnecting it clears the set.
    return Connection([set] { set->clear(); });
}

void Scroller::measure(float& width, float& height) {
    width = viewport_ ? viewport_->measuredWidth() : 0;
    height = viewport_ ? viewport_->measuredHeight() : 0;
}

void Scroller::layoutChildren(float width, float height) {
    if (viewport_) {
        viewport_->move(0, 0);
        // The viewport gets the scroller's size, not that of its content; scrolling happens inside
        // it.
        viewport_->setLayoutSize(width, height);
    }
}

float Scroller::limit(float position, float max) const {
    return std::clamp(position, 0.0f, max);
}

void Scroller::touchBegan(int touchId, Point p) {
    // While one finger is tracked, a second one is ignored.
    if (!viewport_ || tracking_ || !stage()) {
        return;
    }
    if (isMoving()) {
        // A touch that stops a fling is not a tap on what lies under it.
        stopMotion();
        stage()->cancelClick(touchId);
    }
    tracking_ = true;
    dragging_ = false;
    touchId_ = touchId;
    start_ = p;
    last_ = p;
    // The drag is computed from this position and the touch's start point, not added up move by
    // move.
    startScroll_ = {horizontalScrollPosition(), verticalScrollPosition()};
    lastTime_ = Scheduler::current().now();
    velocity_ = {};
    auto forThisTouch = [this](std::function<void(const TouchEvent&)> fn) {
        return [this, fn = std::move(fn)](Event& e) {
            auto* t = e.as<TouchEvent>();
            if (t && t->touchId() == touchId_) {
                fn(*t);
            }
        };
    };
    // Listening on the stage keeps following the finger after it leaves the scroller.
    Stage& s = *stage();
    touchConnections_ += s.addEventListener(
        TouchEvent::TOUCH_MOVE,
        forThisTouch([this](const TouchEvent& t) { touchMoved(t.stagePoint()); }));
    touchConnections_ += s.addEventListener(
        TouchEvent::TOUCH_END, forThisTouch([this](const TouchEvent&) { touchEnded(); }));
    touchConnections_ += s.addEventListener(
        TouchEvent::TOUCH_ROLL_OUT, forThisTouch([this](const TouchEvent&) { touchEnded(); }));
}

void Scroller::touchMoved(Point p) {
    float dx = horizontal_ ? p.x - start_.x : 0;
    float dy = vertical_ ? p.y - start_.y : 0;
    if (!dragging_) {
        // A disabled axis counts as 0, so moving along it never starts a drag. Until the threshold
        // is passed, last_ and lastTime_ stay at the touch's start, so the first speed sample
        // covers the whole way.
        if (std::max(std::fabs(dx), std::fabs(dy)) < DRAG_THRESHOLD) {
            return;
        }
        dragging_ = true;
        if (stage()) {
            stage()->cancelClick(touchId_);
        }
    }
    double now = Scheduler::current().now();
    double dt = now - lastTime_;
    // Guards the division when two moves share one clock reading. Speed is in px/ms and has the
    // sign of the scroll position: a finger going up 12 px in 16 ms samples 0.75, which makes
    // 0.375 when starting from rest.
    if (dt > 0) {
        // Smoothed, so one jittery sample does not decide the fling.
        velocity_.x = 0.5f * velocity_.x + 0.5f * static_cast<float>((last_.x - p.x) / dt);
        velocity_.y = 0.5f * velocity_.y + 0.5f * static_cast<float>((last_.y - p.y) / dt);
        lastTime_ = now;
    }
    last_ = p;
    auto place = [](float wanted, float max) {
        // Beyond an end the content follows at half the finger's speed.
        if (wanted < 0) {
            return wanted / 2;
        }
        if (wanted > max) {
            return max + (wanted - max) / 2;
        }
        return wanted;
    };
    // With max 300, a wanted position of 340 becomes 320, and -40 becomes -20.
    if (horizontal_) {
        setHorizontalScrollPosition(
            place(startScroll_.x - dx, viewport_->maxHorizontalScrollPosition()));
    }
    if (vertical_) {
        setVerticalScrollPosition(
            place(startScroll_.y - dy, viewport_->maxVerticalScrollPosition()));
    }
}

void Scroller::touchEnded() {
    touchConnections_.clear();
    tracking_ = false;
    bool wasDragging = std::exchange(dragging_, false);
    // A finger held still before lifting ends the drag with no speed.
    if (Scheduler::current().now() - lastTime_ > 100) {
        velocity_ = {};
    }
    // Motion starts even at zero speed, since content let go beyond an end has to spring back. If
    // there is nothing to do, the first frame ends it.
    if (wasDragging) {
        startMotion();
    }
}

void Scroller::wheelTurned(WheelEvent& wheel) {
    if (!viewport_) {
        return;
    }
    const float maxX = viewport_->maxHorizontalScrollPosition();
    const float maxY = viewport_->maxVerticalScrollPosition();
    const bool alongX = horizontal_ && wheel.notchesX() != 0 && maxX > 0;
    const bool alongY = vertical_ && wheel.notchesY() != 0 && maxY > 0;
    if (!alongX && !alongY) {
        return;  // nothing to move here: a scroller further out may take it
    }
    // Taken even when the content already stands at its end, as long as this axis can scroll at
    // all.
    wheel.take();
    if (tracking_) {
        return;  // a finger (or the button) holds the content
    }
    // The wheel places the content itself: a fling or a spring-back ends where it is.
    stopMotion();
    if (alongX) {
        // Unlike a drag, the wheel stops exactly at the ends.
        setHorizontalScrollPosition(
            limit(horizontalScrollPosition() + wheel.notchesX() * WHEEL_STEP, maxX));
    }
    if (alongY) {
        setVerticalScrollPosition(
            limit(verticalScrollPosition() + wheel.notchesY() * WHEEL_STEP, maxY));
    }
}

void Scroller::startMotion() {
    // The first frame measures its time step from here.
    motionTime_ = Scheduler::current().now();
    motion_ = Scheduler::current().onFrame([this] { motionFrame(); });
}

void Scroller::stopMotion() {
    motion_.disconnect();
    velocity_ = {};
}

void Scroller::motionFrame() {
    double now = Scheduler::current().now();
    auto dt = static_cast<float>(now - motionTime_);
    motionTime_ = now;
    // Elapsed time in nominal frames, used as an exponent so that a late frame decays as much as
    // the frames it replaces.
    float frames = dt / static_cast<float>(Scheduler::current().frameIntervalMs());
    bool moving = false;
    // Moves one axis by one frame and returns its new position. It sets moving when another frame
    // is needed and updates the speed in place.
    auto step = [&](float position, float max, float& speed) {
        if (position < 0 || position > max) {
            // Spring back towards the end that was passed.
            float target = position < 0 ? 0 : max;
            speed = 0;
            // Each frame keeps 0.7 of the overshoot: -20 becomes -14 after one frame and -9.8
            // after two. Within half a pixel it snaps to the end, as the decay alone would never
            // reach it.
            float next = target + (position - target) * std::pow(1 - SPRING, frames);
            if (std::fabs(next - target) < 0.5f) {
                return target;
            }
            moving = true;
            return next;
        }
        if (std::fabs(speed) < STOP_SPEED) {
            speed = 0;
            return position;
        }
        float next = position + speed * dt;
        speed *= std::pow(FRICTION, frames);
        // A fling stops at the end without overshooting. When the content fits, max is 0 and this
        // ends the fling at once.
        if (next <= 0 || next >= max) {
            speed = 0;
            return limit(next, max);
        }
        moving = true;
        return next;
    };
    if (horizontal_) {
        setHorizontalScrollPosition(step(horizontalScrollPosition(),
                                         viewport_->maxHorizontalScrollPosition(), velocity_.x));
    }
    if (vertical_) {
        setVerticalScrollPosition(
            step(verticalScrollPosition(), viewport_->maxVerticalScrollPosition(), velocity_.y));
    }
    // Both axes share the flag, so the motion runs until neither needs another frame.
    if (!moving) {
        motion_.disconnect();
    }
}

}  // namespace platform::ui
