#pragma once

#include "platform/particles/Initializer.h"

namespace platform::particles {

// The particle's life in steps; the life left starts equal to it, drawn uniformly from centre -
// radius to centre + radius.
class LifetimeInitializer final : public Initializer {
  public:
    LifetimeInitializer(double centre, double radius) : centre_(centre), radius_(radius) {}

    void initialize(Particle& particle, Random& random) override;

  private:
    double centre_;
    double radius_;
};

}  // namespace platform::particles
