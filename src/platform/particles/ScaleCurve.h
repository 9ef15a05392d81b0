#pragma once

#include "platform/particles/Action.h"

namespace platform::particles {

// The scale over a particle's life: it grows from 0 over the first `in` steps of its age,
// shrinks to 0 over the last `out` steps of its life left, and is 1 in between. The growing
// part wins when both apply.
class ScaleCurve final : public Action {
  public:
    ScaleCurve(double in, double out) : in_(in), out_(out) {}

    void update(Particle& particle) override;

  private:
    double in_;
    double out_;
};

}  // namespace platform::particles
