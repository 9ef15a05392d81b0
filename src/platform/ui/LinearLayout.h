#pragma once

#include "platform/ui/Layout.h"

namespace platform::ui {

// Children one after another along one axis, `gap` apart, inside the padding. Across the axis
// each child is aligned (or stretched by Justify, or sized by its percent); along the axis,
// percent children share the room the others leave, and the whole run is aligned when it is
// shorter than the group.
class LinearLayout : public Layout {
  public:
    enum class Orientation { Horizontal, Vertical };

    explicit LinearLayout(Orientation orientation) : orientation_(orientation) {}

    Orientation orientation() const { return orientation_; }
    void measure(const Group& group, float& width, float& height) const override;
    void apply(Group& group, float width, float height) const override;

  private:
    Orientation orientation_;
};

}  // namespace platform::ui
