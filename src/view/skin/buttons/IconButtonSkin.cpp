/*
 * Draws an icon above a label on the menu plank. The host's setters fill the two, measure asks for
 * room for both, and layoutChildren gives the label its height first and the icon what remains.
 */
#include "view/skin/buttons/IconButtonSkin.h"

#include <algorithm>

#include "view/skin/buttons/ButtonLabelStyle.h"
#include "view/skin/buttons/ButtonSkin.h"
#include "view/skin/buttons/SkinStates.h"

namespace vellodrim {

namespace {
constexpr float PADDING = 8;
constexpr float GAP = 2;
constexpr float NATURAL_ICON = 40;
constexpr float FONT_SIZE = 16;
}  // namespace

IconButtonSkin::IconButtonSkin()
    : background_(std::make_shared<platform::ui::BitmapImage>(ButtonSkin::BACKGROUND)),
      icon_(std::make_shared<platform::ui::BitmapImage>()),
      label_(std::make_shared<platform::ui::Label>()) {
    icon_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
    icon_->setInputEnabled(false);
    addChild(background_);
    addChild(icon_);
    addChild(label_);
    buttonLabelStyle::apply(*label_, FONT_SIZE);
    skinStates::addButtonStates(*this);
}

void IconButtonSkin::setHostLabel(const std::string& label) {
    Skin::setHostLabel(label);
    label_->text = label;
    // The label's size counts in measure, so new text calls for a new measurement. A new icon does
    // not, as measure uses NATURAL_ICON whatever the picture.
    invalidateSize();
}

void IconButtonSkin::setHostIcon(const std::string& assetId) {
    Skin::setHostIcon(assetId);
    icon_->source = assetId;
}

void IconButtonSkin::measure(float& width, float& height) {
    width = std::max({skinStates::MINIMUM_SIZE, label_->measuredWidth() + 2 * PADDING,
                      NATURAL_ICON + 2 * PADDING});
    height = std::max(skinStates::MINIMUM_SIZE,
                      NATURAL_ICON + GAP + label_->measuredHeight() + 2 * PADDING);
}

void IconButtonSkin::layoutChildren(float width, float height) {
    background_->setLayoutSize(width, height);
    // An empty label counts as no height, so the icon can use that room.
    const float labelHeight = label_->text().empty() ? 0 : label_->measuredHeight();
    // The largest square that fits: at 100 by 80 with a label 20 high, min(84, 80 - 16 - 2 - 20) =
    // 42. The clamp keeps a very small button from giving a negative side.
    const float iconSide =
        std::max(0.0f, std::min(width - 2 * PADDING, height - 2 * PADDING - GAP - labelHeight));
    icon_->setLayoutSize(iconSide, iconSide);
    // Icon and label as one block, centred in the plank.
    const float block = iconSide + (labelHeight > 0 ? GAP + labelHeight : 0);
    // In the same example the block is 42 + 2 + 20 = 64 high, so the icon starts at 8 and the
    // label at 52.
    const float top = (height - block) / 2;
    icon_->move((width - iconSide) / 2, top);
    label_->setLayoutSize(std::max(0.0f, width - PADDING), NAN);
    label_->move(PADDING / 2, top + iconSide + GAP);
}

}  // namespace vellodrim
