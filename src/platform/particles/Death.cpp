/*
 * Marks a particle whose life has run out; the emitter removes it.
 */
#include "platform/particles/Death.h"

namespace platform::particles {

void Death::update(Particle& particle) {
    if (particle.life <= 0) {
        particle.dead = true;
    }
}

}  // namespace platform::particles
