#pragma once

#include <functional>
#include <memory>

#include "platform/core/Signal.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/PopUpManager.h"

namespace vellodrim {

// Asks whether to start a new game over the saved one. OK runs confirmYes (when set) and
// closes; the close button, and BACK while it shows, only close. Closing forgets confirmYes and
// removes the pop-up, so nothing is left holding it. It places itself: never wider than the layer
// holding it minus 20 pixels, centred over its owner.
class ConfirmCleareSaveData : public platform::ui::Group {
  public:
    static constexpr float NATURAL_WIDTH = 420;
    static constexpr float HEIGHT = 280;
    static constexpr float SCREEN_MARGIN = 20;

    ConfirmCleareSaveData();
    ~ConfirmCleareSaveData() override;

    std::function<void()> confirmYes;

    // Adds it as a modal pop-up over everything and places it.
    void open(platform::ui::PopUpManager& popUps, platform::ui::Component& owner);
    // Width at most the layer's width minus 20, then centred over the owner.
    void placePopUp();
    void close();

    void okButton_clickHandler();
    void closeButton_clickHandler();

  protected:
    void measure(float& width, float& height) override;
    void layoutChildren(float width, float height) override;

  private:
    std::shared_ptr<platform::ui::BitmapImage> frame_;
    std::shared_ptr<platform::ui::Label> question_;
    std::shared_ptr<platform::ui::Button> okButton_;
    std::shared_ptr<platform::ui::Button> closeButton_;
    std::unique_ptr<platform::ui::LocalizedText> questionText_;
    std::unique_ptr<platform::ui::LocalizedText> okText_;
    platform::ui::PopUpManager* popUps_ = nullptr;
    platform::ui::Component* owner_ = nullptr;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
