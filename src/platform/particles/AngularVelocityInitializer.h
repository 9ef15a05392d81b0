#pragma once

#include "platform/particles/Initializer.h"

namespace platform::particles {

// The particle's angular velocity, degrees per step, drawn uniformly from centre - radius to centre
// + radius.
class AngularVelocityInitializer final : public Initializer {
  public:
    AngularVelocityInitializer(double centre, double radius) : centre_(centre), radius_(radius) {}

    void initialize(Particle& particle, Random& random) override;

  private:
    double centre_;
    double radius_;
};

}  // namespace platform::particles
