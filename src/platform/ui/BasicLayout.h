#pragma once

#include "platform/ui/Layout.h"

namespace platform::ui {

// Absolute placement: children keep their own x and y; percent sizes take a share of the
// group; the measured size is the children's extent. Gap, padding and alignment do not apply.
class BasicLayout : public Layout {
  public:
    void measure(const Group& group, float& width, float& height) const override;
    void apply(Group& group, float width, float height) const override;
};

}  // namespace platform::ui
