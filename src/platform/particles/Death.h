#pragma once

#include "platform/particles/Action.h"

namespace platform::particles {

// A particle with no life left dies.
class Death final : public Action {
  public:
    void update(Particle& particle) override;
};

}  // namespace platform::particles
