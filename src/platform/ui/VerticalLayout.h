#pragma once

#include "platform/ui/LinearLayout.h"

namespace platform::ui {

// Children from top to bottom.
class VerticalLayout : public LinearLayout {
  public:
    VerticalLayout() : LinearLayout(Orientation::Vertical) {}
};

}  // namespace platform::ui
