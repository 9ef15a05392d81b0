/*
 * Shows short-lived texts over the board: signed amounts near an anchor point, and a combo banner
 * across the whole layer. Each text is added hidden at once, but its animation is handed to the
 * scheduler through later(), which keeps the timer handles in pendingStarts_. When the timer
 * fires, effects_ plays the text's effect.
 */
#include "view/game/EffectTextContainer.h"

#include <algorithm>
#include <string>

#include "model/effects/ComboEffect.h"
#include "model/effects/PointEffect.h"
#include "platform/ui/Color.h"
#include "platform/ui/RichText.h"
#include "view/game/ComboLabel.h"

namespace vellodrim {

EffectTextContainer::EffectTextContainer() {
    setInputEnabled(false);
}

EffectTextContainer::~EffectTextContainer() = default;

void EffectTextContainer::showEffect(int value, BoardRect rect) {
    showEffect(value, rect.center());
}

void EffectTextContainer::showEffect(int value) {
    showEffect(value, BoardPoint{width() / 2.0, height() / 2.0});
}

void EffectTextContainer::showEffect(int value, BoardPoint anchor) {
    auto text = std::make_shared<platform::ui::RichText>();
    text->setWordWrap(false);
    text->setFontFace(platform::ui::FontFace::Display);
    text->setFontSize(pointFontSize_);
    text->setBold(true);
    text->setAlpha(0);
    // Zero keeps this colour. A negative number already carries its sign from to_string, so only
    // positive ones get a prefix: -5 gives "-5", 5 gives "+5".
    std::uint32_t colour = COLOR_ZERO;
    if (value < 0) {
        colour = COLOR_NEGATIVE;
        text->text = std::to_string(value);
    } else if (value > 0) {
        colour = COLOR_POSITIVE;
        std::string signedValue = "+";  // two steps: GCC 12 -O3 -Wrestrict on "+" + string
        signedValue += std::to_string(value);
        text->text = signedValue;
    } else {
        text->text = "0";
    }
    text->setColor(platform::ui::Color::rgb(colour));
    addChild(text);

    later([this, text, anchor] {
        // The size depends on the text and font set above, so it is validated before width and
        // height are read.
        text->validate();
        const double w = text->width();
        const double h = text->height();
        double x = anchor.x - w;
        double y = anchor.y - 2 * h;
        // Keeps the text one text width and height inside the layer's edges. With a width of 20,
        // an anchor at x = 10 gives -10, which becomes 20.
        x = std::max(x, w);
        x = std::min(x, width() - w);
        y = std::max(y, h);
        y = std::min(y, height() - h);
        text->move(static_cast<float>(x), static_cast<float>(y));
        effects_.play(std::make_shared<PointEffect>(), text);
    });
}

void EffectTextContainer::showComboEffect(int runs, int bonus) {
    auto banner = std::make_shared<ComboLabel>();
    banner->setAlpha(0);
    banner->setSize(width(), height());
    // The banner drops into place as it appears.
    banner->setY(-40);
    banner->label().text = "COMBO x" + std::to_string(runs);
    banner->score().text = "Score +" + std::to_string(bonus);
    addChild(banner);
    later([this, banner] { effects_.play(std::make_shared<ComboEffect>(), banner); });
}

void EffectTextContainer::later(std::function<void()> fn) {
    // Handles of timers that have fired are dropped on each new start, so the list holds only
    // waiting ones.
    std::erase_if(pendingStarts_, [](const platform::ScopedTimer& t) { return !t.active(); });
    pendingStarts_.push_back(platform::Scheduler::current().callLater(std::move(fn)));
}

}  // namespace vellodrim
