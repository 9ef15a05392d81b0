#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/ui/Component.h"
#include "platform/ui/KeyboardEvent.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/TouchEvent.h"
#include "platform/ui/WheelEvent.h"

namespace platform::ui {

// The root of the display tree in the 480 x 800 design space and the one door for input.
// The runtime feeds it platform-neutral input in design coordinates; the stage finds the
// component under each touch and dispatches bubbling touch events on it, synthesises a click
// when a touch begins and ends on the same component, and hands keys to its key listeners.
//
// Its two children are fixed: content() holds the application, popUpLayer() lies above it.
// Add the application's views to content().
//
// Drawing: needsRedraw() is true when anything on the stage changed since the last drawn
// frame; renderStage() draws and clears it, so an idle screen is never drawn again. What
// changed is the renderer's to find out (the SDL renderer compares each frame with the last),
// but the stage tells it when all of it is the own drawing of a few components (a clip's next
// frame): those alone may then be drawn again.
class Stage : public Component {
  public:
    static constexpr float DESIGN_WIDTH = 480;
    static constexpr float DESIGN_HEIGHT = 800;
    // Sent on the stage when the application comes to the foreground or goes to the background.
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";

    explicit Stage(float width = DESIGN_WIDTH, float height = DESIGN_HEIGHT);
    ~Stage() override;

    Component& content() { return *content_; }
    Component& popUpLayer() { return *popUpLayer_; }
    PopUpManager& popUpManager() { return popUpManager_; }

    // Touch input, positions in design space. The mouse is touch 0; a move of a touch that has
    // not begun is a hover (a mouse with no button down) and only drives roll-over and roll-out.
    void touchBegin(int touchId, float x, float y);
    void touchMove(int touchId, float x, float y);
    void touchEnd(int touchId, float x, float y);
    // The touch left the application's window: it ends here without a click.
    void touchRollOut(int touchId);
    bool isTouchDown(int touchId) const;
    // The touch will make no click when it ends (a scroller took it for a drag).
    void cancelClick(int touchId);

    // A turn of the mouse wheel with the pointer at (x, y), in notches along each axis,
    // positive towards the content's end (see WheelEvent). It goes to the component under the
    // pointer and bubbles; returns whether one took it (a scroller that moved for it).
    bool wheel(float x, float y, float notchesX, float notchesY);

    // Keys: first the pop-ups, the top one first, each as the (non-bubbling) target of the
    // KeyboardEvent; then the listeners, in the order they were added. Either way the key goes
    // no further once one marks it handled. Returns whether one did.
    bool keyDown(int keyCode);
    bool keyUp(int keyCode);
    [[nodiscard]] Connection onKeyDown(std::function<void(KeyboardEvent&)> listener);
    [[nodiscard]] Connection onKeyUp(std::function<void(KeyboardEvent&)> listener);

    // Foreground and background: dispatch ACTIVATE or DEACTIVATE on the stage, once per change.
    void activate();
    void deactivate();
    bool active() const { return active_; }

    bool needsRedraw() const { return needsRedraw_; }
    // Something on the stage is to be drawn again.
    void requestRedraw() {
        needsRedraw_ = true;
        onlyOwnDrawings_ = false;
        ownDrawings_.clear();
    }
    // Only `component`'s own drawing changed (Component::invalidateDrawing), within `area`
    // (stage coordinates): nothing to draw when that lies off the stage.
    void requestRedrawOf(Component& component, const Rect& area);
    // Whether everything that changed since the last drawn frame is the own drawing of the
    // components ownDrawingsChanged() names, so that a renderer may draw just those again.
    bool onlyOwnDrawingsChanged() const { return onlyOwnDrawings_; }
    const std::vector<Component*>& ownDrawingsChanged() const { return ownDrawings_; }
    void markDrawn() {
        needsRedraw_ = false;
        onlyOwnDrawings_ = true;
        ownDrawings_.clear();
    }

  private:
    friend class Component;
    struct Touch {
        bool pressed = false;
        Component* beginTarget = nullptr;
        Component* overTarget = nullptr;
    };
    // A component that leaves the stage is no longer a touch target.
    void forget(Component& component);
    Component* targetAt(Point p);
    void updateOver(int touchId, Touch& touch, Component* target, Point p);
    void dispatchTouch(Component* target, const char* type, int touchId, Point p, bool pressed,
                       bool bubbles = true);
    void dispatchOn(Component* target, Event& event);
    bool dispatchKey(Signal<KeyboardEvent&>& listeners, const char* type, int keyCode);

    std::shared_ptr<Component> content_;
    std::shared_ptr<Component> popUpLayer_;
    PopUpManager popUpManager_{*this};
    std::map<int, Touch> touches_;
    Signal<KeyboardEvent&> keyDown_;
    Signal<KeyboardEvent&> keyUp_;
    bool active_ = true;
    bool needsRedraw_ = true;
    // Nothing drawn yet: the first frame draws everything.
    bool onlyOwnDrawings_ = false;
    std::vector<Component*> ownDrawings_;
};

}  // namespace platform::ui
