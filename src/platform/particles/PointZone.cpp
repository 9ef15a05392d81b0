/*
 * Returns the stored point without using up a random draw.
 */
#include "platform/particles/PointZone.h"

namespace platform::particles {

Point PointZone::getLocation(Random&) const {
    return point_;
}

}  // namespace platform::particles
