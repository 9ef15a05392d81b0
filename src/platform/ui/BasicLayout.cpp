/*
 * Sizes a group from where its children end and hands out percent sizes, skipping children left
 * out of the layout.
 */
#include "platform/ui/BasicLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Group.h"

namespace platform::ui {

void BasicLayout::measure(const Group& group, float& width, float& height) const {
    width = 0;
    height = 0;
    for (const auto& child : group.children()) {
        if (!child->includeInLayout()) {
            continue;
        }
        // The furthest edge counts, not the sum: children at x 10 and 40 with widths 50 and 30
        // give 70.
        width = std::max(width, child->x() + preferredWidth(*child));
        height = std::max(height, child->y() + preferredHeight(*child));
    }
}

void applyPercentSizes(const std::vector<std::shared_ptr<Component>>& children, float width,
                       float height) {
    for (const auto& child : children) {
        if (!child->includeInLayout()) {
            continue;
        }
        float pw = child->percentWidth();
        float ph = child->percentHeight();
        // Each axis stands alone: an unset percentage is NAN and is passed on as NAN, so no share
        // is imposed there.
        child->setLayoutSize(std::isnan(pw) ? NAN : width * pw / 100.0f,
                             std::isnan(ph) ? NAN : height * ph / 100.0f);
    }
}

void BasicLayout::apply(Group& group, float width, float height) const {
    applyPercentSizes(group.children(), width, height);
}

}  // namespace platform::ui
