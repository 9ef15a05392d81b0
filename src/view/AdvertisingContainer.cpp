/*
 * Builds the banner and the full-screen card once, then keeps them in step with the plug-in's
 * properties. The banner is a child of this container, while the card is handed to the pop-up
 * manager and taken back by showCard(). The close button and BACK only ask the plug-in to close;
 * the card itself goes when fullScreenShown turns false.
 */
#include "view/AdvertisingContainer.h"

#include "platform/ui/BackKey.h"
#include "platform/ui/TouchEvent.h"
#include "view/ScreenParts.h"
#include "view/skin/buttons/BitmapButtonSkin.h"

namespace vellodrim {

namespace ui = platform::ui;
namespace services = platform::services;

namespace {
constexpr float CLOSE_SIZE = 56;
}  // namespace

AdvertisingContainer::AdvertisingContainer(std::shared_ptr<services::HouseAdPlugin> plugin,
                                           ui::PopUpManager& popUps)
    : plugin_(std::move(plugin)), popUps_(popUps) {
    setName("advertisingContainer");
    setPercentSize(100, 100);
    // The container covers the whole screen, so its empty area has to let touches through to what
    // lies beneath.
    setHitsEmptyArea(false);

    banner_ = std::make_shared<ui::BitmapImage>();
    banner_->setName("adBanner");
    banner_->setScaleMode(ui::BitmapImage::ScaleMode::Stretch);
    banner_->setVisible(false);
    addChild(banner_);

    // The card fills the screen; its close button sits in the top right corner.
    card_ = std::make_shared<ui::Group>();
    card_->setName("adFullScreen");
    card_->setSize(ScreenParts::STAGE_WIDTH, ScreenParts::STAGE_HEIGHT);
    cardImage_ = std::make_shared<ui::BitmapImage>();
    cardImage_->setSize(ScreenParts::STAGE_WIDTH, ScreenParts::STAGE_HEIGHT);
    card_->addChild(cardImage_);
    closeBtn_ = std::make_shared<ui::Button>();
    closeBtn_->setName("adCloseBtn");
    closeBtn_->setSkin(std::make_shared<BitmapButtonSkin>());
    closeBtn_->icon = "images/ui/close_button";
    closeBtn_->setSize(CLOSE_SIZE, CLOSE_SIZE);
    // The button's left edge is 68 from the right side of the stage: 56 for the button and 12 of
    // margin.
    closeBtn_->move(ScreenParts::STAGE_WIDTH - CLOSE_SIZE - 12, 12);
    card_->addChild(closeBtn_);
    connections_ += closeBtn_->addEventListener(
        ui::TouchEvent::CLICK, [this](platform::Event&) { plugin_->closeFullScreen(); });
    // On show BACK closes the card as its close button does, as a phone's advertisement
    // screen takes BACK for itself; the screen beneath does not hear it.
    connections_ += ui::closeOnBack(*card_, [this] { plugin_->closeFullScreen(); });

    // The bindings come after all the parts are built, because their handlers dereference banner_,
    // cardImage_ and card_.
    connections_ +=
        plugin_->bannerImage.bind([this](const std::string& image) { banner_->source = image; });
    connections_ += plugin_->bannerShown.bind([this](bool shown) { banner_->setVisible(shown); });
    connections_ +=
        plugin_->bannerPlacement.bind([this](const services::BannerPlacement&) { placeBanner(); });
    connections_ += plugin_->fullScreenImage.bind(
        [this](const std::string& image) { cardImage_->source = image; });
    connections_ += plugin_->fullScreenShown.bind([this](bool shown) { showCard(shown); });
}

// The card is not a child of this group, so it has to be taken off the pop-up manager explicitly.
// The manager is held by reference and must outlive this container.
AdvertisingContainer::~AdvertisingContainer() {
    showCard(false);
}

void AdvertisingContainer::placeBanner() {
    const auto& placement = plugin_->bannerPlacement();
    const bool smart = placement.size == services::BannerSize::Smart;
    const float width = smart ? ScreenParts::STAGE_WIDTH : STANDARD_BANNER_WIDTH;
    const float height = smart ? SMART_BANNER_HEIGHT : STANDARD_BANNER_HEIGHT;
    // Centred unless the placement says left or right. A smart banner is as wide as the stage, so
    // x is 0 for every alignment.
    float x = (ScreenParts::STAGE_WIDTH - width) / 2;
    if (placement.horizontal == services::HorizontalAlign::Left) {
        x = 0;
    } else if (placement.horizontal == services::HorizontalAlign::Right) {
        x = ScreenParts::STAGE_WIDTH - width;
    }
    // Anything other than Top means the bottom edge; a standard banner then starts 50 above it.
    const float y =
        placement.vertical == services::VerticalAlign::Top ? 0 : ScreenParts::STAGE_HEIGHT - height;
    banner_->setSize(width, height);
    banner_->move(x, y);
}

void AdvertisingContainer::showCard(bool shown) {
    // A repeated value does nothing, so the card is not added twice, nor removed when it was not
    // up, as when the destructor runs with the card hidden.
    if (shown == cardShown_) {
        return;
    }
    cardShown_ = shown;
    if (shown) {
        popUps_.addPopUp(card_, true);
        popUps_.centerPopUp(*card_);
    } else {
        popUps_.removePopUp(*card_);
    }
}

}  // namespace vellodrim
