#pragma once

#include "platform/ui/Effect.h"

namespace platform::ui {

// Waits for its duration (a gap in a sequence).
class Pause : public Effect {
  public:
    Pause() = default;
    explicit Pause(double durationMs) { setDuration(durationMs); }

  protected:
    void begin() override {}
    bool advance(double elapsedMs) override { return elapsedMs >= duration(); }
    void halt(bool) override {}
};

}  // namespace platform::ui
