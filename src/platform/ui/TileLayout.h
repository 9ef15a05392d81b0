#pragma once

#include <cmath>

#include "platform/ui/Layout.h"

namespace platform::ui {

// Equal cells in rows, left to right then top to bottom. The cell size is the given column
// width and row height, or else the largest preferred size among the children; the column
// count is the requested one, or else as many as fit the group's width (at least one). gap()
// is the horizontal gap; the vertical gap has its own setting. Each child is aligned in its
// cell (Justify fills the cell).
class TileLayout : public Layout {
  public:
    void measure(const Group& group, float& width, float& height) const override;
    void apply(Group& group, float width, float height) const override;

    int requestedColumnCount() const { return requestedColumnCount_; }
    void setRequestedColumnCount(int columns);
    float columnWidth() const { return columnWidth_; }
    void setColumnWidth(float w);  // NaN: from the children
    float rowHeight() const { return rowHeight_; }
    void setRowHeight(float h);  // NaN: from the children
    float verticalGap() const { return verticalGap_; }
    void setVerticalGap(float gap);

    // The column count in use for a group of the given width.
    int columnCount(const Group& group, float width) const;

  private:
    void cellSize(const Group& group, float& w, float& h, int& count) const;

    int requestedColumnCount_ = 0;
    float columnWidth_ = NAN;
    float rowHeight_ = NAN;
    float verticalGap_ = 6;
};

}  // namespace platform::ui
