/*
 * Queues pictures in add(), which invalidates the component to get a frame, and hands them to the
 * canvas in draw(), which empties the queue afterwards.
 */
#include "platform/ui/PicturePreparation.h"

#include "platform/ui/Canvas.h"

namespace platform::ui {

PicturePreparation::PicturePreparation() {
    setIncludeInLayout(false);
    setInputEnabled(false);
}

void PicturePreparation::add(std::string assetId, const Rect& r) {
    pictures_.push_back(Picture{std::move(assetId), r});
    invalidate();
}

void PicturePreparation::draw(Canvas& canvas) {
    for (const Picture& p : pictures_) {
        canvas.preparePicture(p.assetId, p.rect);
    }
    pictures_.clear();
}

}  // namespace platform::ui
