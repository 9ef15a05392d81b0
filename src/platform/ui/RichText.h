#pragma once

#include "platform/ui/Label.h"

namespace platform::ui {

// A text block: a label that wraps to its width by default.
class RichText : public Label {
  public:
    explicit RichText(std::string text = {}) : Label(std::move(text)) { setWordWrap(true); }
};

}  // namespace platform::ui
