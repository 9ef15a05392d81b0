#include "platform/particles/RectContourZone.h"

#include <cmath>

namespace platform::particles {

void RectContourZone::setRect(double x, double y, double width, double height) {
    x_ = width < 0 ? x + width : x;
    y_ = height < 0 ? y + height : y;
    width_ = std::abs(width);
    height_ = std::abs(height);
}

Point RectContourZone::getLocation(Random& random) const {
    const double w = width_;
    const double h = height_;
    // One draw along the outline, walked clockwise from the top left corner: the same as
    // picking a side by its length and then a place on it.
    double d = random.next() * 2 * (w + h);
    if (d < w) {
        return {x_ + d, y_};
    }
    d -= w;
    if (d < h) {
        return {x_ + w, y_ + d};
    }
    d -= h;
    if (d < w) {
        return {x_ + w - d, y_ + h};
    }
    d -= w;
    return {x_, y_ + h - d};
}

}  // namespace platform::particles
