/*
 * Keeps both pictures as children for the skin's whole life and leaves it to the toggle states to
 * choose between them.
 */
#include "view/skin/buttons/PictureToggleSkin.h"

#include "view/skin/buttons/SkinStates.h"

namespace vellodrim {

PictureToggleSkin::PictureToggleSkin(const std::string& notSelectedPicture,
                                     const std::string& selectedPicture)
    : notSelected_(std::make_shared<platform::ui::BitmapImage>(notSelectedPicture)),
      selected_(std::make_shared<platform::ui::BitmapImage>(selectedPicture)) {
    notSelected_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
    selected_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
    addChild(notSelected_);
    addChild(selected_);
    // The states work on these two pictures, so both must exist by now.
    skinStates::addToggleStates(*this, *notSelected_, *selected_);
}

void PictureToggleSkin::layoutChildren(float width, float height) {
    // Both get the same box, whichever is showing, so switching moves nothing.
    notSelected_->setLayoutSize(width, height);
    selected_->setLayoutSize(width, height);
}

}  // namespace vellodrim
