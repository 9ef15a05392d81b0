/*
 * Turns roll-over, roll-out and touch events into two flags, over_ and pressed_, from which
 * skinStateName() derives the state. A press subscribes to the stage for the end of that same
 * touch, and release() drops those subscriptions when it ends, the button is disabled or it leaves
 * the stage.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Stage.h"
#include "platform/ui/TouchEvent.h"

namespace platform::ui {

Button::Button(std::string initialLabel) {
    label.set(std::move(initialLabel));
    setMouseChildren(false);
    connections_ += addEventListener(TouchEvent::ROLL_OVER, [this](Event&) {
        over_ = true;
        updateSkinState();
    });
    connections_ += addEventListener(TouchEvent::ROLL_OUT, [this](Event&) {
        over_ = false;
        updateSkinState();
    });
    connections_ += addEventListener(TouchEvent::TOUCH_BEGIN, [this](Event& e) {
        if (e.target() != this || pressed_ || !stage()) {
            return;
        }
        pressed_ = true;
        // Captured by the handler below, so that another finger lifting elsewhere does not release
        // the button.
        int id = e.as<TouchEvent>()->touchId();
        // The touch may end anywhere: every touch event bubbles up to the stage.
        auto released = [this, id](Event& end) {
            if (end.as<TouchEvent>()->touchId() == id) {
                release();
            }
        };
        releaseConnections_ += stage()->addEventListener(TouchEvent::TOUCH_END, released);
        releaseConnections_ += stage()->addEventListener(TouchEvent::TOUCH_ROLL_OUT, released);
        updateSkinState();
    });
    connections_ += addEventListener(REMOVED_FROM_STAGE, [this](Event&) {
        // Cleared before release(), which refreshes the skin state and would otherwise still count
        // the button as hovered.
        over_ = false;
        release();
    });
}

void Button::enabledChanged() {
    setMouseEnabled(enabled());
    if (!enabled()) {
        release();
    }
}

void Button::release() {
    releaseConnections_.clear();
    pressed_ = false;
    updateSkinState();
}

std::string Button::skinStateName() const {
    if (!enabled()) {
        return "disabled";
    }
    if (pressed_) {
        return over_ ? "down" : "over";
    }
    return over_ ? "over" : "up";
}

}  // namespace platform::ui
