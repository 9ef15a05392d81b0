/*
 * Draws one picture fitted into the component by its scale mode. Sizes come from the current
 * AssetMetrics, both for measuring and for placing the picture.
 */
#include "platform/ui/BitmapImage.h"

#include <algorithm>

#include "platform/ui/AssetMetrics.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

BitmapImage::BitmapImage(std::string initial) {
    // Set before the listener is connected, so the initial source triggers no invalidation.
    source.set(std::move(initial));
    sourceConnection_ = source.onChange([this](const std::string&, const std::string&) {
        invalidateSize();
        invalidateLayout();
    });
}

void BitmapImage::setScaleMode(ScaleMode mode) {
    if (mode != scaleMode_) {
        scaleMode_ = mode;
        // Only a redraw is needed, since measure() does not depend on the mode.
        invalidate();
    }
}

void BitmapImage::measure(float& width, float& height) {
    auto size = AssetMetrics::current().imageSize(source());
    width = size.width;
    height = size.height;
}

Rect BitmapImage::pictureRect() const {
    float w = width();
    float h = height();
    if (scaleMode_ == ScaleMode::Stretch) {
        return {0, 0, w, h};
    }
    auto natural = AssetMetrics::current().imageSize(source());
    // Without a natural size the scale would divide by zero, so the whole area is used.
    if (natural.width <= 0 || natural.height <= 0) {
        return {0, 0, w, h};
    }
    if (scaleMode_ == ScaleMode::None) {
        return {0, 0, natural.width, natural.height};
    }
    float sx = w / natural.width;
    float sy = h / natural.height;
    // A 200x100 picture in a 100x100 area has ratios 0.5 and 1: Letterbox gives 100x50 at (0, 25),
    // Zoom gives 200x100 at (-50, 0).
    float s = scaleMode_ == ScaleMode::Letterbox ? std::min(sx, sy) : std::max(sx, sy);
    float pw = natural.width * s;
    float ph = natural.height * s;
    return {(w - pw) / 2, (h - ph) / 2, pw, ph};
}

void BitmapImage::draw(Canvas& canvas) {
    if (source().empty() || canvas.culled()) {
        return;
    }
    Rect r = pictureRect();
    // Only these two modes can reach past the component's bounds.
    bool cut = scaleMode_ == ScaleMode::Zoom || scaleMode_ == ScaleMode::None;
    if (cut) {
        canvas.pushClip(bounds());
    }
    canvas.drawImage(source(), r);
    if (cut) {
        canvas.popClip();
    }
}

}  // namespace platform::ui
