#pragma once

#include "platform/particles/Zone.h"

namespace platform::particles {

// The outline of a circle: every location lies exactly on it, at a uniformly drawn angle.
class CircleContourZone final : public Zone {
  public:
    CircleContourZone() = default;
    CircleContourZone(Point centre, double radius) : centre_(centre), radius_(radius) {}

    Point centre() const { return centre_; }
    double radius() const { return radius_; }
    void setCentre(Point centre) { centre_ = centre; }
    void setRadius(double radius) { radius_ = radius; }

    Point getLocation(Random& random) const override;

  private:
    Point centre_;
    double radius_ = 0;
};

}  // namespace platform::particles
