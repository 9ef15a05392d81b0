/*
 * Stores a layout's settings and, when one changes, has the owning group measure itself and place
 * its children again.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/Group.h"

namespace platform::ui {

void Layout::changed() {
    // Until a group owns the layout, a change is only stored. Both calls are needed because a
    // setting can affect the group's measured size as well as the positions in it.
    if (group_) {
        group_->invalidateSize();
        group_->invalidateLayout();
    }
}

void Layout::setGap(float gap) {
    if (gap != gap_) {
        gap_ = gap;
        changed();
    }
}

// Does not compare with the old values, so each call invalidates the group.
void Layout::setPadding(float left, float top, float right, float bottom) {
    paddingLeft_ = left;
    paddingTop_ = top;
    paddingRight_ = right;
    paddingBottom_ = bottom;
    changed();
}

void Layout::setHorizontalAlign(HorizontalAlign align) {
    if (align != horizontalAlign_) {
        horizontalAlign_ = align;
        changed();
    }
}

void Layout::setVerticalAlign(VerticalAlign align) {
    if (align != verticalAlign_) {
        verticalAlign_ = align;
        changed();
    }
}

float Layout::preferredWidth(const Component& c) {
    return c.hasExplicitWidth() ? c.explicitWidth() : c.measuredWidth();
}

float Layout::preferredHeight(const Component& c) {
    return c.hasExplicitHeight() ? c.explicitHeight() : c.measuredHeight();
}

}  // namespace platform::ui
