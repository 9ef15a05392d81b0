#pragma once

#include "platform/ui/CompositeEffect.h"

namespace platform::ui {

// Children one after another, each starting when the one before it ends. end() jumps every
// child still to come to its end too, in order.
class Sequence : public CompositeEffect {
  protected:
    void begin() override;
    bool advance(double elapsedMs) override;
    void halt(bool toEnd) override;
    void childEnded(std::size_t index) override;

  private:
    std::size_t next_ = 0;
};

}  // namespace platform::ui
