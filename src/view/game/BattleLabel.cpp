/*
 * Builds one bold text in a centring vertical layout; the caller fills it through labelDisplay().
 */
#include "view/game/BattleLabel.h"

#include "platform/ui/VerticalLayout.h"

namespace vellodrim {

BattleLabel::BattleLabel() : Group(std::make_unique<platform::ui::VerticalLayout>()) {
    layout().setGap(10);
    layout().setHorizontalAlign(platform::ui::HorizontalAlign::Center);
    layout().setVerticalAlign(platform::ui::VerticalAlign::Middle);
    setInputEnabled(false);
    labelDisplay_ = std::make_shared<platform::ui::RichText>();
    // Without wrapping, a long text stays on one line and is centred by its full width.
    labelDisplay_->setWordWrap(false);
    labelDisplay_->setFontFace(platform::ui::FontFace::Display);
    labelDisplay_->setFontSize(40);
    labelDisplay_->setBold(true);
    labelDisplay_->setTextAlign(platform::ui::TextAlign::Center);
    addChild(labelDisplay_);
}

}  // namespace vellodrim
