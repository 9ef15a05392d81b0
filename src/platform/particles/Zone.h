#pragma once

#include "platform/core/Random.h"
#include "platform/particles/Point.h"

namespace platform::particles {

// A place where particles are born.
class Zone {
  public:
    virtual ~Zone() = default;
    virtual Point getLocation(Random& random) const = 0;
};

}  // namespace platform::particles
