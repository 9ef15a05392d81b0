/*
 * Turns a click into a flipped `selected` followed by a "change" event, while a listener on
 * `selected` itself refreshes the skin state, so changes from code show as well.
 */
#include "platform/ui/ToggleButton.h"

#include "platform/ui/TouchEvent.h"

namespace platform::ui {

ToggleButton::ToggleButton(std::string initialLabel) : Button(std::move(initialLabel)) {
    toggleConnections_ += selected.onChange([this](bool, bool) { updateSkinState(); });
    toggleConnections_ += addEventListener(TouchEvent::CLICK, [this](Event& e) {
        // Clicks bubble, so one made on a child also arrives here with another target and is
        // skipped.
        if (e.target() == this && enabled()) {
            clicked();
        }
    });
}

void ToggleButton::clicked() {
    // Flipped before the dispatch, so that "change" listeners read the new value.
    selected = !selected();
    Event change(CHANGE);
    dispatchEvent(change);
}

std::string ToggleButton::skinStateName() const {
    std::string base = Button::skinStateName();
    return selected() ? base + "AndSelected" : base;
}

}  // namespace platform::ui
