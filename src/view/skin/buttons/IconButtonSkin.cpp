#include "view/skin/buttons/IconButtonSkin.h"

namespace vellodrim {

namespace {
constexpr float PRESSED_SCALE = 0.92f;
constexpr float DISABLED_ALPHA = 0.5f;
}  // namespace

IconButtonSkin::IconButtonSkin(float size) : size_(size) {
    picture_ = std::make_shared<platform::ui::BitmapImage>();
    picture_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
    picture_->setInputEnabled(false);
    addChild(picture_);
    setMinimumSize(size, size);

    auto& picture = *picture_;
    const auto pressed = [this, &picture] {
        picture.setScale(PRESSED_SCALE);
        picture.move(size_ * (1 - PRESSED_SCALE) / 2, size_ * (1 - PRESSED_SCALE) / 2);
    };
    const auto released = [&picture] {
        picture.setScale(1);
        picture.move(0, 0);
    };
    for (const char* name : {"up", "over", "upAndSelected", "overAndSelected"}) {
        states().add(name);
    }
    states().add("down").override(pressed, released);
    states().add("downAndSelected").override(pressed, released);
    states().add("disabled").setAlpha(picture, DISABLED_ALPHA);
    states().add("disabledAndSelected");
}

void IconButtonSkin::setHostIcon(const std::string& assetId) {
    Skin::setHostIcon(assetId);
    picture_->source = assetId;
}

void IconButtonSkin::layoutChildren(float width, float height) {
    Skin::layoutChildren(width, height);
    picture_->setSize(width, height);
}

}  // namespace vellodrim
