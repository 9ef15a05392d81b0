/*
 * Adds the velocity once per step, with no time factor.
 */
#include "platform/particles/Move.h"

namespace platform::particles {

void Move::update(Particle& particle) {
    particle.x += particle.velX;
    particle.y += particle.velY;
}

}  // namespace platform::particles
