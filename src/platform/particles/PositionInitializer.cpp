/*
 * Asks the zone anew for each particle, so moving the zone affects later births only.
 */
#include "platform/particles/PositionInitializer.h"

namespace platform::particles {

void PositionInitializer::initialize(Particle& particle, Random& random) {
    const Point p = zone_->getLocation(random);
    particle.x = p.x;
    particle.y = p.y;
}

}  // namespace platform::particles
