/*
 * Tracks index, selection and hover for a renderer and calls the matching hook when one really
 * changes. Selection and hover changes also request a repaint; an index change by itself doesn't.
 */
#include "platform/ui/ItemRendererBase.h"

#include "platform/ui/TouchEvent.h"

namespace platform::ui {

ItemRendererBase::ItemRendererBase() {
    setHitsEmptyArea(true);
    setMouseChildren(false);
    connections_ += addEventListener(TouchEvent::ROLL_OVER, [this](Event&) { setHovered(true); });
    connections_ += addEventListener(TouchEvent::ROLL_OUT, [this](Event&) { setHovered(false); });
    // Leaving the stage clears the hover too, so a renderer added again later doesn't depend on a
    // roll-out having arrived.
    connections_ += addEventListener(REMOVED_FROM_STAGE, [this](Event&) { setHovered(false); });
}

std::string ItemRendererBase::rendererState() const {
    if (selected_) {
        return "selected";
    }
    return hovered_ ? "hovered" : "normal";
}

void ItemRendererBase::setItemIndex(long index) {
    // itemIndex_ starts at -1, so the first real index, even 0, runs the hook.
    if (index != itemIndex_) {
        itemIndex_ = index;
        itemIndexChanged();
    }
}

void ItemRendererBase::setSelected(bool selected) {
    if (selected != selected_) {
        selected_ = selected;
        rendererStateChanged();
        invalidate();
    }
}

void ItemRendererBase::setHovered(bool hovered) {
    if (hovered != hovered_) {
        hovered_ = hovered;
        rendererStateChanged();
        invalidate();
    }
}

}  // namespace platform::ui
