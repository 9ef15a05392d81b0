/*
 * Shrinks the velocity geometrically: at damping 0.08, 10 becomes 9.2, then 8.464.
 */
#include "platform/particles/Damping.h"

namespace platform::particles {

void Damping::update(Particle& particle) {
    particle.velX *= keep_;
    particle.velY *= keep_;
}

}  // namespace platform::particles
