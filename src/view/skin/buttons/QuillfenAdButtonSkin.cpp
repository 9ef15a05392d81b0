/*
 * Builds the promo symbol as a small tree, a loader holding a symbol that holds the still picture
 * and the clip, hands it to the base class, and later finds the clip again by its position in that
 * tree.
 */
#include "view/skin/buttons/QuillfenAdButtonSkin.h"

#include "platform/ui/BitmapImage.h"

namespace vellodrim {

namespace {

std::shared_ptr<platform::ui::Group> makeLoader() {
    auto loader = std::make_shared<platform::ui::Group>();
    loader->setName("loader");
    auto& symbol = loader->add<platform::ui::Group>();
    symbol.setPercentSize(100, 100);
    auto& still = symbol.add<platform::ui::BitmapImage>(QuillfenAdButtonSkin::PICTURE);
    still.setPercentSize(100, 100);
    auto& clip = symbol.add<platform::ui::MovieClip>(QuillfenAdButtonSkin::CLIP);
    clip.setPercentSize(100, 100);
    return loader;
}

}  // namespace

QuillfenAdButtonSkin::QuillfenAdButtonSkin(bool animate) : PromoSymbolSkin(makeLoader()) {
    // The loaded symbol is complete at once; without "animate" its clip stands still.
    if (!animate) {
        clip().gotoAndStop(1);
    }
}

platform::ui::Group& QuillfenAdButtonSkin::loader() const {
    return static_cast<platform::ui::Group&>(symbol());
}

platform::ui::MovieClip& QuillfenAdButtonSkin::clip() const {
    // The casts are unchecked, so the order of the add calls in makeLoader matters: swapping
    // picture and clip would make this treat a BitmapImage as a MovieClip.
    return static_cast<platform::ui::MovieClip&>(loader().childAt(0).childAt(1));
}

}  // namespace vellodrim
