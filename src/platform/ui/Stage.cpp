/*
 * Turns touches, wheel turns and keys into events on components, and tracks what must be drawn
 * again. A touch has an entry in touches_ from its first begin or hover until it ends or leaves;
 * the position is hit-tested, updateOver() sends the rolls, then the touch event itself follows.
 * Listeners may take components off the stage meanwhile, so forget() clears the raw pointers kept
 * here, and touchBegin(), touchMove() and touchEnd() look the entry up again after a dispatch.
 */
#include "platform/ui/Stage.h"

#include <algorithm>
#include <vector>

namespace platform::ui {

Stage::Stage(float width, float height) {
    setName("stage");
    setSize(width, height);
    setStageRecursive(this);
    content_ = std::make_shared<Component>();
    content_->setName("content");
    popUpLayer_ = std::make_shared<Component>();
    popUpLayer_->setName("popUpLayer");
    // Both layers fill the stage, so empty parts of the upper one must not count as hits, or they
    // would cover the content below.
    for (auto* layer : {content_.get(), popUpLayer_.get()}) {
        layer->setHitsEmptyArea(false);
        layer->setPercentSize(100, 100);
    }
    addChild(content_);
    addChild(popUpLayer_);
}

Stage::~Stage() {
    // Children leave while the stage's own members still exist.
    removeAllChildren();
    // The base destructor runs after Stage's own members are gone, so it must not find this stage
    // through stage_.
    stage_ = nullptr;
}

void Stage::requestRedrawOf(Component& component, const Rect& area) {
    if (area.intersection(bounds()).empty()) {
        return;
    }
    needsRedraw_ = true;
    // Once requestRedraw() has asked for everything, no list is kept until markDrawn(). Otherwise
    // each component is listed once, however often it changes between two frames.
    if (onlyOwnDrawings_ &&
        std::find(ownDrawings_.begin(), ownDrawings_.end(), &component) == ownDrawings_.end()) {
        ownDrawings_.push_back(&component);
    }
}

void Stage::forget(Component& component) {
    std::erase(ownDrawings_, &component);
    for (auto& [id, touch] : touches_) {
        if (touch.beginTarget == &component) {
            touch.beginTarget = nullptr;
        }
        if (touch.overTarget == &component) {
            touch.overTarget = nullptr;
        }
    }
}

Component* Stage::targetAt(Point p) {
    // Brings the layout up to date first, so the hit test sees current positions. A miss yields
    // the stage itself, so the result is not null.
    validate();
    Component* hit = hitTest(globalToLocal(p));
    return hit ? hit : this;
}

void Stage::dispatchOn(Component* target, Event& event) {
    if (!target) {
        return;
    }
    // Listeners may take any part of the chain off the stage; keep the chain alive meanwhile.
    std::vector<std::shared_ptr<Component>> keep;
    for (Component* c = target; c; c = c->parent()) {
        // A component not held by a shared_ptr gives null here and is simply not kept.
        if (auto shared = c->weak_from_this().lock()) {
            keep.push_back(std::move(shared));
        }
    }
    target->dispatchEvent(event);
}

void Stage::dispatchTouch(Component* target, const char* type, int touchId, Point p, bool pressed,
                          bool bubbles) {
    TouchEvent event(type, touchId, p, pressed, bubbles);
    dispatchOn(target, event);
}

void Stage::updateOver(int touchId, Touch& touch, Component* target, Point p) {
    if (touch.overTarget == target) {
        return;
    }
    Component* old = touch.overTarget;
    // Stored before the roll-out is sent, so that forget() can clear it if a listener removes the
    // new target; the check below then fails and no roll-over goes to it.
    touch.overTarget = target;
    dispatchTouch(old, TouchEvent::ROLL_OUT, touchId, p, touch.pressed, false);
    // The roll-out listener may have changed the tree; look again before announcing the new one.
    if (touch.overTarget == target) {
        dispatchTouch(target, TouchEvent::ROLL_OVER, touchId, p, touch.pressed, false);
    }
}

void Stage::touchBegin(int touchId, float x, float y) {
    Point p{x, y};
    Component* target = targetAt(p);
    Touch& touch = touches_[touchId];
    touch.pressed = true;
    touch.beginTarget = target;
    updateOver(touchId, touch, target, p);
    // Read again from the map: a roll listener may have removed the target, which leaves null here
    // and sends nothing.
    dispatchTouch(touches_[touchId].beginTarget, TouchEvent::TOUCH_BEGIN, touchId, p, true);
}

void Stage::touchMove(int touchId, float x, float y) {
    Point p{x, y};
    Component* target = targetAt(p);
    // Makes an unpressed entry for a touch that has not begun. That is how a hovering mouse
    // remembers its overTarget from move to move without sending TOUCH_MOVE.
    Touch& touch = touches_[touchId];
    updateOver(touchId, touch, target, p);
    auto it = touches_.find(touchId);
    if (it != touches_.end() && it->second.pressed) {
        dispatchTouch(it->second.overTarget, TouchEvent::TOUCH_MOVE, touchId, p, true);
    }
}

void Stage::touchEnd(int touchId, float x, float y) {
    auto it = touches_.find(touchId);
    // An end without a begin, or one after touchRollOut() erased the entry, is ignored.
    if (it == touches_.end() || !it->second.pressed) {
        return;
    }
    Point p{x, y};
    Component* target = targetAt(p);
    updateOver(touchId, it->second, target, p);
    dispatchTouch(touches_[touchId].overTarget, TouchEvent::TOUCH_END, touchId, p, true);
    // Begin and end targets are read after the end listeners, which may take either away.
    it = touches_.find(touchId);
    if (it == touches_.end()) {
        return;
    }
    Component* begun = it->second.beginTarget;
    Component* ended = it->second.overTarget;
    // Cleared before the click goes out, so isTouchDown() is already false for its listeners.
    it->second.pressed = false;
    it->second.beginTarget = nullptr;
    // Pressing on A and releasing on B gives begun = A and ended = B: B hears TOUCH_END and
    // neither gets a click. After cancelClick() begun is null, with the same result.
    if (begun && begun == ended) {
        dispatchTouch(begun, TouchEvent::CLICK, touchId, p, false);
    }
    it = touches_.find(touchId);
    if (it != touches_.end()) {
        Component* over = it->second.overTarget;
        // The entry goes even for the mouse, so its next hover starts afresh with a new ROLL_OVER.
        touches_.erase(it);
        dispatchTouch(over, TouchEvent::ROLL_OUT, touchId, p, false, false);
    }
}

void Stage::touchRollOut(int touchId) {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) {
        return;
    }
    Touch touch = it->second;
    // Erased before the events are sent, so listeners already find the touch up.
    touches_.erase(it);
    Point p{-1, -1};
    dispatchTouch(touch.overTarget, TouchEvent::ROLL_OUT, touchId, p, touch.pressed, false);
    if (touch.pressed) {
        // Application-wide listeners (the board's swipe) hear it through bubbling to the stage.
        dispatchTouch(touch.overTarget ? touch.overTarget : this, TouchEvent::TOUCH_ROLL_OUT,
                      touchId, p, true);
    }
}

void Stage::cancelClick(int touchId) {
    auto it = touches_.find(touchId);
    if (it != touches_.end()) {
        // Only the click is lost: the touch stays pressed, so its moves and its end are still
        // dispatched.
        it->second.beginTarget = nullptr;
    }
}

bool Stage::wheel(float x, float y, float notchesX, float notchesY) {
    if (notchesX == 0 && notchesY == 0) {
        return false;
    }
    Point p{x, y};
    WheelEvent event(p, notchesX, notchesY);
    dispatchOn(targetAt(p), event);
    return event.taken();
}

bool Stage::isTouchDown(int touchId) const {
    auto it = touches_.find(touchId);
    return it != touches_.end() && it->second.pressed;
}

bool Stage::dispatchKey(Signal<KeyboardEvent&>& listeners, const char* type, int keyCode) {
    KeyboardEvent event(type, keyCode);
    // The pop-ups hear the key first, the top one first: a window over the application may deal
    // with BACK itself (close) before the application's own routing runs. A listener may take
    // pop-ups away, so the list is taken before and each is checked before it hears the key.
    const std::vector<std::shared_ptr<Component>> popUps(popUpLayer_->children().rbegin(),
                                                         popUpLayer_->children().rend());
    for (const auto& popUp : popUps) {
        if (popUp->parent() != popUpLayer_.get()) {
            continue;
        }
        popUp->dispatchEvent(event);
        if (event.handled()) {
            return true;
        }
    }
    listeners.emit(event);
    return event.handled();
}

bool Stage::keyDown(int keyCode) {
    return dispatchKey(keyDown_, KeyboardEvent::KEY_DOWN, keyCode);
}
bool Stage::keyUp(int keyCode) {
    return dispatchKey(keyUp_, KeyboardEvent::KEY_UP, keyCode);
}

namespace {
// Wraps a key listener so that it is passed over once an earlier one, or a pop-up, has marked the
// event handled.
std::function<void(KeyboardEvent&)> untilHandled(std::function<void(KeyboardEvent&)> listener) {
    return [listener = std::move(listener)](KeyboardEvent& e) {
        if (!e.handled()) {
            listener(e);
        }
    };
}
}  // namespace

Connection Stage::onKeyDown(std::function<void(KeyboardEvent&)> listener) {
    return keyDown_.connect(untilHandled(std::move(listener)));
}

Connection Stage::onKeyUp(std::function<void(KeyboardEvent&)> listener) {
    return keyUp_.connect(untilHandled(std::move(listener)));
}

void Stage::activate() {
    // active_ starts out true, so activate() sends nothing until a deactivate() has come before
    // it.
    if (active_) {
        return;
    }
    active_ = true;
    Event event(ACTIVATE);
    dispatchEvent(event);
}

void Stage::deactivate() {
    if (!active_) {
        return;
    }
    active_ = false;
    Event event(DEACTIVATE);
    dispatchEvent(event);
}

}  // namespace platform::ui
