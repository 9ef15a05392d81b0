/*
 * Points the particle at the stored id, so no string is copied.
 */
#include "platform/particles/ImageInitializer.h"

namespace platform::particles {

void ImageInitializer::initialize(Particle& particle, Random&) {
    particle.image = &assetId_;
}

}  // namespace platform::particles
