/*
 * Fills the button with a picture fixed at construction, scaled in proportion. It overrides no
 * host setter, so a host's icon or label does not change the picture.
 */
#include "view/skin/buttons/PlayButtonSkin.h"

#include "view/skin/buttons/SkinStates.h"

namespace vellodrim {

PlayButtonSkin::PlayButtonSkin() : picture_(std::make_shared<platform::ui::BitmapImage>(PICTURE)) {
    picture_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
    addChild(picture_);
    skinStates::addButtonStates(*this);
}

void PlayButtonSkin::layoutChildren(float width, float height) {
    picture_->setLayoutSize(width, height);
}

}  // namespace vellodrim
