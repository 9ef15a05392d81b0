/*
 * Adds the angular velocity once per update, without wrapping the angle.
 */
#include "platform/particles/Spin.h"

namespace platform::particles {

void Spin::update(Particle& particle) {
    particle.rotation += particle.angularVelocity;
}

}  // namespace platform::particles
