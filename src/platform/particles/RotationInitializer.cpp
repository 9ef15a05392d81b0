/*
 * Overwrites the particle's rotation with the result of one drawAround() call.
 */
#include "platform/particles/RotationInitializer.h"

namespace platform::particles {

void RotationInitializer::initialize(Particle& particle, Random& random) {
    particle.rotation = drawAround(random, centre_, radius_);
}

}  // namespace platform::particles
