#pragma once

#include "maps/MainEventMap.h"

namespace vellodrim {

// The game's routes plus those of the mobile application: its trips to the background and
// back.
class MobileEventMap : public MainEventMap {
  public:
    explicit MobileEventMap(
        platform::eventmap::InstanceCache& cache = platform::eventmap::InstanceCache::shared());
};

}  // namespace vellodrim
