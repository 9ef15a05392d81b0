#pragma once

#include "platform/particles/Initializer.h"

namespace platform::particles {

// The particle's velocity, drawn from a sector of speeds: a direction uniform between two
// angles (degrees, the full circle by default) and a speed from speed - spread to
// speed + spread, drawn as (speed - spread) + 2 * spread * sqrt(u). That is the distance of a
// point spread evenly over the ring's area, so faster speeds are likelier.
class VelocityInitializer final : public Initializer {
  public:
    VelocityInitializer(double speed, double spread, double minAngle = 0, double maxAngle = 360)
        : speed_(speed), spread_(spread), minAngle_(minAngle), maxAngle_(maxAngle) {}

    // Draws the direction first, then the speed.
    void initialize(Particle& particle, Random& random) override;

  private:
    double speed_;
    double spread_;
    double minAngle_;
    double maxAngle_;
};

}  // namespace platform::particles
