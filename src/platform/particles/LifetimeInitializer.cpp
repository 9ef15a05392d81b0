/*
 * Draws one lifetime and copies it to life, so age() starts at 0.
 */
#include "platform/particles/LifetimeInitializer.h"

namespace platform::particles {

void LifetimeInitializer::initialize(Particle& particle, Random& random) {
    particle.lifetime = drawAround(random, centre_, radius_);
    particle.life = particle.lifetime;
}

}  // namespace platform::particles
