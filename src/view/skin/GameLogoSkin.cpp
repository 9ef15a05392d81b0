/*
 * Fits one picture, named by the host, into the skin's whole area. Only two states are registered,
 * and "disabled" differs just by the alpha applied to the entire skin.
 */
#include "view/skin/GameLogoSkin.h"

#include "view/skin/buttons/SkinStates.h"

namespace vellodrim {

GameLogoSkin::GameLogoSkin() : picture_(std::make_shared<platform::ui::BitmapImage>()) {
    picture_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
    addChild(picture_);
    states().add("normal");
    states().add("disabled").setAlpha(*this, skinStates::DISABLED_ALPHA);
}

void GameLogoSkin::setHostIcon(const std::string& assetId) {
    Skin::setHostIcon(assetId);
    // The picture has no source until the host names one here.
    picture_->source = assetId;
}

void GameLogoSkin::layoutChildren(float width, float height) {
    picture_->setLayoutSize(width, height);
}

}  // namespace vellodrim
