#pragma once

#include "platform/particles/Initializer.h"

namespace platform::particles {

// The particle's starting rotation, degrees, drawn uniformly from centre - radius to centre +
// radius.
class RotationInitializer final : public Initializer {
  public:
    RotationInitializer(double centre, double radius) : centre_(centre), radius_(radius) {}

    void initialize(Particle& particle, Random& random) override;

  private:
    double centre_;
    double radius_;
};

}  // namespace platform::particles
