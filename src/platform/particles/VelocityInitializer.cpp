/*
 * Turns two random draws into a polar velocity and stores it as x and y components.
 */
#include "platform/particles/VelocityInitializer.h"

#include <cmath>
#include <numbers>

namespace platform::particles {

void VelocityInitializer::initialize(Particle& particle, Random& random) {
    const double degrees = minAngle_ + (maxAngle_ - minAngle_) * random.next();
    const double angle = degrees * std::numbers::pi / 180;
    // With speed 5 and spread 2, a draw of 0.25 gives 3 + 4 * 0.5 = 5.
    const double speed = (speed_ - spread_) + 2 * spread_ * std::sqrt(random.next());
    particle.velX = speed * std::cos(angle);
    particle.velY = speed * std::sin(angle);
}

}  // namespace platform::particles
