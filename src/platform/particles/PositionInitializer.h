#pragma once

#include <memory>

#include "platform/particles/Initializer.h"
#include "platform/particles/Zone.h"

namespace platform::particles {

// The particle's position, drawn from a zone. The zone is shared so that its owner can move or
// resize it while the emitter runs.
class PositionInitializer final : public Initializer {
  public:
    explicit PositionInitializer(std::shared_ptr<const Zone> zone) : zone_(std::move(zone)) {}

    void initialize(Particle& particle, Random& random) override;

  private:
    std::shared_ptr<const Zone> zone_;
};

}  // namespace platform::particles
