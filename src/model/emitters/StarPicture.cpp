/*
 * Draws one star from a shared look, choosing the clip frame by age and redrawing only when that
 * frame changes.
 */
#include "model/emitters/StarPicture.h"

#include "platform/ui/Canvas.h"

namespace vellodrim {

StarPicture::StarPicture() {
    setIncludeInLayout(false);
    setInputEnabled(false);
}

// Keeps only the pointer, so the look must outlive its use here. Resetting the frame keeps the
// index within a shorter clip.
void StarPicture::setLook(const Look* look) {
    look_ = look;
    frame_ = 0;
    invalidate();
}

void StarPicture::showAge(double age) {
    // The negated test also turns away NaN.
    if (look_ == nullptr || look_->frameIds.size() < 2 || !(age > 0)) {
        return;
    }
    // With 4 frames, age 9.7 becomes 9 and shows frame 1.
    const int frame = static_cast<int>(static_cast<long long>(age) %
                                       static_cast<long long>(look_->frameIds.size()));
    if (frame != frame_) {
        frame_ = frame;
        invalidate();
    }
}

void StarPicture::draw(platform::ui::Canvas& canvas) {
    if (look_ == nullptr || look_->frameIds.empty()) {
        return;
    }
    const float w = look_->width;
    const float h = look_->height;
    canvas.drawImage(look_->frameIds[static_cast<std::size_t>(frame_)], {-w / 2, -h / 2, w, h});
}

}  // namespace vellodrim
