#pragma once

#include "platform/ui/CompositeEffect.h"

namespace platform::ui {

// Children all start together; it ends when the last one ends.
class Parallel : public CompositeEffect {
  protected:
    void begin() override;
    bool advance(double elapsedMs) override;
    void childEnded(std::size_t index) override;

  private:
    std::size_t running_ = 0;
};

}  // namespace platform::ui
