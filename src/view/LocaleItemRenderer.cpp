/*
 * Shows one language as a flag whose opacity follows the renderer state: 0.7 when normal, full
 * when hovered or selected. The state name from rendererState() must match one added in the
 * constructor.
 */
#include "view/LocaleItemRenderer.h"

namespace vellodrim {

LocaleItemRenderer::LocaleItemRenderer() : flag_(std::make_shared<platform::ui::BitmapImage>()) {
    flag_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
    flag_->setSize(FLAG_WIDTH, FLAG_HEIGHT);
    flag_->move(PADDING, PADDING);
    addChild(flag_);
    // The padding counts on both sides: 60 by 44.
    setSize(FLAG_WIDTH + 2 * PADDING, FLAG_HEIGHT + 2 * PADDING);
    states_.add("normal").setAlpha(*flag_, 0.7f);
    states_.add("hovered").setAlpha(*flag_, 1.0f);
    states_.add("selected").setAlpha(*flag_, 1.0f);
}

void LocaleItemRenderer::setData(const LocaleItem& data) {
    ItemRenderer::setData(data);
    setName("locale_" + data.code);
    flag_->source = data.flag;
}

void LocaleItemRenderer::rendererStateChanged() {
    states_.setCurrentState(rendererState());
}

}  // namespace vellodrim
