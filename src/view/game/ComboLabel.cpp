/*
 * Builds two centred texts of different size and colour, stacked by a vertical layout and filled
 * by the caller through label() and score().
 */
#include "view/game/ComboLabel.h"

#include "platform/ui/Color.h"
#include "platform/ui/VerticalLayout.h"

namespace vellodrim {

ComboLabel::ComboLabel() : Group(std::make_unique<platform::ui::VerticalLayout>()) {
    layout().setGap(10);
    layout().setHorizontalAlign(platform::ui::HorizontalAlign::Center);
    layout().setVerticalAlign(platform::ui::VerticalAlign::Middle);
    setInputEnabled(false);
    const auto text = [this](float size, std::uint32_t colour) {
        auto t = std::make_shared<platform::ui::RichText>();
        t->setWordWrap(false);
        t->setFontFace(platform::ui::FontFace::Display);
        t->setFontSize(size);
        t->setBold(true);
        t->setColor(platform::ui::Color::rgb(colour));
        t->setTextAlign(platform::ui::TextAlign::Center);
        addChild(t);
        return t;
    };
    // The helper adds each text as a child, so the order of these two calls puts the larger label
    // above the score.
    label_ = text(120, 0xFFD23F);
    score_ = text(76, 0xFFFFFF);
}

}  // namespace vellodrim
