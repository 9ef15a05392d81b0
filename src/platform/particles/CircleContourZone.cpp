/*
 * Turns one random draw into an angle and projects it onto the circle; radius 0 gives the centre.
 */
#include "platform/particles/CircleContourZone.h"

#include <cmath>
#include <numbers>

namespace platform::particles {

Point CircleContourZone::getLocation(Random& random) const {
    const double angle = 2 * std::numbers::pi * random.next();
    return {centre_.x + radius_ * std::cos(angle), centre_.y + radius_ * std::sin(angle)};
}

}  // namespace platform::particles
