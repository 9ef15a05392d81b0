#pragma once

#include <memory>
#include <string>

#include "platform/ui/BitmapImage.h"
#include "platform/ui/Label.h"
#include "platform/ui/Skin.h"

namespace vellodrim {

// A text button: the wooden plank of the menus with the host's label centred on it. The label
// keeps to the plank's face between its end rivets; a long one gets smaller letters.
class ButtonSkin : public platform::ui::Skin {
  public:
    static constexpr const char* BACKGROUND = "images/ui/button_bg";

    ButtonSkin();

    void setHostLabel(const std::string& label) override;
    platform::ui::Label& labelDisplay() { return *label_; }

  protected:
    void measure(float& width, float& height) override;
    void layoutChildren(float width, float height) override;

  private:
    std::shared_ptr<platform::ui::BitmapImage> background_;
    std::shared_ptr<platform::ui::Label> label_;
};

}  // namespace vellodrim
