#pragma once

#include "platform/ui/LinearLayout.h"

namespace platform::ui {

// Children from left to right.
class HorizontalLayout : public LinearLayout {
  public:
    HorizontalLayout() : LinearLayout(Orientation::Horizontal) {}
};

}  // namespace platform::ui
