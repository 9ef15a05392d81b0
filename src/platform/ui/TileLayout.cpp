/*
 * Places a group's included children in a grid of equal cells. Measuring, counting columns and
 * placing all start from cellSize, so they agree on the cell. measure has no width to go by and
 * picks a roughly square grid unless a column count is requested, while apply works from the real
 * width and may settle on another column count. Each setter stores its value and then calls
 * changed().
 */
#include "platform/ui/TileLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Group.h"

namespace platform::ui {

void TileLayout::setRequestedColumnCount(int columns) {
    requestedColumnCount_ = columns;
    changed();
}

void TileLayout::setColumnWidth(float w) {
    columnWidth_ = w;
    changed();
}

void TileLayout::setRowHeight(float h) {
    rowHeight_ = h;
    changed();
}

void TileLayout::setVerticalGap(float gap) {
    verticalGap_ = gap;
    changed();
}

// Children left out of the layout add nothing to the size or the count. The set sizes are looked
// at last, so they replace the children's maximum even when they are smaller, and they hold for an
// empty group too.
void TileLayout::cellSize(const Group& group, float& w, float& h, int& count) const {
    w = 0;
    h = 0;
    count = 0;
    for (const auto& child : group.children()) {
        if (!child->includeInLayout()) {
            continue;
        }
        ++count;
        w = std::max(w, preferredWidth(*child));
        h = std::max(h, preferredHeight(*child));
    }
    if (!std::isnan(columnWidth_)) {
        w = columnWidth_;
    }
    if (!std::isnan(rowHeight_)) {
        h = rowHeight_;
    }
}

int TileLayout::columnCount(const Group& group, float width) const {
    float w, h;
    int count;
    cellSize(group, w, h, count);
    if (requestedColumnCount_ > 0) {
        return requestedColumnCount_;
    }
    float room = width - paddingLeft() - paddingRight();
    // n cells have n - 1 gaps between them, so one gap is added to the room before dividing: room
    // 100, cells 30 and gap 5 give 105 / 35 = 3 columns. The test keeps a zero cell with no gap
    // from dividing by zero.
    int fit = w + gap() > 0 ? static_cast<int>(std::floor((room + gap()) / (w + gap()))) : count;
    // No more columns than children, and at least one, because apply divides by the result.
    return std::max(1, std::min(fit, std::max(count, 1)));
}

void TileLayout::measure(const Group& group, float& width, float& height) const {
    float w, h;
    int count;
    cellSize(group, w, h, count);
    int columns = requestedColumnCount_ > 0
                      ? requestedColumnCount_
                      : std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
    // Rounds up so that a part-filled row counts: 7 children give 3 columns and (7 + 2) / 3 = 3
    // rows.
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    // Columns left empty take no width: 2 children with 4 columns requested measure as 2 cells and
    // 1 gap.
    int shown = std::min(columns, count);
    width = paddingLeft() + paddingRight() + static_cast<float>(shown) * w +
            static_cast<float>(std::max(0, shown - 1)) * gap();
    height = paddingTop() + paddingBottom() + static_cast<float>(rows) * h +
             static_cast<float>(std::max(0, rows - 1)) * verticalGap_;
}

void TileLayout::apply(Group& group, float width, float) const {
    float w, h;
    int count;
    cellSize(group, w, h, count);
    int columns = columnCount(group, width);
    int i = 0;
    for (const auto& child : group.children()) {
        if (!child->includeInLayout()) {
            continue;
        }
        int col = i % columns;
        int row = i / columns;
        ++i;
        float cw = horizontalAlign() == HorizontalAlign::Justify ? w : preferredWidth(*child);
        float ch = verticalAlign() == VerticalAlign::Justify ? h : preferredHeight(*child);
        // fx and fy are the share of the cell's spare space that goes before the child: a width of
        // 30 centred in a cell of 40 is moved in by 5. With Justify the child counts as
        // cell-sized, so nothing is spare.
        float fx = horizontalAlign() == HorizontalAlign::Center  ? 0.5f
                   : horizontalAlign() == HorizontalAlign::Right ? 1.0f
                                                                 : 0.0f;
        float fy = verticalAlign() == VerticalAlign::Middle   ? 0.5f
                   : verticalAlign() == VerticalAlign::Bottom ? 1.0f
                                                              : 0.0f;
        child->setLayoutSize(horizontalAlign() == HorizontalAlign::Justify ? w : NAN,
                             verticalAlign() == VerticalAlign::Justify ? h : NAN);
        child->move(paddingLeft() + static_cast<float>(col) * (w + gap()) + (w - cw) * fx,
                    paddingTop() + static_cast<float>(row) * (h + verticalGap_) + (h - ch) * fy);
    }
}

}  // namespace platform::ui
