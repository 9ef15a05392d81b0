#pragma once

#include "platform/core/Random.h"
#include "platform/particles/Particle.h"

namespace platform::particles {

// Gives a new particle one of its starting values.
class Initializer {
  public:
    virtual ~Initializer() = default;
    virtual void initialize(Particle& particle, Random& random) = 0;
};

// A value drawn uniformly from centre - radius to centre + radius.
inline double drawAround(Random& random, double centre, double radius) {
    return centre + radius * (2 * random.next() - 1);
}

}  // namespace platform::particles
