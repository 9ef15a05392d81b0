#include "view/skin/buttons/ButtonSkin.h"

#include <algorithm>
#include <cmath>

#include "view/skin/MenuText.h"
#include "view/skin/buttons/ButtonLabelStyle.h"
#include "view/skin/buttons/SkinStates.h"

namespace vellodrim {

namespace {
constexpr float NATURAL_HEIGHT = 60;
constexpr float LABEL_SIZE = 22;
// The plank's face between the rivets at its rounded ends, as a share of its width: the text
// keeps inside it, with smaller letters when it must.
constexpr float FACE_INSET = 28.0f / 240.0f;
}  // namespace

ButtonSkin::ButtonSkin()
    : background_(std::make_shared<platform::ui::BitmapImage>(BACKGROUND)),
      label_(std::make_shared<platform::ui::Label>()) {
    addChild(background_);
    addChild(label_);
    buttonLabelStyle::apply(*label_, LABEL_SIZE);
    skinStates::addButtonStates(*this);
}

void ButtonSkin::setHostLabel(const std::string& label) {
    Skin::setHostLabel(label);
    label_->text = label;
    invalidateSize();
    invalidateLayout();
}

void ButtonSkin::measure(float& width, float& height) {
    width = std::max(skinStates::MINIMUM_SIZE,
                     menuText::naturalWidth(*label_, LABEL_SIZE) / (1 - 2 * FACE_INSET));
    height = std::max(skinStates::MINIMUM_SIZE, NATURAL_HEIGHT);
}

void ButtonSkin::layoutChildren(float width, float height) {
    background_->setLayoutSize(width, height);
    const float face = std::max(0.0f, width * (1 - 2 * FACE_INSET));
    label_->setFontSize(menuText::fittingSize(*label_, LABEL_SIZE, face));
    label_->setLayoutSize(face, NAN);
    label_->move((width - face) / 2, (height - label_->height()) / 2 - 2);
}

}  // namespace vellodrim
