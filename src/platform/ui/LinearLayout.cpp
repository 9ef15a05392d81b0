/*
 * Places a group's children in a row or a column. measure() adds up preferred sizes along the axis
 * and takes the largest across it. apply() gets the group's actual size and goes over the children
 * three times: to sum fixed sizes and percents, to find the length of the whole run, then to size
 * and move each child. The last two passes must use the same size formula, or the run would be
 * aligned by a wrong length.
 */
#include "platform/ui/LinearLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Group.h"

namespace platform::ui {

namespace {
// The layout is written for the vertical case; the horizontal one swaps the axes.
struct Axis {
    bool vertical;
    float along(const Component& c) const {
        return vertical ? Layout::preferredHeight(c) : Layout::preferredWidth(c);
    }
    float across(const Component& c) const {
        return vertical ? Layout::preferredWidth(c) : Layout::preferredHeight(c);
    }
    float percentAlong(const Component& c) const {
        return vertical ? c.percentHeight() : c.percentWidth();
    }
    float percentAcross(const Component& c) const {
        return vertical ? c.percentWidth() : c.percentHeight();
    }
};

// 0 for start, 0.5 for centre, 1 for end; -1 for justify.
float fraction(HorizontalAlign a) {
    switch (a) {
        case HorizontalAlign::Left:
            return 0;
        case HorizontalAlign::Center:
            return 0.5f;
        case HorizontalAlign::Right:
            return 1;
        case HorizontalAlign::Justify:
            return -1;
    }
    return 0;
}

float fraction(VerticalAlign a) {
    switch (a) {
        case VerticalAlign::Top:
            return 0;
        case VerticalAlign::Middle:
            return 0.5f;
        case VerticalAlign::Bottom:
            return 1;
        case VerticalAlign::Justify:
            return -1;
    }
    return 0;
}
}  // namespace

void LinearLayout::measure(const Group& group, float& width, float& height) const {
    Axis axis{orientation_ == Orientation::Vertical};
    float along = 0;
    float across = 0;
    int count = 0;
    for (const auto& child : group.children()) {
        if (!child->includeInLayout()) {
            continue;
        }
        // A percent child counts with its preferred size here, since there is no room to share out
        // yet.
        along += axis.along(*child);
        across = std::max(across, axis.across(*child));
        ++count;
    }
    // Gaps lie between children only; without the test an empty group would come out one gap too
    // small.
    if (count > 1) {
        along += gap() * static_cast<float>(count - 1);
    }
    float padH = paddingLeft() + paddingRight();
    float padV = paddingTop() + paddingBottom();
    width = (axis.vertical ? across : along) + padH;
    height = (axis.vertical ? along : across) + padV;
}

void LinearLayout::apply(Group& group, float width, float height) const {
    Axis axis{orientation_ == Orientation::Vertical};
    float startAlong = axis.vertical ? paddingTop() : paddingLeft();
    float startAcross = axis.vertical ? paddingLeft() : paddingTop();
    float roomAlong = axis.vertical ? height - paddingTop() - paddingBottom()
                                    : width - paddingLeft() - paddingRight();
    float roomAcross = axis.vertical ? width - paddingLeft() - paddingRight()
                                     : height - paddingTop() - paddingBottom();
    float alignAlong = axis.vertical ? fraction(verticalAlign()) : fraction(horizontalAlign());
    float alignAcross = axis.vertical ? fraction(horizontalAlign()) : fraction(verticalAlign());

    float fixed = 0;
    float percentTotal = 0;
    int count = 0;
    for (const auto& child : group.children()) {
        if (!child->includeInLayout()) {
            continue;
        }
        ++count;
        float p = axis.percentAlong(*child);
        // NAN marks a child without a percent, which keeps its preferred size.
        if (std::isnan(p)) {
            fixed += axis.along(*child);
        } else {
            percentTotal += p;
        }
    }
    if (count == 0) {
        return;
    }
    float gaps = gap() * static_cast<float>(count - 1);
    // With 200 of room, gaps of 10, one child of 50 and two at 50 percent, share is 200 - 50 - 20
    // = 130 and each percent child gets 65. Once the fixed children fill the room, share is 0, not
    // negative.
    float share = std::max(0.0f, roomAlong - fixed - gaps);
    // Percents adding up to more than 100 are scaled down to fit: 100 and 100 get a factor of 0.5,
    // half the share each. A smaller sum is left alone, so part of the room stays empty.
    float percentScale = percentTotal > 100 ? 100 / percentTotal : 1;

    float total = gaps;
    for (const auto& child : group.children()) {
        if (child->includeInLayout()) {
            float p = axis.percentAlong(*child);
            total += std::isnan(p) ? axis.along(*child) : share * p * percentScale / 100.0f;
        }
    }
    float pos = startAlong;
    // Justify (-1) begins at the start here, and so does a run too long for the room, which then
    // overflows at the end only. A run of 130 in 200 of room starts 35 further on when centred.
    if (alignAlong > 0 && total < roomAlong) {
        pos += (roomAlong - total) * alignAlong;
    }
    for (const auto& child : group.children()) {
        if (!child->includeInLayout()) {
            continue;
        }
        float pa = axis.percentAlong(*child);
        float sizeAlong = std::isnan(pa) ? axis.along(*child) : share * pa * percentScale / 100.0f;
        float pc = axis.percentAcross(*child);
        float sizeAcross = axis.across(*child);
        // Justify wins over the child's own percent.
        if (alignAcross < 0) {
            sizeAcross = roomAcross;
        } else if (!std::isnan(pc)) {
            sizeAcross = roomAcross * pc / 100.0f;
        }
        // A child of 40 in 100 of room is shifted by 30 when centred.
        float offAcross = alignAcross > 0 ? (roomAcross - sizeAcross) * alignAcross : 0;
        if (axis.vertical) {
            // NAN is handed over for an axis on which the layout imposes no size: no percent there
            // and, across the axis, no Justify either.
            child->setLayoutSize(std::isnan(pc) && alignAcross >= 0 ? NAN : sizeAcross,
                                 std::isnan(pa) ? NAN : sizeAlong);
            child->move(startAcross + offAcross, pos);
        } else {
            child->setLayoutSize(std::isnan(pa) ? NAN : sizeAlong,
                                 std::isnan(pc) && alignAcross >= 0 ? NAN : sizeAcross);
            child->move(pos, startAcross + offAcross);
        }
        pos += sizeAlong + gap();
    }
}

}  // namespace platform::ui
