/*
 * Hands measuring and child placement to the layout it owns, and turns scroll positions into a
 * content offset. The layout points back to its group through group_, which setLayout() and the
 * destructor keep in step.
 */
#include "platform/ui/Group.h"

#include <algorithm>

#include "platform/ui/BasicLayout.h"

namespace platform::ui {

Group::Group() : Group(std::make_unique<BasicLayout>()) {}

Group::Group(std::unique_ptr<Layout> layout) {
    setHitsEmptyArea(false);
    setLayout(std::move(layout));
    auto scrolled = [this](float, float) {
        setContentOffset({horizontalScrollPosition(), verticalScrollPosition()});
    };
    scrollConnections_ += horizontalScrollPosition.onChange(scrolled);
    scrollConnections_ += verticalScrollPosition.onChange(scrolled);
}

Group::~Group() {
    if (layout_) {
        layout_->group_ = nullptr;
    }
}

void Group::setLayout(std::unique_ptr<Layout> layout) {
    if (!layout) {
        // Null becomes a BasicLayout, so measure() and layoutChildren() can use layout_ unchecked.
        layout = std::make_unique<BasicLayout>();
    }
    if (layout_) {
        layout_->group_ = nullptr;
    }
    layout_ = std::move(layout);
    layout_->group_ = this;
    invalidateSize();
    invalidateLayout();
}

float Group::maxHorizontalScrollPosition() const {
    // Content 500 wide in a group 300 wide gives 200; narrower content gives 0, not a negative
    // value.
    return std::max(0.0f, contentWidth() - width());
}

float Group::maxVerticalScrollPosition() const {
    return std::max(0.0f, contentHeight() - height());
}

void Group::measure(float& width, float& height) {
    layout_->measure(*this, width, height);
}

void Group::layoutChildren(float width, float height) {
    layout_->apply(*this, width, height);
}

}  // namespace platform::ui
