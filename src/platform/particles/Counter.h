#pragma once

#include "platform/core/Random.h"

namespace platform::particles {

// An emitter's emission clock: how many particles to create in one step.
class Counter {
  public:
    virtual ~Counter() = default;
    virtual int updateCount(Random& random) = 0;
};

}  // namespace platform::particles
