/*
 * Derives the scale afresh from age and life at each update.
 */
#include "platform/particles/ScaleCurve.h"

namespace platform::particles {

void ScaleCurve::update(Particle& particle) {
    // An in_ of 0 fails this test for ages from 0 up, so nothing divides by zero.
    if (particle.age() < in_) {
        particle.scale = particle.age() / in_;
    } else if (particle.life < out_) {
        particle.scale = particle.life / out_;
    } else {
        particle.scale = 1;
    }
}

}  // namespace platform::particles
