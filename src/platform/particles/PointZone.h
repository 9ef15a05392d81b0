/*
 * Gives the same location on every call until setPoint changes it; a default-built zone uses
 * Point's own default value.
 */
#pragma once

#include "platform/particles/Zone.h"

namespace platform::particles {

class PointZone final : public Zone {
  public:
    PointZone() = default;
    explicit PointZone(Point point) : point_(point) {}

    Point point() const { return point_; }
    void setPoint(Point point) { point_ = point; }

    Point getLocation(Random& random) const override;

  private:
    Point point_;
};

}  // namespace platform::particles
