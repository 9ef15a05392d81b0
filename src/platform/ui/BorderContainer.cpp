/*
 * Paints a box, fill first and border over it, behind a group's children; the setters store their
 * values and ask for a redraw, since they change neither size nor layout.
 */
#include "platform/ui/BorderContainer.h"

#include "platform/ui/Canvas.h"

namespace platform::ui {

BorderContainer::BorderContainer() {
    setHitsEmptyArea(true);
}

BorderContainer::BorderContainer(std::unique_ptr<Layout> layout) : Group(std::move(layout)) {
    setHitsEmptyArea(true);
}

void BorderContainer::setBackground(Color color) {
    background_ = color;
    invalidate();
}

void BorderContainer::setCornerRadius(float radius) {
    radius_ = radius;
    invalidate();
}

void BorderContainer::setBorder(Color color, float weight) {
    border_ = color;
    borderWeight_ = weight;
    invalidate();
}

void BorderContainer::draw(Canvas& canvas) {
    Rect r = bounds();
    if (r.empty() || canvas.culled()) {
        return;
    }
    if (background_.a > 0) {
        if (radius_ > 0) {
            canvas.fillRoundRect(r, radius_, background_);
        } else {
            canvas.fillRect(r, background_);
        }
    }
    // Tested apart from the fill, so a border also shows around a fully transparent background,
    // which is the initial one.
    if (borderWeight_ > 0 && border_.a > 0) {
        canvas.strokeRect(r, radius_, borderWeight_, border_);
    }
}

}  // namespace platform::ui
