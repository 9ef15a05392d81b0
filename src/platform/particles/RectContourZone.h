#pragma once

#include "platform/particles/Zone.h"

namespace platform::particles {

// The outline of an axis-aligned rectangle, drawn uniformly along its whole length: a side is
// chosen in proportion to its length, then a uniform place on it.
class RectContourZone final : public Zone {
  public:
    RectContourZone() = default;
    RectContourZone(double x, double y, double width, double height) {
        setRect(x, y, width, height);
    }

    double x() const { return x_; }
    double y() const { return y_; }
    double width() const { return width_; }
    double height() const { return height_; }
    // A negative width or height is taken as the same rectangle measured the other way.
    void setRect(double x, double y, double width, double height);

    Point getLocation(Random& random) const override;

  private:
    double x_ = 0;
    double y_ = 0;
    double width_ = 0;
    double height_ = 0;
};

}  // namespace platform::particles
