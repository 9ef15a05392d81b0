#pragma once

#include "platform/particles/Action.h"

namespace platform::particles {

// The rotation grows by the angular velocity.
class Spin final : public Action {
  public:
    void update(Particle& particle) override;
};

}  // namespace platform::particles
