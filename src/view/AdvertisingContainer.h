#pragma once

#include <memory>

#include "platform/services/HouseAdPlugin.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/PopUpManager.h"

namespace vellodrim {

// Draws the desktop's house advertisements as the plug-in decides them: the banner strip where
// the banner call placed it (the top of the screen, centred, in the game's states that show
// it), and the full-screen card over everything, as a modal pop-up, until its close button or
// BACK.
// It lies over the screens and takes touches only on the banner itself.
class AdvertisingContainer : public platform::ui::Group {
  public:
    // A smart banner spans the screen; a standard one is the classic 320 x 50.
    static constexpr float SMART_BANNER_HEIGHT = 75;
    static constexpr float STANDARD_BANNER_WIDTH = 320;
    static constexpr float STANDARD_BANNER_HEIGHT = 50;

    AdvertisingContainer(std::shared_ptr<platform::services::HouseAdPlugin> plugin,
                         platform::ui::PopUpManager& popUps);
    ~AdvertisingContainer() override;

    platform::ui::BitmapImage& banner() { return *banner_; }
    platform::ui::Group& card() { return *card_; }
    bool cardShown() const { return cardShown_; }

  private:
    void placeBanner();
    void showCard(bool shown);

    std::shared_ptr<platform::services::HouseAdPlugin> plugin_;
    platform::ui::PopUpManager& popUps_;
    std::shared_ptr<platform::ui::BitmapImage> banner_;
    std::shared_ptr<platform::ui::Group> card_;
    std::shared_ptr<platform::ui::BitmapImage> cardImage_;
    std::shared_ptr<platform::ui::Button> closeBtn_;
    bool cardShown_ = false;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
