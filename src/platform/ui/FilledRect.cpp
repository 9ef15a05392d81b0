/*
 * Keeps the look of a rectangle and paints it within bounds(), the fill first and the outline over
 * it. The setters ask for a repaint with invalidate() and leave the size alone.
 */
#include "platform/ui/FilledRect.h"

#include "platform/ui/Canvas.h"

namespace platform::ui {

void FilledRect::setFill(Color color) {
    if (!(color == fill_)) {
        fill_ = color;
        invalidate();
    }
}

void FilledRect::setRadius(float radius) {
    if (radius != radius_) {
        radius_ = radius;
        invalidate();
    }
}

void FilledRect::setGradient(std::vector<GradientStop> stops, bool vertical) {
    gradient_ = std::move(stops);
    gradientVertical_ = vertical;
    // The stops aren't compared with the old ones, so each call invalidates.
    invalidate();
}

void FilledRect::setStroke(Color color, float thickness) {
    stroke_ = color;
    strokeThickness_ = thickness;
    invalidate();
}

void FilledRect::draw(Canvas& canvas) {
    Rect r = bounds();
    if (r.empty()) {
        return;
    }
    // While there are stops, fill_ and radius_ play no part in the filling; the outline still gets
    // radius_.
    if (!gradient_.empty()) {
        canvas.fillGradient(r, gradient_, gradientVertical_);
    } else if (fill_.a > 0) {
        if (radius_ > 0) {
            canvas.fillRoundRect(r, radius_, fill_);
        } else {
            canvas.fillRect(r, fill_);
        }
    }
    if (strokeThickness_ > 0 && stroke_.a > 0) {
        canvas.strokeRect(r, radius_, strokeThickness_, stroke_);
    }
}

}  // namespace platform::ui
