#pragma once

#include "platform/particles/Particle.h"

namespace platform::particles {

class Emitter;

// Shows an emitter's particles. It hears of each birth and death, and after each step of the
// emitter it copies the living particles' values onto their pictures. A handler must outlive
// the emitters that use it.
class DisplayHandler {
  public:
    virtual ~DisplayHandler() = default;
    virtual void particleAdded(Emitter& emitter, Particle& particle) = 0;
    virtual void particleRemoved(Emitter& emitter, Particle& particle) = 0;
    // After a step, for every particle still alive in emitter.particles().
    virtual void particlesUpdated(Emitter& emitter) = 0;
};

}  // namespace platform::particles
