#pragma once

#include "platform/particles/Particle.h"

namespace platform::particles {

// Changes a living particle once per step of its emitter. An action that marks the particle
// dead ends the step for it: later actions do not see it and the emitter removes it.
class Action {
  public:
    virtual ~Action() = default;
    virtual void update(Particle& particle) = 0;
};

}  // namespace platform::particles
