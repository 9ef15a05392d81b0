#pragma once

#include <memory>
#include <string>

#include "platform/ui/BitmapImage.h"
#include "platform/ui/Label.h"
#include "platform/ui/Skin.h"

namespace vellodrim {

// A text button with a picture: the menus' plank, and over it the host's icon above its label.
class IconButtonSkin : public platform::ui::Skin {
  public:
    IconButtonSkin();

    void setHostLabel(const std::string& label) override;
    void setHostIcon(const std::string& assetId) override;

  protected:
    void measure(float& width, float& height) override;
    void layoutChildren(float width, float height) override;

  private:
    std::shared_ptr<platform::ui::BitmapImage> background_;
    std::shared_ptr<platform::ui::BitmapImage> icon_;
    std::shared_ptr<platform::ui::Label> label_;
};

}  // namespace vellodrim
