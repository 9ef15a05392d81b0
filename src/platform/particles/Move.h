#pragma once

#include "platform/particles/Action.h"

namespace platform::particles {

// The position moves by the velocity.
class Move final : public Action {
  public:
    void update(Particle& particle) override;
};

}  // namespace platform::particles
