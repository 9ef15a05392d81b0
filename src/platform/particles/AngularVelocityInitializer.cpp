/*
 * Draws the spin once, at birth; centre 0 and radius 5 give -5 to 5.
 */
#include "platform/particles/AngularVelocityInitializer.h"

namespace platform::particles {

void AngularVelocityInitializer::initialize(Particle& particle, Random& random) {
    particle.angularVelocity = drawAround(random, centre_, radius_);
}

}  // namespace platform::particles
