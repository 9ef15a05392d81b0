/*
 * Works out one scale and one viewport origin when constructed; the conversions then go from input
 * to drawable pixels, subtract the origin and divide by the scale. cover() uses none of that
 * state.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

Letterbox::Letterbox(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight)
    : pixelWidth_(std::max(1, pixelWidth)), pixelHeight_(std::max(1, pixelHeight)) {
    // Sizes below 1 count as 1, which keeps these divisions and the later ones by scale_ away from
    // zero.
    pixelsPerPointX_ = static_cast<double>(pixelWidth_) / std::max(1, windowWidth);
    pixelsPerPointY_ = static_cast<double>(pixelHeight_) / std::max(1, windowHeight);
    // A 1080 x 1920 drawable gives min(2.25, 2.4) = 2.25, so the viewport is 1080 x 1800 at y =
    // 60.
    scale_ = std::min(pixelWidth_ / DESIGN_WIDTH, pixelHeight_ / DESIGN_HEIGHT);
    viewport_.w = DESIGN_WIDTH * scale_;
    viewport_.h = DESIGN_HEIGHT * scale_;
    // Whole-pixel origin keeps the edges of the picture and of the bars crisp.
    viewport_.x = std::floor((pixelWidth_ - viewport_.w) / 2);
    viewport_.y = std::floor((pixelHeight_ - viewport_.h) / 2);
}

Letterbox::Point Letterbox::windowToDesign(double x, double y) const {
    return {(x * pixelsPerPointX_ - viewport_.x) / scale_,
            (y * pixelsPerPointY_ - viewport_.y) / scale_};
}

Letterbox::Point Letterbox::normalizedToDesign(double nx, double ny) const {
    return {(nx * pixelWidth_ - viewport_.x) / scale_, (ny * pixelHeight_ - viewport_.y) / scale_};
}

Letterbox::Rect Letterbox::cover(double pictureWidth, double pictureHeight, const Rect& area) {
    if (!(pictureWidth > 0) || !(pictureHeight > 0)) {
        return {area.x, area.y, 0, 0};
    }
    // The larger ratio fills both ways: 100 x 100 over 480 x 800 scales by 8 and starts at x =
    // -160.
    const double s = std::max(area.w / pictureWidth, area.h / pictureHeight);
    const double w = pictureWidth * s;
    const double h = pictureHeight * s;
    return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

}  // namespace platform::sdl
