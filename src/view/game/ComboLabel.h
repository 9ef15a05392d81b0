#pragma once

#include <memory>

#include "platform/ui/Group.h"
#include "platform/ui/RichText.h"

namespace vellodrim {

// The holder of the combo banner: the run count above the bonus, centred both ways.
class ComboLabel : public platform::ui::Group {
  public:
    ComboLabel();
    platform::ui::RichText& label() { return *label_; }
    platform::ui::RichText& score() { return *score_; }

  private:
    std::shared_ptr<platform::ui::RichText> label_;
    std::shared_ptr<platform::ui::RichText> score_;
};

}  // namespace vellodrim
