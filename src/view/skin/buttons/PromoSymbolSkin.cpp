/*
 * Wraps a symbol supplied by a subclass in the shared button states, and asks for a fixed natural
 * size whatever the symbol's own.
 */
#include "view/skin/buttons/PromoSymbolSkin.h"

#include <algorithm>

#include "view/skin/buttons/SkinStates.h"

namespace vellodrim {

PromoSymbolSkin::PromoSymbolSkin(std::shared_ptr<platform::ui::Component> symbol)
    : symbol_(std::move(symbol)) {
    addChild(symbol_);
    skinStates::addButtonStates(*this);
}

void PromoSymbolSkin::measure(float& width, float& height) {
    width = NATURAL_SIZE;
    height = NATURAL_SIZE;
}

void PromoSymbolSkin::layoutChildren(float width, float height) {
    // At 120 by 80 the side is 80, placed at x 20 and y 0.
    const float side = std::min(width, height);
    symbol_->setLayoutSize(side, side);
    symbol_->move((width - side) / 2, (height - side) / 2);
}

}  // namespace vellodrim
