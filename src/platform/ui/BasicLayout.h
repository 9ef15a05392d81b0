#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Layout.h"

namespace platform::ui {

// Gives every child in the layout that has a percent size its share of width x height; the
// others keep their own size. Positions are left alone.
void applyPercentSizes(const std::vector<std::shared_ptr<Component>>& children, float width,
                       float height);

// Absolute placement: children keep their own x and y; percent sizes take a share of the
// group; the measured size is the children's extent. Gap, padding and alignment do not apply.
class BasicLayout : public Layout {
  public:
    void measure(const Group& group, float& width, float& height) const override;
    void apply(Group& group, float width, float height) const override;
};

}  // namespace platform::ui
