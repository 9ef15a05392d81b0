/*
 * Counts the life left down: 2.5 goes to 1.5, 0.5, then 0.
 */
#include "platform/particles/Age.h"

namespace platform::particles {

void Age::update(Particle& particle) {
    particle.life = particle.life > 1 ? particle.life - 1 : 0;
}

}  // namespace platform::particles
