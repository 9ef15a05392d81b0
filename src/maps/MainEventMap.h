#pragma once

#include "platform/eventmap/EventMap.h"

namespace vellodrim {

// The game's routes from event types to manager operations, and the injections of the
// shared model into the managers.
class MainEventMap : public platform::eventmap::EventMap {
  public:
    // Posted once by the application after the map exists and before the player's first
    // input; it runs the start-up of the progression rules. A second one is ignored.
    static constexpr const char* APPLICATION_START = "application_start";

    explicit MainEventMap(
        platform::eventmap::InstanceCache& cache = platform::eventmap::InstanceCache::shared());
};

}  // namespace vellodrim
