#include "view/skin/buttons/ButtonSkin.h"

#include <algorithm>

#include "view/skin/buttons/ButtonLabelStyle.h"
#include "view/skin/buttons/SkinStates.h"

namespace vellodrim {

namespace {
constexpr float PADDING_X = 28;
constexpr float NATURAL_HEIGHT = 60;
}  // namespace

ButtonSkin::ButtonSkin()
    : background_(std::make_shared<platform::ui::BitmapImage>(BACKGROUND)),
      label_(std::make_shared<platform::ui::Label>()) {
    addChild(background_);
    addChild(label_);
    buttonLabelStyle::apply(*label_);
    skinStates::addButtonStates(*this);
}

void ButtonSkin::setHostLabel(const std::string& label) {
    Skin::setHostLabel(label);
    label_->text = label;
    invalidateSize();
}

void ButtonSkin::measure(float& width, float& height) {
    width = std::max(skinStates::MINIMUM_SIZE, label_->measuredWidth() + 2 * PADDING_X);
    height = std::max(skinStates::MINIMUM_SIZE, NATURAL_HEIGHT);
}

void ButtonSkin::layoutChildren(float width, float height) {
    background_->setLayoutSize(width, height);
    label_->setLayoutSize(std::max(0.0f, width - PADDING_X), NAN);
    label_->move(PADDING_X / 2, (height - label_->height()) / 2 - 2);
}

}  // namespace vellodrim
