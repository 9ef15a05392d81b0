#pragma once

#include "platform/particles/Action.h"

namespace platform::particles {

// One step older: the life left goes down by 1, not below 0.
class Age final : public Action {
  public:
    void update(Particle& particle) override;
};

}  // namespace platform::particles
