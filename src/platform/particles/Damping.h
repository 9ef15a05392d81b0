#pragma once

#include "platform/particles/Action.h"

namespace platform::particles {

// The velocity loses a share of itself each step (0.08 keeps 92 % of it).
class Damping final : public Action {
  public:
    explicit Damping(double damping) : keep_(1 - damping) {}

    void update(Particle& particle) override;

  private:
    double keep_;
};

}  // namespace platform::particles
