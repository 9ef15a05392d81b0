#pragma once

#include <memory>

#include "platform/ui/Group.h"
#include "platform/ui/RichText.h"

namespace vellodrim {

// The holder of a fighter's floating amount: one text centred both ways.
class BattleLabel : public platform::ui::Group {
  public:
    BattleLabel();
    platform::ui::RichText& labelDisplay() { return *labelDisplay_; }

  private:
    std::shared_ptr<platform::ui::RichText> labelDisplay_;
};

}  // namespace vellodrim
