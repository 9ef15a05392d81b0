/*
 * Stretches one picture's box over the whole button and keeps its proportions inside it, with the
 * shared button states on top. The picture stays without a source until setHostIcon runs.
 */
#include "view/skin/buttons/BitmapButtonSkin.h"

#include "view/skin/buttons/SkinStates.h"

namespace vellodrim {

BitmapButtonSkin::BitmapButtonSkin() : picture_(std::make_shared<platform::ui::BitmapImage>()) {
    picture_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
    addChild(picture_);
    skinStates::addButtonStates(*this);
}

void BitmapButtonSkin::setHostIcon(const std::string& assetId) {
    Skin::setHostIcon(assetId);
    picture_->source = assetId;
}

void BitmapButtonSkin::layoutChildren(float width, float height) {
    picture_->setLayoutSize(width, height);
}

}  // namespace vellodrim
